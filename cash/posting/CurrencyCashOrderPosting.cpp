// The posting builder of the currency cash orders and their registers.
#include "cash/posting/CurrencyCashOrderPosting.h"

#include <algorithm>

#include "cash/posting/CashOrderPosting.h"
#include "cash/posting/CurrencyCashOrderRowViews.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/Text.h"

namespace cash {

namespace {

namespace cr = currency_order_rows;
using ledger::DocumentError;

struct CurrencyHead {
    bool Payment = false;
    std::string Number;
    core::DateTime DataSch{}, DataDoc{};
    double Suma = 0;
};

bool HasKind(const std::vector<ledger::DocumentRow>& rows, std::int64_t kind) {
    return std::any_of(rows.begin(), rows.end(),
                       [kind](const ledger::DocumentRow& r) { return r.TipRec == kind; });
}

CurrencyHead ReadCurrencyHead(const std::vector<ledger::DocumentRow>& rows) {
    CurrencyHead h;
    if (HasKind(rows, cr::kReceiptHead)) {
        const cr::ReceiptHeadRow r(ledger::HeaderRow(rows, cr::kReceiptHead));
        h.Number = ReadOrderNumber(r.Num_Doc());
        h.DataSch = ReadOrderDate(r.SchData(), "Счетоводната дата");
        h.DataDoc = ReadOrderDate(r.DateDoc(), "Датата на документа");
        h.Suma = r.Suma();
        return h;
    }
    if (!HasKind(rows, cr::kPaymentHead))
        throw DocumentError("Липсва заглавен ред на касовия ордер");
    const cr::PaymentHeadRow r(ledger::HeaderRow(rows, cr::kPaymentHead));
    h.Payment = true;
    h.Number = ReadOrderNumber(r.Num_Doc());
    h.DataSch = ReadOrderDate(r.SchData(), "Счетоводната дата");
    h.DataDoc = ReadOrderDate(r.DateDoc(), "Датата на документа");
    h.Suma = r.Suma();
    return h;
}

const char* CurrencyTakenNumber(bool payment) {
    return payment ? "Съществуващ номер разходен касов ордер за валута!"
                   : "Съществуващ номер приходен касов ордер за валута!";
}

} // namespace

ledger::DocumentType CurrencyCashOrderType(int ned) {
    ledger::DocumentType type;
    type.Ned = ned;
    type.RightL1 = 1;
    type.RightL2 = 707;
    type.RightL3 = ned;
    type.CheckValues = &cr::CheckRowValues;
    type.Build = &BuildCurrencyCashOrder;
    type.AfterStore = &StoreCurrencyCashOrder;
    return type;
}

ledger::BuiltDocument BuildCurrencyCashOrder(data::Session& db,
                                             const std::vector<ledger::DocumentRow>& rows) {
    const CurrencyHead head = ReadCurrencyHead(rows);
    ledger::BuiltDocument doc;
    doc.Head.NDoc = head.Number;
    doc.Head.DataSch = head.DataSch;
    doc.Head.DataDoc = head.DataDoc;
    doc.Head.KWidDoc = head.Payment ? kPaymentKWidDoc : kReceiptKWidDoc;
    ledger::PostingCollector postings(db);
    const std::int64_t headKind = head.Payment ? cr::kPaymentHead : cr::kReceiptHead;
    for (const auto& row : rows) {
        if (row.TipRec == headKind)
            continue;
        if (!head.Payment && row.TipRec == cr::kReceiptLine) {
            // Cash (in the paid currency) → the cash mode's account → the direction's → credit.
            const cr::ReceiptLineRow l(row);
            PostThrough(postings, l.RowNo(), l.SmDtPath(), {l.MSmetkaDt(), l.MSmetkaKt()},
                        l.SmKtPath(), l.Sum(), l.PLKol(), l.Kol(), core::Trim(l.Text()));
        } else if (head.Payment && row.TipRec == cr::kPaymentLine) {
            // Expense → the direction's account → the cash mode's → cash.
            const cr::PaymentLineRow l(row);
            PostThrough(postings, l.RowNo(), l.SmDtPath(), {l.MSmetkaKt(), l.MSmetkaDt()},
                        l.SmKtPath(), l.Sum(), l.Kol(), l.KolAgain(), core::Trim(l.OsnDokTxt()));
        } else {
            ledger::RefuseRowKind(row);
        }
    }
    doc.Postings = postings.Take();
    return doc;
}

void StoreCurrencyCashOrder(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                            const ledger::BuiltDocument&, const ledger::StoredDocument& stored) {
    const CurrencyHead head = ReadCurrencyHead(rows);
    WriteOrderRegister(db, head.Payment ? "S_ValRKO" : "S_ValPKO", head.Payment ? "NRKO" : "NPKO",
                       head.Number, head.DataDoc, head.Suma, stored,
                       CurrencyTakenNumber(head.Payment));
}

} // namespace cash
