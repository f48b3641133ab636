// The posting builder of the cash orders in leva and the order registers written and released
// with them.
#include "cash/posting/CashOrderPosting.h"

#include <algorithm>
#include <optional>

#include "cash/posting/CashOrderRowViews.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace cash {

namespace {

namespace co = cash_order_rows;
using ledger::DocumentError;

// Turns the rows of a cash order in leva into ledger postings and keeps the order registers in
// step with them. CashOrderType ties the functions together: BuildCashOrder makes the head and
// postings, StoreCashOrder writes the register row with the stored document's archive numbers, and
// ReleaseCashOrder runs on a reversal. They hand no state to one another; each reads the head anew
// through ReadHead, from the given rows or the stored record. Storing and reversing are linked by
// the Osce mark in PreRKOLv, which one sets to 1 and the other back to 0.
inline constexpr const char* kPostedMasiv = "RKOLv";
inline constexpr const char* kPreliminaryMasiv = "PreRKOLv";

// What the registers take from an order's head.
struct OrderHead {
    bool Payment = false;
    std::string Number;
    core::DateTime DataSch{}, DataDoc{};
    double Suma = 0;
    std::string Masiv; // "PKOLv", "RKOLv" or "PreRKOLv"
    // Stays empty for a receipt, and for a payment that names no preliminary order; StoreCashOrder
    // and ReleaseCashOrder then leave PreRKOLv's Osce alone.
    std::string OldDoc;
};

// The head of the order, receipt or payment, read and checked.
OrderHead ReadHead(const std::vector<ledger::DocumentRow>& rows) {
    // One receipt head is enough to make the order a receipt. If a payment head is there too, the
    // receipt still wins here and BuildCashOrder refuses the other head.
    const bool receipt = std::any_of(rows.begin(), rows.end(), [](const ledger::DocumentRow& r) {
        return r.TipRec == co::kReceiptHead;
    });
    OrderHead h;
    h.Payment = !receipt;
    if (receipt) {
        const co::ReceiptHeadRow r(ledger::HeaderRow(rows, co::kReceiptHead));
        h.Number = ReadOrderNumber(r.Num_Doc());
        h.DataSch = ReadOrderDate(r.SchData(), "Счетоводната дата");
        h.DataDoc = ReadOrderDate(r.DateDoc(), "Датата на документа");
        h.Suma = r.Suma();
        h.Masiv = "PKOLv";
        return h;
    }
    // Reached without a receipt head, so this one test covers an order with no head of either
    // kind.
    if (std::none_of(rows.begin(), rows.end(),
                     [](const ledger::DocumentRow& r) { return r.TipRec == co::kPaymentHead; }))
        throw DocumentError("Липсва заглавен ред на касовия ордер");
    const co::PaymentHeadRow r(ledger::HeaderRow(rows, co::kPaymentHead));
    h.Number = ReadOrderNumber(r.Num_Doc());
    h.DataSch = ReadOrderDate(r.SchData(), "Счетоводната дата");
    h.DataDoc = ReadOrderDate(r.DateDoc(), "Датата на документа");
    h.Suma = r.EOSum();
    const std::string masiv = core::Trim(r.Masiv());
    // Letter case is ignored on input, but the constant's own spelling is kept: Masiv later
    // becomes a table name and is compared with ==, which does tell case apart.
    if (core::SameText(masiv, kPostedMasiv))
        h.Masiv = kPostedMasiv;
    else if (core::SameText(masiv, kPreliminaryMasiv))
        h.Masiv = kPreliminaryMasiv;
    else
        throw DocumentError("Неизвестен регистър на разходния касов ордер \"" + masiv + "\"");
    // Empty is accepted here, unlike the order's own number, which ReadOrderNumber requires.
    h.OldDoc = core::Trim(r.OldDoc());
    if (core::Length(h.OldDoc) > kOrderNumberMax)
        throw DocumentError("Номерът на предварителния ордер е по-дълъг от " +
                            std::to_string(kOrderNumberMax) + " знака");
    return h;
}

// The postings of one row: from its debit path through the intermediate paths to its credit
// path; a red row negated.
void PostRow(ledger::PostingCollector& postings, const co::LineRow& line, const std::string& ms2) {
    // The sign turns the quantities as well as the amount: a red row of 50 with debit quantity 2
    // posts -50 and -2.
    const double sign = line.TipRec() == co::kReceiptRedLine ? -1 : 1;
    // SumDt serves both sides of every step, so the chain stays balanced. The order of the braces
    // is the order of the steps: ms2 comes before SmM.
    PostThrough(postings, line.RowNo(), line.SmDtPath(), {ms2, line.SmM()}, line.SmKtPath(),
                sign * line.SumDt(), sign * line.KolDt(), sign * line.KolKt(),
                core::Trim(line.Text()));
}

const char* TakenNumber(bool payment) {
    return payment ? "Съществуващ номер разходен касов ордер!"
                   : "Съществуващ номер приходен касов ордер!";
}

// The number of the register table in its key.
const char* NumberField(const std::string& masiv) {
    // Both payment registers name the field NRKO; the exact comparison relies on the spelling
    // ReadHead has set.
    return masiv == "PKOLv" ? "NPKO" : "NRKO";
}

} // namespace

