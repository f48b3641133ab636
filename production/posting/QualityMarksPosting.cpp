// The server's half of the quality marks: the checks of the reels and the register row.
#include "production/posting/QualityMarksPosting.h"

#include <set>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/QualityMarksRowViews.h"

namespace production {

namespace {

namespace mr = quality_mark_rows;

int WholeNumber(double v) {
    return v >= 0 && v < 1000 && v == static_cast<double>(static_cast<int>(v)) ? static_cast<int>(v)
                                                                               : -1;
}

void StoreQualityMarks(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                       const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const mr::HeaderRow h(ledger::HeaderRow(rows, mr::kHeader));
    data::Database& d = db.Db();
    if (!d.QueryValue("SELECT 1 FROM DBProd.F_QualityMarks WHERE NDoc = ?", {built.Head.NDoc})
             .IsNull())
        throw ledger::DocumentError("Съществува документ с номер " + built.Head.NDoc);
    d.Execute("INSERT INTO DBProd.F_QualityMarks (NDoc, DataDoc, CardOrder, CardItemID, Action, "
              "Godina, Mesec, Sar1, Sar2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
              {built.Head.NDoc, core::ToIsoDate(*built.Head.DataDoc), core::Trim(h.CardOrder()),
               core::Trim(h.CardItemID()), WholeNumber(h.Action()), stored.Godina, stored.Mesec,
               stored.Arh.Sar1, stored.Arh.Sar2});
}

} // namespace

std::string ReelProduct(const std::string& code) {
    const std::string t = core::Trim(code);
    const auto dot = t.rfind('.');
    return dot == std::string::npos ? t : t.substr(0, dot);
}

ledger::BuiltDocument BuildQualityMarks(data::Session&,
                                        const std::vector<ledger::DocumentRow>& rows) {
    const mr::HeaderRow h(ledger::HeaderRow(rows, mr::kHeader));
    const int action = WholeNumber(h.Action());
    if (action < 1 || action > 3)
        throw ledger::DocumentError("Моля, посочете вид операция!");
    const std::string product = core::Trim(h.CardItemID());
    std::set<std::string> seen;
    for (const auto& row : rows) {
        if (row.TipRec == mr::kHeader)
            continue;
        if (row.TipRec != mr::kReel)
            ledger::RefuseRowKind(row);
        const mr::ReelRow reel(row);
        const std::string code = core::UpperCase(core::Trim(reel.MatID()));
        if (WholeNumber(reel.ActionType()) != action)
            throw ledger::DocumentError("Моля, посочете вид операция!");
        if (product.empty() || ReelProduct(code) != product)
            throw ledger::DocumentError("Маркираният продукт не отговаря на сканираната заповед!");
        if (!seen.insert(code).second)
            throw ledger::DocumentError("Дублирано сканиране! Тази бобина вече е сканирана!");
        const auto splices = core::TryStrToInt(core::Trim(reel.Splices()));
        if (action == 2 && (!splices || *splices < 1 || *splices > 9))
            throw ledger::DocumentError("Невалидна стойност!");
    }
    if (seen.empty())
        throw ledger::DocumentError("Не са въведени данни!");
    ledger::BuiltDocument doc;
    doc.Head.NDoc = core::Trim(h.NDoc());
    doc.Head.DataDoc = ledger::ParseDocumentDate(core::Trim(h.DataDoc()));
    if (!doc.Head.DataDoc || doc.Head.NDoc.empty())
        throw ledger::DocumentError("Моля, попълнете полето за да продължите!");
    doc.Head.DataSch = doc.Head.DataDoc;
    if (action == 3)
        doc.Head.StopOp = "Брак: " + core::Trim(h.CardOrder());
    return doc;
}

ledger::DocumentType QualityMarksType() {
    ledger::DocumentType type;
    type.Ned = kQualityMarksNed;
    type.RightL1 = 1;
    type.RightL2 = 705;
    type.RightL3 = kQualityMarksNed;
    type.CheckValues = &mr::CheckRowValues;
    type.Build = &BuildQualityMarks;
    type.AfterStore = &StoreQualityMarks;
    return type;
}

} // namespace production
