// The budget window's plain parts: the grid's field list and query from its options, the month
// checked before it names fields, and the months of an annual amount distributed evenly.
#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "bank/posting/BudgetRows.h"

namespace bank {

struct BudgetGridOptions {
    bool Bg = true, Eng = false, Alt = false;
    bool Mrazp = false, ExSum = false, Nastr = false;
    bool NoEl = false, NoSubGrp = false, NoGrp = false;
    bool MOCh = false, MOCumCh = false;
};

// The month of the text when it is a whole number 1..12.
std::optional<int> BudgetMonth(std::string_view text);

// "OZN,BG_Name,...,ID,RTP,Rnum,rzd,Grp,SubGr" for the options and the month.
std::string BudgetGridFields(const BudgetGridOptions& o, int month);
// The grid's query with the year bound as :God.
std::string BudgetGridSql(const BudgetGridOptions& o, int month);

// Month names (Bulgarian, English) and the roman numerals of the months.
extern const char* const kBudgetMonthNames[2][12];
extern const char* const kBudgetRoman[12];
// The decimals of a number mask: the characters after its last ".".
int MaskDecimals(std::string_view mask);

// The colour and font size of a row of the kind (RTP) in the grid and the print: sections sky
// blue 14, groups aqua 12, subgroups money green 10, elements cream 8.
unsigned BudgetRowColour(int kind);
int BudgetRowFontSize(int kind);

// Twelve months of Total: months 1-11 the twelfth rounded to the decimals, December the rest.
BudgetMonths DistributeBudget(double Total, int decimals);

} // namespace bank