core::DateTime ReadOrderDate(const std::string& text, const char* what) {
    const auto date = ledger::ParseDocumentDate(core::Trim(text));
    if (!date)
        throw DocumentError(std::string(what) + " \"" + text + "\" не е дата");
    return *date;
}

std::string ReadOrderNumber(const std::string& text) {
    // Trimmed before the checks, so outer spaces neither pass for a number nor count towards its
    // length, and the register gets the trimmed form.
    std::string number = core::Trim(text);
    if (number.empty())
        throw DocumentError("Липсва номер на касовия ордер");
    if (core::Length(number) > kOrderNumberMax)
        throw DocumentError("Номерът на касовия ордер е по-дълъг от " +
                            std::to_string(kOrderNumberMax) + " знака");
    return number;
}

void PostThrough(ledger::PostingCollector& postings, std::int64_t rowNo, const data::RowAccount& dt,
                 const std::vector<std::string>& through, const data::RowAccount& kt, double amount,
                 double kolDt, double kolKt, const std::string& text) {
    // The chain holds at least the debit and the credit path, so a row without intermediate paths
    // still gives one posting.
    std::vector<ledger::AccountPath> chain{ledger::TrimmedPath(dt)};
    for (const std::string& path : through)
        if (!core::Trim(path).empty())
            chain.push_back(ledger::TrimmedPath(SplitAccountPath(path)));
    chain.push_back(ledger::TrimmedPath(kt));
    // Neighbours in the chain make one posting each: with two intermediate paths A and B and an
    // amount of 100, the steps are debit-A, A-B and B-credit, 100 each, all under the same rowNo.
    for (std::size_t i = 0; i + 1 < chain.size(); ++i) {
        ledger::PostingLine p;
        p.Dt = chain[i];
        p.Kt = chain[i + 1];
        p.SumDt = p.SumKt = amount;
        if (i == 0)
            p.KolDt = kolDt;
        // A separate test, not an else: in a chain of two paths the first step is also the last
        // and must carry both quantities.
        if (i + 2 == chain.size())
            p.KolKt = kolKt;
        p.Text = text;
        postings.Add(rowNo, std::move(p));
    }
}

void WriteOrderRegister(data::Session& db, const std::string& table, const std::string& numberField,
                        const std::string& number, core::DateTime dataDoc, double suma,
                        const ledger::StoredDocument& stored, const std::string& takenText) {
    auto& d = db.Db();
    const auto date = core::DecodeDate(dataDoc);
    // Table and field names cannot be bound as SQL parameters, so they are joined into the text;
    // the values go in as parameters.
    const std::string qualified = "DBSys." + table;
    // A found row yields 1, so null means the number is free in that year. Looking before the
    // insert lets a taken number end in the caller's own message.
    if (!d.QueryValue("SELECT 1 FROM " + qualified + " WHERE Godina = ? AND " + numberField +
                          " = ?",
                      {date.year, number})
             .IsNull())
        throw DocumentError(takenText);
    // SAR1 and SAR2 tie the register row to the stored document, so this can run only after the
    // document has been stored.
    d.Execute("INSERT INTO " + qualified + " (Godina, " + numberField +
                  ", Mesec, SAR1, SAR2, Suma, ADate) VALUES (?, ?, ?, ?, ?, ?, ?)",
              {date.year, number, date.month, stored.Arh.Sar1, stored.Arh.Sar2, suma,
               core::ToIsoDate(dataDoc)});
}

data::RowAccount SplitAccountPath(const std::string& path) {
    data::RowAccount out;
    const auto parts = core::Split(path, '/');
    for (std::size_t i = 0; i < parts.size() && i < 6; ++i) {
        std::string part = core::Trim(parts[i]);
        if (part == "*")
            part.clear();
        (i == 0 ? out.Sm : out.An[i - 1]) = std::move(part);
    }
    return out;
}

