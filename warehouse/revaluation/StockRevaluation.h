// The revaluation of the material inventories at the end of a year: the stock of every stock
// account by account, warehouse and material at 31 December, the new unit prices, and the
// postings of the value changes as the monthly posting records of kind 1050 of December.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "ledger/posting/MonthPostingRecords.h"

namespace warehouse {

inline constexpr const char* kRevaluationKind = "1050";

struct RevaluationRow {
    std::string Smetka, Sklad, NoMat;
    std::string MatName, MatGrupa;
    std::string Scheme; // the card's posting scheme for the account (Vari, Vari303, Vari304)
    double Amount = 0;  // the quantity
    double Value = 0;   // the book value
    double Suma = 0;    // the new unit price; 0: not revalued
};

// Value / Amount; 0 without a quantity.
double RevaluationPrice(const RevaluationRow& row);
// Price − Suma with a new price, else 0.
double RevaluationDifference(const RevaluationRow& row);
// The posting amount: the row's value change Value − Suma × Amount in the amount mask; 0
// without a new price.
double RevaluationAmount(const RevaluationRow& row, const std::string& amountMask);

// The stock of every account of forGroup30 at the end of the year, one row per account,
// warehouse and material of the catalogue; rows whose value and quantity are both 0 in the
// amount mask are left out. False when the server refused a read. Accounts, when given, is
// told the number of accounts before the first is read, and Done after each account.
struct LoadProgress {
    std::function<void(int)> Accounts;
    std::function<void()> Done;
};
bool LoadRevaluationRows(int year, const std::string& amountMask, std::vector<RevaluationRow>& rows,
                         const LoadProgress& progress = {});

// One side of a posting: the account and its five levels.
struct PostingSide {
    std::string Account;
    std::string Levels[5];
};

// The records of the rows with a value change, numbered from 1 in row order: a decrease
// Dt `expense` / Kt the row's path, an increase the reverse; `creditPath` gives the row's path
// (resolved by its posting scheme).
std::vector<ledger::MonthPostingRecord>
RevaluationRecords(const std::vector<RevaluationRow>& rows, const PostingSide& expense,
                   const std::string& amountMask, const std::vector<PostingSide>& rowPaths);

} // namespace warehouse
