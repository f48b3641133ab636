// The posting builder of the quick payment and its register.
#include "cash/posting/QuickPaymentPosting.h"

#include "cash/posting/CashOrderPosting.h"
#include "cash/posting/QuickPaymentRowViews.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace cash {

namespace {

namespace qp = quick_payment_rows;
using ledger::DocumentError;

struct QuickPaymentHead {
    std::string Number;
    core::DateTime DataSch{}, DataDoc{};
};

QuickPaymentHead ReadQuickPaymentHead(const std::vector<ledger::DocumentRow>& rows) {
    const qp::HeadRow r(ledger::HeaderRow(rows, qp::kHead));
    QuickPaymentHead h;
    h.Number = core::Trim(r.NDoc());
    if (h.Number.empty())
        throw DocumentError("Липсва номер на документа");
    if (core::Length(h.Number) > kOrderNumberMax)
        throw DocumentError("Номерът на документа е по-дълъг от " +
                            std::to_string(kOrderNumberMax) + " знака");
    h.DataSch = ReadOrderDate(r.SchData(), "Счетоводната дата");
    h.DataDoc = ReadOrderDate(r.DataDoc(), "Датата на документа");
    return h;
}

// The settlement side of a row: the account with the counterparty, the invoice and, when
// given, a third level.
data::RowAccount SettlementSide(const std::string& account, const std::string& party,
                                const std::string& invoice, const std::string& third) {
    data::RowAccount a;
    a.Sm = core::Trim(account);
    a.An[0] = core::Trim(party);
    a.An[1] = core::Trim(invoice);
    const std::string t = core::Trim(third);
    a.An[2] = t == "0" ? std::string() : t;
    return a;
}

} // namespace

ledger::DocumentType QuickPaymentType() {
    ledger::DocumentType type;
    type.Ned = kQuickPaymentNed;
    type.RightL1 = 1;
    type.RightL2 = 707;
    type.RightL3 = kQuickPaymentNed;
    type.CheckValues = &qp::CheckRowValues;
    type.Build = &BuildQuickPayment;
    type.AfterStore = &StoreQuickPayment;
    return type;
}

ledger::BuiltDocument BuildQuickPayment(data::Session& db,
                                        const std::vector<ledger::DocumentRow>& rows) {
    const QuickPaymentHead head = ReadQuickPaymentHead(rows);
    ledger::BuiltDocument doc;
    doc.Head.NDoc = head.Number;
    doc.Head.DataSch = head.DataSch;
    doc.Head.DataDoc = head.DataDoc;
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (row.TipRec == qp::kHead)
            continue;
        if (row.TipRec == qp::kCustomerRow) {
            const qp::CustomerRowRow r(row);
            PostThrough(postings, row.No, r.ReceivingPath(), {},
                        SettlementSide(r.Customers(), r.Klient(), r.Fakt(), r.An3()), r.Plateno(),
                        0, 0, "");
        } else if (row.TipRec == qp::kSupplierRow) {
            const qp::SupplierRowRow r(row);
            PostThrough(postings, row.No, SettlementSide(r.Suppliers(), r.Dost(), r.Fakt(), ""), {},
                        r.PayingPath(), r.Plateno(), 0, 0, "");
        } else {
            ledger::RefuseRowKind(row);
        }
    }
    doc.Postings = postings.Take();
    return doc;
}

void StoreQuickPayment(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                       const ledger::BuiltDocument&, const ledger::StoredDocument& stored) {
    const QuickPaymentHead head = ReadQuickPaymentHead(rows);
    auto& d = db.Db();
    if (!d.QueryValue("SELECT 1 FROM DBSys.MQuickPay WHERE Godina = ? AND NDoc = ?",
                      {stored.Godina, head.Number})
             .IsNull())
        throw DocumentError("Съществува документ с номер " + head.Number);
    d.Execute("INSERT INTO DBSys.MQuickPay (NDoc, Godina, Mesec, Sar1, Sar2, DataDoc) VALUES (?, "
              "?, ?, ?, ?, ?)",
              {head.Number, stored.Godina, stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2,
               core::ToIsoDate(head.DataDoc)});
}

} // namespace cash
