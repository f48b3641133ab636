// The posting builder of the bank statements entered in one step and the register row written
// and removed with them.
#include "bank/posting/OneStepPosting.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "bank/posting/OneStepStatementRowViews.h"
#include "bank/posting/StatementPosting.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace bank {

namespace {

namespace osr = one_step_rows;
using ledger::DocumentError;
using ledger::OnRow;

inline constexpr const char* kOneStepSumsDiffer = "Сумата на документа не съответства на редовете";

// What the register row needs from the header. The build and the step after storing both fill it
// through ReadOneStepKey, so the number and account registered are the trimmed ones the build
// accepted.
struct OneStepKey {
    core::DateTime Date{};
    int Godina = 0;
    std::string Num, Bank, BankAcc;
};

OneStepKey ReadOneStepKey(const osr::HeaderRow& h) {
    OneStepKey key;
    const auto date = ledger::ParseDocumentDate(core::Trim(h.DataSch()));
    if (!date)
        throw DocumentError("Невалидна счетоводна дата \"" + h.DataSch() + "\"");
    key.Date = *date;
    // The register year follows the accounting date, so a statement dated 31 December 2023 is
    // registered under 2023 whenever it is entered.
    key.Godina = core::DecodeDate(*date).year;
    key.Num = core::Trim(h.Num());
    key.Bank = core::Trim(h.Bank());
    key.BankAcc = core::Trim(h.BankAcc());
    if (key.Num.empty())
        throw DocumentError("Не е въведен номер на банковото извлечение!");
    if (core::Length(key.Num) > kStatementNumberMax)
        throw DocumentError("Номерът на извлечението е по-дълъг от " +
                            std::to_string(kStatementNumberMax) + " знака");
    if (key.Bank.empty() || key.BankAcc.empty())
        throw DocumentError("Липсва банка или банкова сметка на извлечението");
    return key;
}

// Any ned other than kOneStepCurrencyNed counts as leva, the same fallback as in OneStepRegister,
// so header kind and register agree.
std::int64_t HeaderKind(int ned) {
    return ned == kOneStepCurrencyNed ? osr::kCurrencyHeader : osr::kLevaHeader;
}

} // namespace

std::string OneStepRegister(int ned) {
    return ned == kOneStepCurrencyNed ? "MIzvlVal" : "MIzvl";
}

ledger::DocumentType OneStepStatementType(int ned) {
    ledger::DocumentType type;
    type.Ned = ned;
    type.RightL1 = 1;
    type.RightL2 = 709;
    type.RightL3 = ned;
    type.CheckValues = &osr::CheckRowValues;
    type.Build = &BuildOneStepStatement;
    // Runs once the document has its archive number. The key is read again from the rows, and Sar1
    // goes into NoIsk as the link by which a reversal finds this register row.
    type.AfterStore = [](data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                         const ledger::BuiltDocument&, const ledger::StoredDocument& stored) {
        const OneStepKey key =
            ReadOneStepKey(osr::HeaderRow(ledger::HeaderRow(rows, HeaderKind(stored.Ned))));
        db.Db().Execute("INSERT INTO DBSys." + OneStepRegister(stored.Ned) +
                            " (BankAcc, Num, Godina, NoIsk) VALUES (?, ?, ?, ?)",
                        {key.BankAcc, key.Num, key.Godina, stored.Arh.Sar1});
    };
    // NoIsk alone identifies the row, so the header of the original document need not be read
    // back. The number must be the original's, not the reversal's, because the original's was
    // registered.
    type.AfterReverse = [](data::Session& db, const ledger::StoredDocument& original,
                           const ledger::StoredDocument&) {
        db.Db().Execute("DELETE FROM DBSys." + OneStepRegister(original.Ned) + " WHERE NoIsk = ?",
                        {original.Arh.Sar1});
    };
    return type;
}

