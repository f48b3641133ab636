// The screen-document rows of the currency cash orders and their account paths.
#include "cash/CurrencyOrderRecords.h"

#include "cash/posting/CashOrderPosting.h"
#include "cash/posting/CurrencyCashOrderRowViews.h"
#include "ledger/AccountPaths.h"
#include "platform/core/Amount.h"
#include "platform/data/DataSet.h"

namespace cash {

namespace {

namespace cr = currency_order_rows;

// Turns a currency cash order held as plain values into screen-document records, one head followed
// by one record per line. AppendCurrencyOrderRecords picks the receipt or payment writers by the
// Payment flag and fills the head fields they share through FillCommonHead. The account paths are
// built anew for each line, because the line's currency can be one of their levels.
// ValKasaAccountPath gives the cash side, and ExpenseAccountPath the debit side of a payment,
// where ByMarker puts the person or the currency in place of a marker level.
std::string ByMarker(const std::string& level, const std::string& person,
                     const std::string& currency) {
    if (level == "1")
        return person;
    if (level == "2")
        return currency;
    return level;
}

// A template because the two head writers are separate types; Head only has to offer these setters
// in a form that chains. Values go over as the window shows them, dates included.
template <class Head> void FillCommonHead(const CurrencyOrderEntry& o, Head& h) {
    h.SetSchData(o.SchData)
        .SetNum_Doc(o.NumDoc)
        .SetDateDoc(o.DateDoc)
        .SetNIzp(o.NIzp)
        .SetIzp(o.Izp)
        .SetAddr(o.Addr)
        .SetPassp(o.Passp)
        .SetEGN(o.EGN);
}

} // namespace

std::string ValKasaAccountPath(const std::string& account, const std::string& currency,
                               const std::string& cashier, const std::string& branch, int mode) {
    common::AccountRecord parts;
    parts.Smetka = account;
    // For account "501", currency "USD", cashier "7" and branch "2", mode 1 gives "501/USD////"
    // and mode 3 gives "501/7/USD/2//". Every mode other than 1 puts the cashier first, and only 3
    // adds the branch.
    if (mode == 1) {
        parts.An1 = currency;
    } else {
        parts.An1 = cashier;
        parts.An2 = currency;
        if (mode == 3)
            parts.An3 = branch;
    }
    return ledger::JoinAccountPath(parts);
}

std::string ExpenseAccountPath(const ExpenseSide& side, const std::string& person,
                               const std::string& currency) {
    // Works on a copy, since the same side serves every line of the order. With the levels "1" and
    // "2" and person "15", a line in EUR gets 15/EUR and the next one in USD still finds the
    // markers and gets 15/USD.
    std::array<std::string, 5> an = side.An;
    if (side.Vari == "42201" || side.Vari == "42202") {
        // Only the first two levels can be markers; a "1" or "2" deeper in the path is an ordinary
        // value and stays.
        an[0] = ByMarker(an[0], person, currency);
        an[1] = ByMarker(an[1], person, currency);
    }
    return ledger::MakeAccountPath(side.Account, an[0], an[1], an[2], an[3], an[4]);
}

void AppendCurrencyOrderRecords(const CurrencyOrderEntry& o, data::DataSet& records) {
    // The head's total is read from the shown text, not added up from the lines; text that cannot
    // be read gives 0.
    const double total = core::ParseAmountDef(o.LSuma, 0);
    std::int64_t no = 1;
    if (o.Payment) {
        cr::PaymentHeadWriter h;
        FillCommonHead(o, h);
        h.SetText(o.Text)
            .SetSuma(total)
            .SetKasier(o.Kasier)
            .SetKasier_Id(o.KasierId)
            .SetNapr(o.Napr);
        records.AppendRecord({no++, h.TipRec(), h.Sud()});
    } else {
        cr::ReceiptHeadWriter h;
        FillCommonHead(o, h);
        h.SetVidDok("0")
            .SetNomDok("0")
            .SetText(o.Text)
            .SetSuma(total)
            .SetKasier(o.Kasier)
            .SetKasier_Id(o.KasierId)
            .SetReserved15("0");
        records.AppendRecord({no++, h.TipRec(), h.Sud()});
    }
    // The ordinal counts lines only, while no also counts the head: the first line has ordinal 1
    // and No 2.
    int ordinal = 0;
    for (const CurrencyOrderLine& line : o.Lines) {
        const std::string ordinalText = std::to_string(++ordinal);
        if (o.Payment) {
            cr::PaymentLineWriter w;
            // A payment credits the cash account and debits the expense side. The code in NIzp is
            // the person that a "1" marker takes.
            w.SetSmDtPath(SplitAccountPath(ExpenseAccountPath(o.Expense, o.NIzp, line.Currency)))
                .SetSmKtPath(SplitAccountPath(ValKasaAccountPath(o.CashAccount, line.Currency,
                                                                 o.CashierPart, o.Branch, o.Mode)))
                .SetKol(line.Kol)
                .SetKolAgain(line.Kol)
                .SetKurs(line.Kurs)
                .SetSum(line.Sum)
                .SetOrdinal(ordinalText)
                .SetKasier_Id(o.KasierId)
                .SetKasier(o.Kasier)
                .SetWidVal(line.Currency)
                .SetMSmetkaDt(o.MSmetkaDt)
                .SetMSmetkaKt(o.MSmetkaKt)
                .SetOsnVidDok(line.OsnVidDok)
                .SetOsnDokNum(line.OsnDokNum)
                .SetOsnDokTxt(line.OsnDokTxt);
            records.AppendRecord({no++, w.TipRec(), w.Sud()});
        } else {
            cr::ReceiptLineWriter w;
            // A receipt debits the cash account in the currency paid in, PLVal, which may differ
            // from the row's own Currency stored by SetVidVal. The credit path comes ready made
            // with the line.
            w.SetSmDtPath(SplitAccountPath(ValKasaAccountPath(o.CashAccount, line.PLVal,
                                                              o.CashierPart, o.Branch, o.Mode)))
                .SetSmKtPath(SplitAccountPath(line.SmKt))
                .SetPLKol(line.PLKol)
                .SetKol(line.Kol)
                .SetValKurs(line.Kurs)
                .SetSum(line.Sum)
                .SetOrdinal(ordinalText)
                .SetKasier_Id(o.KasierId)
                .SetKasier(o.Kasier)
                .SetVidVal(line.Currency)
                .SetMSmetkaDt(o.MSmetkaDt)
                .SetMSmetkaKt(o.MSmetkaKt)
                .SetText(line.Text)
                .SetPLVal(line.PLVal);
            records.AppendRecord({no++, w.TipRec(), w.Sud()});
        }
    }
}

} // namespace cash
