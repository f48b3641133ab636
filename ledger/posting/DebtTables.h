// Payables and receivables as the analytic balances of the accounts the debt formulas (ForFakt)
// list: the formula items, and the working tables per contragent and document (and currency, or
// account) with the opening, the twelve monthly turnovers and the closing of each array.
#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataForward.h"

namespace ledger {

inline constexpr const char* kDebtFormulaError = "Грешка в таблицата FORFAKT.";

// One item of a formula, "411:1,2,3": the account before ":", then the level digits of the
// contragent (p+1), the document (p+3) and the currency (p+5); 0 where the item has no digit
// there, except the currency, which is level 3 when the item is shorter.
struct DebtFormulaItem {
    std::string Account;
    int Contragent = 0;
    int Document = 0;
    int Currency = 3;
};
DebtFormulaItem ParseDebtFormulaItem(const std::string& item);

// The items of a formula text: an item starts at each ","-separated part that holds ":".
std::vector<DebtFormulaItem> ParseDebtFormula(const std::string& formula);
// The items of formula `number`. Throws core::Error(kDebtFormulaError) when the row is missing.
std::vector<DebtFormulaItem> ReadDebtFormula(data::Session& db, int number);

// DtNach, KtNach, DtM1, KtM1 .. DtM12, KtM12, DtKraj, KtKraj.
inline constexpr int kDebtAmounts = 28;
using DebtAmounts = std::array<double, kDebtAmounts>;
const std::array<std::string, kDebtAmounts>& DebtAmountNames();

// What the rows are keyed by.
enum class DebtShape {
    Documents,         // contragent and document (SZadalj)
    CurrencyDocuments, // contragent, document and currency (SValZ)
    CurrencyBalances,  // contragent and currency, the document "0" (SValZOb)
    Accounts,          // account and contragent (SDostSm)
};

struct DebtQuery {
    std::vector<int> Years;
    std::vector<std::string> Contragents; // empty: all
    std::string Document;                 // empty: all
    std::string Currency;                 // empty: all
    std::string Account;                  // empty: every account of the formula
    bool InCurrency = false;              // the currency amounts (S_AMK) instead of leva (S_AMS)
};

// One row of a working table. Rows of the same key add up, whichever item reached them.
struct DebtLine {
    int Godina = 0;
    std::string NDost, NDoc, VidValuta, Smetka, FDate;
    int KVidVal = 0;
    DebtAmounts Amounts{};
    std::string AnNDost, AnNDoc, AnVidValuta, AnPL;
};

// The rows of both arrays, keyed by the shape's key, in key order.
struct DebtLines {
    std::map<std::vector<std::string>, DebtLine> Archive, Daily;
};

// Reads the items of the formulas (in order) from both arrays with one bound read per item.
// A formula number below 0 or a joined list skips a missing row; `strict` formulas throw.
DebtLines CollectDebtLines(data::Session& db, const std::vector<int>& formulas, bool strict,
                           DebtShape shape, const DebtQuery& query);
// The daily rows added into the archive's (the merge of both arrays).
std::map<std::vector<std::string>, DebtLine> MergeDebtLines(const DebtLines& lines);

// The working tables of the two arrays (names ending in "A" and "D").
struct DebtTables {
    std::unique_ptr<data::MemTable> A, D;
};

// Rows per contragent and document (ZadaljA/ZadaljD) of one formula.
DebtTables BuildDebtsTable(data::Session& db, int formula, const DebtQuery& query);
// Rows per contragent, document and currency (VZadK*/VZadS*); formula -1 joins 5 and 3 with the
// document "0".
DebtTables BuildCurrencyDebtsTable(data::Session& db, int formula, const DebtQuery& query);
DebtTables BuildYearCurrencyDebtsTables(data::Session& db, int formula, int year, DebtQuery query);
// Rows per contragent and currency of one year (SValZOb).
DebtTables BuildCurrencyBalanceTables(data::Session& db, int formula, int year, DebtQuery query);
// The sums by Godina, NDost, VidValuta (SDostObVal) of a currency table.
std::unique_ptr<data::MemTable> SumCurrencyBalanceTable(data::MemTable& source);
// Rows per account and contragent (DostSmA/DostSmD): formula 0 joins 4 and 6, -1 and -2 join 3
// and 5, any other number is read alone.
DebtTables BuildAccountDebtsTables(data::Session& db, int formula, int year,
                                   const std::vector<std::string>& contragents,
                                   const std::string& account);
// The formulas a joined number stands for.
std::vector<int> JoinedDebtFormulas(int formula, DebtShape shape);

// Reduces every row's amounts to the month's turnover sheet (DtNach .. KtM4).
void ReduceDebtLineToMonth(DebtAmounts& amounts, int month);
// Deletes the rows whose KtNach + KtM2 equals DtNach + DtM2 within 0.000001; returns how many.
int DeleteSettledRows(data::MemTable& table);

// A contragent list as the dialogs take it ("15,16"); throws core::Error "Невалиден номер на
// контрагент!" for an entry that is not a whole number or a list over the limit.
std::vector<std::string> ParseContragentList(const std::string& text);

} // namespace ledger
