// The server's half of the control measurements: the checks, the register row and the file name.
#include "production/posting/MeasurementsPosting.h"

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/MeasurementsRowViews.h"

namespace production {

namespace {

namespace msr = measurement_rows;

bool FileNameChar(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= U'А' && c <= U'я') || c == U'Ё' || c == U'ё' || c == U'Ѝ' || c == U'ѝ' ||
           c == U'-' || c == U'_' || c == U'.';
}

void StoreMeasurements(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                       const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const msr::HeaderRow h(ledger::HeaderRow(rows, msr::kHeader));
    data::Database& d = db.Db();
    if (!d.QueryValue("SELECT 1 FROM DBProd.F_Measurements WHERE NDoc = ?", {built.Head.NDoc})
             .IsNull())
        throw ledger::DocumentError("Съществува документ с номер " + built.Head.NDoc);
    const std::string code = core::Trim(h.MatID());
    d.Execute("INSERT INTO DBProd.F_Measurements (NDoc, Data, MatID, FName, Godina, Mesec, Sar1, "
              "Sar2) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
              {built.Head.NDoc, core::ToIsoDate(*built.Head.DataDoc), code,
               MeasurementFileName(code, core::Trim(h.Data())).value_or(""), stored.Godina,
               stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2});
}

} // namespace

std::optional<std::string> MeasurementFileName(const std::string& code,
                                               const std::string& dateText) {
    const std::string c = core::Trim(code);
    if (c.empty() || c.size() > 60 || c.find("..") != std::string::npos || c == ".")
        return std::nullopt;
    for (const char32_t ch : core::ToU32(c))
        if (!FileNameChar(ch))
            return std::nullopt;
    return c + "_" + core::Trim(dateText) + ".txt";
}

ledger::BuiltDocument BuildMeasurements(data::Session&,
                                        const std::vector<ledger::DocumentRow>& rows) {
    for (const auto& row : rows)
        if (row.TipRec != msr::kHeader && row.TipRec != msr::kText)
            ledger::RefuseRowKind(row);
    const msr::HeaderRow h(ledger::HeaderRow(rows, msr::kHeader));
    if (!MeasurementFileName(h.MatID(), "x"))
        throw ledger::DocumentError(kCodeNotFileName);
    int chars = 0;
    for (const auto& row : rows)
        if (row.TipRec == msr::kText)
            for (const std::string& line : msr::TextRow(row).Lines())
                chars += core::Length(line) + 1;
    if (chars - 1 > kMostMeasurementChars)
        throw ledger::DocumentError("Файлът е по-голям от 32000 знака!");
    ledger::BuiltDocument doc;
    doc.Head.NDoc = core::Trim(h.NumDoc());
    doc.Head.DataDoc = ledger::ParseDocumentDate(core::Trim(h.Data()));
    if (!doc.Head.DataDoc || doc.Head.NDoc.empty())
        throw ledger::DocumentError("Има не попълнени полета");
    doc.Head.DataSch = doc.Head.DataDoc;
    return doc;
}

ledger::DocumentType MeasurementsType() {
    ledger::DocumentType type;
    type.Ned = kMeasurementsNed;
    type.RightL1 = 1;
    type.RightL2 = 300;
    type.RightL3 = kMeasurementsNed;
    type.CheckValues = &msr::CheckRowValues;
    type.Build = &BuildMeasurements;
    type.AfterStore = &StoreMeasurements;
    return type;
}

} // namespace production