ledger::BuiltDocument BuildOneStepStatement(data::Session& db,
                                            const std::vector<ledger::DocumentRow>& rows) {
    // The first header found decides whether the whole document is in leva or in currency; the
    // line kind, the rate and the sum check below follow from it.
    const auto headerRow = std::find_if(rows.begin(), rows.end(), [](const ledger::DocumentRow& r) {
        return r.TipRec == osr::kLevaHeader || r.TipRec == osr::kCurrencyHeader;
    });
    if (headerRow == rows.end())
        throw DocumentError("Липсва заглавен ред на извлечението");
    const bool currency = headerRow->TipRec == osr::kCurrencyHeader;
    const osr::HeaderRow header(ledger::HeaderRow(rows, headerRow->TipRec));
    const OneStepKey key = ReadOneStepKey(header);

    ledger::BuiltDocument doc;
    doc.Head.NDoc = key.Num;
    doc.Head.DataSch = key.Date;
    doc.Head.DataDoc = key.Date;
    if (currency) {
        const osr::CurrencyHeaderRow ch(*headerRow);
        std::string text = core::Trim(ch.Kurs());
        // The rate is typed text: a decimal comma becomes a point and spaces are dropped, so "1
        // 234,5" is read as 1234.5.
        std::replace(text.begin(), text.end(), ',', '.');
        std::erase(text, ' ');
        const auto rate = core::TryStrToFloat(text, core::DotFormatSettings());
        // Written as a negated comparison so that a value that is not a number is refused along
        // with zero and negatives.
        if (!rate || !(*rate > 0))
            throw DocumentError("Не е въведен валутен курс!");
        doc.Head.VKurs = *rate;
        // A currency code that is not a whole number becomes 0 and does not refuse the document.
        doc.Head.KVidVal = core::TryStrToInt(core::Trim(ch.Valuta())).value_or(0);
    }
    ledger::PostingCollector postings(db);
    const std::int64_t lineKind = currency ? osr::kCurrencyLine : osr::kLevaLine;
    // Sums in ten-thousandths, as the window adds them.
    std::int64_t receipts = 0, payments = 0;
    for (const auto& row : rows) {
        if (row.TipRec == headerRow->TipRec)
            continue;
        if (row.TipRec != lineKind)
            ledger::RefuseRowKind(row);
        const osr::LineRow line(row);
        const double vid = line.Vid();
        // Compared exactly with 100 and 200, so a value such as 100.5 is refused too. Past this
        // test, whatever is not a receipt is a payment, which the choice of sum below relies on.
        if (vid != kReceiptVid && vid != kPaymentVid)
            throw DocumentError("Редът не е нито приход, нито разход" + OnRow(row.No));
        ledger::PostingLine p;
        p.SarN = row.No;
        p.Dt = ledger::TrimmedPath(line.SmetkaPath());
        p.Kt = ledger::TrimmedPath(line.SmetkaKTPath());
        postings.Check(row.No, p.Dt.Sm);
        postings.Check(row.No, p.Kt.Sm);
        // One amount serves both sides, so each posting balances; the quantities stay separate per
        // side.
        p.SumDt = p.SumKt = line.Suma();
        p.KolDt = line.KolDT();
        p.KolKt = line.KolKT();
        p.Text = core::Trim(line.Text());
        (vid == kReceiptVid ? receipts : payments) += std::llround(line.Suma() * 10000);
        postings.Add(row.No, std::move(p));
    }
    doc.Postings = postings.Take();
    // Each line is rounded to ten-thousandths before it is added, so binary fractions do not pile
    // up. A header of 100.00 gives 1000000: lines of 99.996 give 999960, a difference of 40, and
    // pass, while 99.995 gives 999950, a difference of 50, and is refused. Receipts and payments
    // are compared apart, so an error in one cannot cancel an error in the other.
    if (!currency && (std::llabs(std::llround(header.Prihod() * 10000) - receipts) >= 50 ||
                      std::llabs(std::llround(header.Razhod() * 10000) - payments) >= 50))
        throw DocumentError(kOneStepSumsDiffer);
    return doc;
}

} // namespace bank
