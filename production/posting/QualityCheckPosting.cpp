// The server's half of the quality check: the head, the register row and the quality states.
#include "production/posting/QualityCheckPosting.h"

#include <string>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/QualityCheckRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace production {

namespace {

namespace qr = quality_check_rows;

data::Value IsoDate(const std::string& text) {
    const auto d = core::TryStrToDate(core::Trim(text));
    return d ? data::Value(core::ToIsoDate(*d)) : data::Value();
}

} // namespace

ledger::BuiltDocument BuildQualityCheck(data::Session&,
                                        const std::vector<ledger::DocumentRow>& rows) {
    const qr::HeaderRow header(warehouse::WarehouseHeaderRow(rows, qr::kHeader));
    for (const auto& row : rows) {
        if (qr::LineRow::IsKind(row.TipRec)) {
            const std::string state = core::Trim(qr::LineRow(row).NewState());
            const bool fits = row.TipRec == qr::kScrap
                                  ? state == kStateScrapped
                                  : state == kStateBlocked || state == kStateFree;
            if (!fits)
                throw ledger::DocumentError("Посочете състояние!");
        } else if (row.TipRec != qr::kHeader) {
            ledger::RefuseRowKind(row);
        }
    }
    ledger::BuiltDocument doc;
    doc.Head = warehouse::WarehouseHead(header.DataSch(), header.NDoc(), header.DataDoc());
    return doc;
}

void StoreQualityCheck(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                       const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const qr::HeaderRow header(warehouse::WarehouseHeaderRow(rows, qr::kHeader));
    warehouse::RequireWarehouse(db, stored.User, header.Sklad());
    const std::string number = warehouse::StoredDocumentNumber(built.Head.NDoc);
    if (number.empty())
        throw ledger::DocumentError("Липсва номер на документа");
    data::Database& d = db.Db();
    if (!d.QueryValue("SELECT 1 FROM DBProd.F_QualityCheck WHERE NDoc = ?", {number}).IsNull())
        throw ledger::DocumentError("Съществува документ с номер " + number);
    const data::Value day = data::Value(core::ToIsoDate(stored.DataSch));
    d.Execute("INSERT INTO DBProd.F_QualityCheck (NDoc, DataSch, DataDoc, Sklad, Godina, Mesec, "
              "Sar1, Sar2) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
              {number, day, IsoDate(header.DataDoc()), core::Trim(header.Sklad()), stored.Godina,
               stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2});
    for (const auto& row : rows) {
        if (row.TipRec != qr::kChange)
            continue;
        const qr::LineRow line(row);
        const std::string sklad = core::Trim(line.Sklad()), mat = core::Trim(line.MatID()),
                          part = core::Trim(line.DostPart());
        if (sklad != core::Trim(header.Sklad()))
            warehouse::RequireWarehouse(db, stored.User, sklad);
        if (core::Trim(line.NewState()) == kStateBlocked) {
            d.Execute(
                "DELETE FROM DBProd.QualityState WHERE Sklad = ? AND MatID = ? AND DostPart = ?",
                {sklad, mat, part});
            d.Execute("INSERT INTO DBProd.QualityState (Sklad, MatID, DostPart, NDoc, DataSch) "
                      "VALUES (?, ?, ?, ?, ?)",
                      {sklad, mat, part, number, day});
        } else if (part.empty())
            d.Execute("DELETE FROM DBProd.QualityState WHERE Sklad = ? AND MatID = ?",
                      {sklad, mat});
        else
            d.Execute(
                "DELETE FROM DBProd.QualityState WHERE Sklad = ? AND MatID = ? AND DostPart = ?",
                {sklad, mat, part});
    }
}

ledger::DocumentType QualityCheckType() {
    ledger::DocumentType type;
    type.Ned = kQualityCheckNed;
    type.RightL1 = 1;
    type.RightL2 = 705;
    type.RightL3 = kQualityCheckNed;
    type.CheckValues = &qr::CheckRowValues;
    type.Build = &BuildQualityCheck;
    type.AfterStore = &StoreQualityCheck;
    return type;
}

} // namespace production