ledger::DocumentType CashOrderType(int ned) {
    ledger::DocumentType type;
    type.Ned = ned;
    type.RightL1 = 1;
    type.RightL2 = 707;
    type.RightL3 = ned;
    // Both neds get the same functions; building and storing tell a receipt from a payment by its
    // head row, not by the ned.
    type.CheckValues = &co::CheckRowValues;
    type.Build = &BuildCashOrder;
    type.AfterStore = &StoreCashOrder;
    type.AfterReverse = [](data::Session& db, const ledger::StoredDocument& original,
                           const ledger::StoredDocument&) { ReleaseCashOrder(db, original); };
    return type;
}

ledger::BuiltDocument BuildCashOrder(data::Session& db,
                                     const std::vector<ledger::DocumentRow>& rows) {
    const OrderHead head = ReadHead(rows);
    ledger::BuiltDocument doc;
    doc.Head.NDoc = head.Number;
    doc.Head.DataSch = head.DataSch;
    doc.Head.DataDoc = head.DataDoc;
    doc.Head.KWidDoc = head.Payment ? kPaymentKWidDoc : kReceiptKWidDoc;
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (row.TipRec == co::kReceiptHead || row.TipRec == co::kPaymentHead) {
            // Refuses a head of the other kind, so rows of two different orders cannot be posted
            // as one.
            if ((row.TipRec == co::kPaymentHead) != head.Payment)
                ledger::RefuseRowKind(row);
            continue;
        }
        if (head.Payment && row.TipRec == co::kPaymentLine) {
            const co::PaymentLineRow line(row);
            if (core::SameText(core::Trim(line.Osc()), "не"))
                continue;
            PostRow(postings, co::LineRow(row), line.MS2());
        } else if (!head.Payment &&
                   (row.TipRec == co::kReceiptLine || row.TipRec == co::kReceiptRedLine)) {
            // A receipt row has no ms2 step: PostThrough skips the empty path, which leaves SmM as
            // the one possible intermediate account.
            PostRow(postings, co::LineRow(row), "");
        } else {
            ledger::RefuseRowKind(row);
        }
    }
    doc.Postings = postings.Take();
    return doc;
}

void StoreCashOrder(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                    const ledger::BuiltDocument&, const ledger::StoredDocument& stored) {
    const OrderHead head = ReadHead(rows);
    auto& d = db.Db();
    // Written before the preliminary order is checked. The refusals below do not remove this row
    // themselves, so undoing it rests on the caller's transaction.
    WriteOrderRegister(db, head.Masiv, NumberField(head.Masiv), head.Number, head.DataDoc,
                       head.Suma, stored, TakenNumber(head.Payment));
    // Receipts and preliminary orders end here; an OldDoc on an order bound for PreRKOLv is not
    // acted on.
    if (head.Masiv != kPostedMasiv || head.OldDoc.empty())
        return;
    // The preliminary order of the accounting year that this posted order takes over.
    const data::Value osce =
        d.QueryValue("SELECT Osce FROM DBSys.PreRKOLv WHERE Godina = ? AND NRKO = ?",
                     {stored.Godina, head.OldDoc});
    // Null stands for no such row, but a row whose Osce is null is refused the same way.
    // WriteOrderRegister does not fill Osce, so a new row starts with the table's own default.
    if (osce.IsNull())
        throw DocumentError("Не съществува такъв Разходен касов ордер");
    if (osce.AsLargeInt() != 0)
        throw DocumentError("№" + head.OldDoc + " e вече осчетоводен!");
    d.Execute("UPDATE DBSys.PreRKOLv SET Osce = 1 WHERE Godina = ? AND NRKO = ?",
              {stored.Godina, head.OldDoc});
}

void ReleaseCashOrder(data::Session& db, const ledger::StoredDocument& original) {
    // Only a payment can take over a preliminary order, so a receipt has nothing to free.
    if (original.Ned != kPaymentOrderNed)
        return;
    ledger::DocumentStore store(db);
    const auto doc = store.Find(original.Arh, original.Ned, original.Godina, original.Mesec);
    if (!doc)
        return;
    // The head row alone is fetched, which is enough for ReadHead; it repeats its checks, so a
    // stored head that fails them throws here too.
    const auto rows = ledger::ReadRecordSet(store.RecordSet(*doc, {co::kPaymentHead}, false),
                                            ledger::SudForm::LinesOrStored);
    const OrderHead head = ReadHead(rows);
    // The same condition as in StoreCashOrder, so an order that marked nothing frees nothing; keep
    // the two alike.
    if (head.Masiv != kPostedMasiv || head.OldDoc.empty())
        return;
    // Uses the accounting year, as the marking did, so that the same row is found again.
    db.Db().Execute("UPDATE DBSys.PreRKOLv SET Osce = 0 WHERE Godina = ? AND NRKO = ?",
                    {original.Godina, head.OldDoc});
}

} // namespace cash
