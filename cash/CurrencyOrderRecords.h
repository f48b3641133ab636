// What the currency cash order windows send: the cash and expense account paths of a row and
// the screen-document rows of a receipt order (7072) or a payment order (7076).
#pragma once
#include <array>
#include <string>
#include <vector>

namespace data {
class DataSet;
}

namespace cash {

// The currency cash account path of a row: the account, then by the cash mode 1: the currency;
// 2: the cashier and the currency; 3: the cashier, the currency and the branch number; the six
// parts joined with five "/".
std::string ValKasaAccountPath(const std::string& account, const std::string& currency,
                               const std::string& cashier, const std::string& branch, int mode);

// The debit side of a payment order, kept when its direction was chosen.
struct ExpenseSide {
    std::string Account, Vari;
    std::array<std::string, 5> An;
};

// The payment row's debit path ("*" for empty levels). For the variants "42201" and "42202"
// (accountable persons in currency) a level holding "1" takes the person's code and "2" the row's
// currency; otherwise the kept levels as they are.
std::string ExpenseAccountPath(const ExpenseSide& side, const std::string& person,
                               const std::string& currency);

// One row of the grid. Receipt: Currency is VidVal, SmKt the credit path, PLVal/PLKol what was
// paid in. Payment: Currency is WidVal and the basis document's kind, number and text.
struct CurrencyOrderLine {
    std::string Text, Currency, ValName, SmKt, PLVal, PLVText;
    double Sum = 0, Kol = 0, Kurs = 0, PLKol = 0;
    std::string OsnVidDok, OsnDokNum, OsnDokTxt;
};

// An order as the window holds it: dates "dd.MM.yyyy" as shown, LSuma the rows' total as shown.
struct CurrencyOrderEntry {
    bool Payment = false;
    std::string SchData, NumDoc, DateDoc, NIzp, Izp, Addr, Passp, EGN, Text, LSuma;
    std::string Kasier, KasierId, Napr;
    // The cash side: the account, the mode, the cashier part and the branch number.
    std::string CashAccount, CashierPart, Branch;
    int Mode = 1;
    std::string MSmetkaDt, MSmetkaKt;
    ExpenseSide Expense; // payment only
    std::vector<CurrencyOrderLine> Lines;
};

// Appends the head (No 1) and one row per line in grid order (No 2, 3, ...), numbers as plain
// text; the head's total is LSuma read as an amount.
void AppendCurrencyOrderRecords(const CurrencyOrderEntry& order, data::DataSet& records);

} // namespace cash
