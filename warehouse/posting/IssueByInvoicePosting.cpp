// The posting builder of the protocol of goods issued by invoice (9723) and its register of
// numbers.
#include "warehouse/posting/IssueByInvoicePosting.h"

#include <string>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "warehouse/posting/IssueByInvoiceRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace warehouse {

namespace {

namespace ibi = issue_by_invoice_rows;

void StoreIssueByInvoice(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                         const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    for (const auto& row : rows)
        if (row.TipRec == ibi::kLine)
            RequireWarehouse(db, stored.User, ibi::LineRow(row).Skld());
    const std::string number = StoredDocumentNumber(built.Head.NDoc);
    if (number.empty())
        throw ledger::DocumentError("Липсва номер на документа");
    if (db.Db()
            .QueryValue("SELECT count(*) FROM DBSys.S_ProtIzp WHERE NProt = ?", {number})
            .AsLargeInt() > 0)
        throw ledger::DocumentError("Съществува документ с номер " + number);
    db.Db().Execute(
        "INSERT INTO DBSys.S_ProtIzp (NProt, Godina, Mesec, Sar1, Sar2) VALUES (?, ?, ?, ?, ?)",
        {number, stored.Godina, stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2});
}

} // namespace

ledger::BuiltDocument BuildIssueByInvoice(data::Session& db,
                                          const std::vector<ledger::DocumentRow>& rows) {
    ledger::BuiltDocument doc;
    const ibi::HeadRow head(WarehouseHeaderRow(rows, ibi::kHead));
    doc.Head = WarehouseHead(head.SchDate(), head.ENDoc(), head.DocDate());
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (row.TipRec == ibi::kHead)
            continue;
        if (row.TipRec != ibi::kLine)
            ledger::RefuseRowKind(row);
        const ibi::LineRow line(row);
        const double quantity = line.Kol1();
        ledger::PostingLine cost;
        cost.SarN = row.No;
        cost.Dt = ledger::TrimmedPath(line.Smetka_PrPath());
        cost.Kt = ledger::TrimmedPath(line.SmetkaPath());
        cost.SumDt = cost.SumKt = line.Suma();
        // The sale side takes the quantity with the book value, as the invoice's cost does.
        cost.KolDt = cost.KolKt = quantity;
        postings.AddMoving(row.No, std::move(cost));
        postings.Post(row.No, ledger::TrimmedPath(line.Smetka_YPath()),
                      ledger::TrimmedPath(line.Smetka_XPath()), 0, quantity);
    }
    doc.Postings = postings.Take();
    return doc;
}

ledger::DocumentType IssueByInvoiceType() {
    ledger::DocumentType type;
    type.Ned = kIssueByInvoiceNed;
    type.RightL1 = 1;
    type.RightL2 = 972;
    type.RightL3 = kIssueByInvoiceNed;
    type.CheckValues = &ibi::CheckRowValues;
    type.Build = &BuildIssueByInvoice;
    type.AfterStore = &StoreIssueByInvoice;
    return type;
}

void RegisterIssueByInvoiceType() {
    ledger::RegisterDocumentType(IssueByInvoiceType());
}

} // namespace warehouse
