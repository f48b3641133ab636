// The posting builder of the receipt of finished goods and its number check.
#include "production/posting/FinishedGoodsReceiptPosting.h"

#include "ledger/posting/ArrayTables.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "production/posting/FinishedGoodsReceiptRowViews.h"
#include "production/posting/ProductAccount.h"

namespace production {

namespace {

namespace fgr = receipt_rows;

// The path the product is taken from: the work in progress of the handing-over warehouse,
// with the branch and the two levels after it as the ledger keeps stock ("0" when unused).
ledger::AccountPath WipCreditPath(const fgr::ProductRow& row) {
    ledger::AccountPath p;
    p.Sm = core::Trim(row.SmetkaIzp());
    p.An[0] = core::Trim(row.SkladIzp());
    p.An[1] = core::Trim(row.MatID());
    p.An[2] = core::Trim(row.Klon());
    p.An[3] = core::Trim(row.IzpAn4());
    p.An[4] = core::Trim(row.IzpAn5());
    return p;
}

} // namespace

ledger::BuiltDocument BuildFinishedGoodsReceipt(data::Session& db,
                                                const std::vector<ledger::DocumentRow>& rows) {
    const fgr::HeaderRow header(ledger::HeaderRow(rows, fgr::kHeader));
    ledger::BuiltDocument doc;
    doc.Head.NDoc = core::Trim(header.NDoc());
    doc.Head.DataSch = ledger::ParseDocumentDate(core::Trim(header.DataSch()));
    doc.Head.DataDoc = ledger::ParseDocumentDate(core::Trim(header.Data()));
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (row.TipRec == fgr::kProduct) {
            const fgr::ProductRow line(row);
            const ledger::AccountPath received = ledger::TrimmedPath(line.SmetkaPath());
            if (received.Sm.empty())
                throw ledger::DocumentError(MissingProductAccountText(line.MatID()));
            postings.Post(row.No, received, WipCreditPath(line), line.Stojn(), line.Kol());
        } else if (row.TipRec != fgr::kHeader) {
            ledger::RefuseRowKind(row);
        }
    }
    doc.Postings = postings.Take();
    return doc;
}

void CheckFinishedGoodsReceiptValues(std::int64_t tipRec, std::int64_t rowNo,
                                     const std::vector<std::string>& values) {
    fgr::CheckRowValues(tipRec, rowNo, values);
}

void CheckFinishedGoodsReceiptNumber(data::Session& db, const std::vector<ledger::DocumentRow>&,
                                     const ledger::BuiltDocument& built,
                                     const ledger::StoredDocument& stored) {
    const std::string number = core::Trim(built.Head.NDoc);
    if (number.empty())
        throw ledger::DocumentError("Липсва номер на документа");
    for (const auto array : {ledger::DocumentArray::Daily, ledger::DocumentArray::Archive}) {
        const auto used = db.Db().QueryValue(
            "SELECT 1 FROM " + ledger::ArrayTable(array, "SYS_VD") +
                " WHERE NED = ? AND NDoc = ? AND Godina = ? AND BelStorno <> ? AND NOT (SAR1 = ? "
                "AND SAR2 = ?) LIMIT 1",
            {stored.Ned, number, stored.Godina, ledger::kReversal, stored.Arh.Sar1,
             stored.Arh.Sar2});
        if (!used.IsNull())
            throw ledger::DocumentError("Съществува документ с номер " + number);
    }
}

ledger::DocumentType FinishedGoodsReceiptType() {
    ledger::DocumentType type;
    type.Ned = kFinishedGoodsReceiptNed;
    type.RightL1 = 1;
    type.RightL2 = 380;
    type.RightL3 = kFinishedGoodsReceiptNed;
    type.CheckValues = &CheckFinishedGoodsReceiptValues;
    type.Build = &BuildFinishedGoodsReceipt;
    type.AfterStore = &CheckFinishedGoodsReceiptNumber;
    return type;
}

} // namespace production
