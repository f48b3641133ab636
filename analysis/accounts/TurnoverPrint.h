// "Печат" of the account turnover analysis: the turnover sheet for levels 1, 20 (sections) and
// 21 (groups), the analytic turnover sheet for level 13, and for level 4 the entries report of
// the document on the grid's current row. The layouts print a copy of the level's rows; nothing
// is asked of the server again.
#pragma once
#include <string>

namespace data {
class DataSet;
}

namespace analysis {

// What a print takes of the window.
struct TurnoverPrintLevel {
    int Level = 1;
    data::DataSet* Rows = nullptr; // the level's rows, at the grid's current row
    std::string Bdate, EDate;      // the period as typed
    std::string Old;               // the saved state text of the level
    std::string MonthLine;         // "за месец:..." or empty
    std::string Caption;           // of the window
};

// "От:" and the period start, " До:" and its end, from the saved state text of a level.
std::string PeriodLine(const std::string& old);

// The second title line of the levels printed with a filter: the month line, or, when the state
// the level was entered from (the last packed history entry) had drill-down flags above the
// dates, "Филтър по: " with the accounts, the analytic codes, the correspondent and its codes
// of the saved state text, each part only when not empty.
std::string FilterLine(const std::string& monthLine, const std::string& lastEntry,
                       const std::string& selSm, const std::string& old);

// Prints the window's level; false when the level is not one of those above (nothing done).
bool PrintTurnoverLevel(const TurnoverPrintLevel& level);

} // namespace analysis
