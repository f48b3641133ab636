// "Печат" of the account turnover and expenses analyses: the turnover sheet for levels 1, 20
// (sections) and 21 (groups), the analytic turnover sheet for level 13, for level 4 the entries
// report of the document on the grid's current row, the general ledger with each account's
// balances for level 10, the analytic report for level 12 (the expense report in the expenses
// window, which prints its dates level in a layout of its own), and the columns the user picks
// for every other level.
// The layouts print a copy of the level's rows; nothing is asked of the server again.
#pragma once
#include <string>
#include <vector>

namespace data {
class DataSet;
}

namespace analysis {

// What the print-fields dialog chose last: the indexes of the level's fields, the page (0
// portrait, 1 landscape) and the kind of report (0 "Обикновенна", 1 "Счетоводна").
struct TurnoverPrintChoice {
    std::vector<int> PrintPole;
    int RazpolStr = 0;
    int VidSpr = 0;
};

// What a print takes of the window.
struct TurnoverPrintLevel {
    int Level = 1;
    data::DataSet* Rows = nullptr; // the level's rows, at the grid's current row
    std::string Bdate, EDate;      // the period as typed
    std::string BData, EData;      // the period of the level
    std::string Old;               // the saved state text of the level
    std::string MonthLine;         // "за месец:..." or empty
    std::string Caption;           // of the window
    std::string LastEntry;         // the last packed history entry; empty at level 1
    int Flag = 0, AnNivo = 0, VidSm = 0;
    bool KolFL = false;
    std::string SelSm, KorSm;
    // The rows the general ledger was entered from: its accounts' balances.
    data::DataSet* Balances = nullptr;
    // Written by the print-fields dialog on OK, kept when it is left.
    TurnoverPrintChoice Choice;
    // The expenses window: its dates and analytic levels in their own layouts, its material
    // levels with the quantity and the sum issued.
    bool Expenses = false;
    // The totals panel's debit quantity and debit amount (the expense report's sums).
    std::string DebitQuantity, DebitAmount;
};

// "От:" and the period start, " До:" and its end, from the saved state text of a level.
std::string PeriodLine(const std::string& old);

// The second title line of the levels printed with a filter: the month line, or, when the state
// the level was entered from (the last packed history entry) had drill-down flags above the
// dates, "Филтър по: " with the accounts, the analytic codes, the correspondent and its codes
// of the saved state text, each part only when not empty.
std::string FilterLine(const std::string& monthLine, const std::string& lastEntry,
                       const std::string& selSm, const std::string& old);

// A column's left edge and width in layout pixels.
struct PrintSpan {
    int Left = 0;
    int Width = 0;
    bool operator==(const PrintSpan&) const = default;
};

// The chosen columns side by side from 0 in a strip of `budget` pixels: each as wide as its
// display width's share of 1 + their sum (halves to the even pixel), the last to the strip's end.
std::vector<PrintSpan> ShareColumns(const std::vector<int>& widths, int budget);

// The fields the print-fields dialog offers at a level: every field but the fixed amount
// columns and the account (at level 2 the balances as well; in the expenses window, off level 2,
// the quantity and the sum issued instead), compared by caption exactly; each with its index
// among the level's fields.
std::vector<std::pair<std::string, int>> OfferedPrintFields(const data::DataSet& rows, int level,
                                                            bool expenses = false);

// The code and name columns of each analytic level of the analytic report left of `edge`: a
// tenth of the room per level, four parts code and six parts name, the last pair ending at the
// edge.
struct AnalyticPair {
    int Left = 0, Code = 0, Name = 0;
    bool operator==(const AnalyticPair&) const = default;
};
std::vector<AnalyticPair> AnalyticPairs(int edge, int levels);

// Prints the window's level; the choice of the print-fields dialog goes back into `level`.
void PrintTurnoverLevel(TurnoverPrintLevel& level);

// The prints that reshape their layout at run time (TurnoverLevelPrints.cpp): the print-fields
// dialog, then the chosen fields left of the level's amount columns (TIntrPrint); level 12, the
// analytic codes with their balances, turnovers and closing balances (TPrnIntAn_Frm).
void PrintChosenColumns(TurnoverPrintLevel& level, data::DataSet& rows);
void PrintAnalyticReport(const TurnoverPrintLevel& level, data::DataSet& rows);
// The expenses window's own layouts (ExpensePrint.cpp): the dates level reached without the
// ledger or warehouse step (TPrnIntData_Frm), and the analytic level with the quantity and the
// sum of the expenses (TPrnIntRazh_Frm).
void PrintExpenseDates(const TurnoverPrintLevel& level, data::DataSet& rows);
void PrintExpenseReport(const TurnoverPrintLevel& level, data::DataSet& rows);
// "по сметка: " with the accounts, the one account's name from the current row and the analytic
// codes of the saved state text; empty without accounts.
std::string ReportAccountLine(const std::string& selSm, const std::string& old,
                              data::DataSet& rows);

// What a landscape page adds to the right of a portrait one, and the width of the pair of
// quantity columns a print leaves out, in layout pixels.
inline constexpr int kLandscapeShift = 330;
inline constexpr int kHiddenPair = 138;

} // namespace analysis
