// What the window of a bank statement entered in one step sends and reads: the screen-document
// rows of a statement in leva (7098) or in currency (7099), built from its lines table, and the
// register of the numbers of the stored ones.
#pragma once
#include <optional>
#include <string>

namespace data {
class DataSet;
}

namespace bank {

// The head as the window shows it: the date "dd.MM.yyyy", the balances and the day's sums
// (leva: Prihod and Razhod are the lines' sums; currency: the day's receipts and payments).
struct OneStepHead {
    bool Currency = false;
    std::string Date, Num, Bank, BankAcc;
    double OldSaldo = 0, Prihod = 0, Razhod = 0, NewSaldo = 0;
    std::string Valuta, Kurs; // currency only: the currency code and the rate as shown
};

// Appends the head (No 1) and one row per line of the lines table in its order (No 2, 3, ...).
void AppendOneStepRecords(const OneStepHead& head, data::DataSet& lines, data::DataSet& records);

// Whether a stored statement of the bank account has the number in the year (MIzvl, currency
// MIzvlVal); nullopt when the read failed.
std::optional<bool> OneStepNumberUsed(bool currency, const std::string& bankAcc,
                                      const std::string& num, int year);

} // namespace bank
