// The budget grid's query text built from the checked options; only field names of the program
// and a checked month go into it, the year is bound.
#include "bank/BudgetGridQuery.h"
#include "bank/posting/BudgetAmounts.h"

#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace bank {

// Turns the budget window's options into the field list and SELECT text of the grid, and supplies
// the small rules around it: month check, row look and the even split of a yearly amount.
// BudgetGridSql calls BudgetGridFields, which writes the month into column names unchecked, so a
// month typed by the user goes through BudgetMonth first. The name tables are indexed by month
// minus 1.
const char* const kBudgetMonthNames[2][12] = {
    {"Януари", "Февруари", "Март", "Април", "Май", "Юни", "Юли", "Август", "Септември", "Октомври",
     "Ноември", "Декември"},
    {"January", "February", "March", "April", "May", "Jun", "July", "August", "September",
     "October", "November", "December"}};
const char* const kBudgetRoman[12] = {"I",   "II",   "III", "IV", "V",  "VI",
                                      "VII", "VIII", "IX",  "X",  "XI", "XII"};

// "#.00" gives 4 - 1 - 1 = 2; a mask without a point, or ending in one, gives 0.
int MaskDecimals(std::string_view mask) {
    const auto dot = mask.rfind('.');
    return dot == std::string_view::npos ? 0 : static_cast<int>(mask.size() - dot - 1);
}

// Spaces around the number are allowed, so " 7 " gives 7, while "13" and "May" give nothing.
// Passing on the number and not the text keeps free text out of the query.
std::optional<int> BudgetMonth(std::string_view text) {
    const auto m = core::TryStrToInt(core::Trim(std::string(text)));
    if (!m || *m < 1 || *m > 12)
        return std::nullopt;
    return m;
}

std::string BudgetGridFields(const BudgetGridOptions& o, int month) {
    std::string f = "OZN";
    if (o.Bg)
        f += ",BG_Name";
    if (o.Eng)
        f += ",ENG_Name";
    if (o.Alt)
        f += ",ALT_Name";
    f += ",RBUJSUM";
    if (o.Mrazp)
        for (int n = 1; n <= 12; ++n)
            f += ",RBJ_M" + std::to_string(n);
    if (o.ExSum)
        for (int n = 1; n <= 12; ++n)
            f += ",RDS_M" + std::to_string(n);
    if (o.Nastr)
        f += ",Nastr";
    if (o.MOCh) {
        const std::string m = std::to_string(month);
        f += ",RBJ_M" + m + ",Res_M" + m + ",DIF";
    }
    if (o.MOCumCh)
        f += ",CUMBJ,CumRes,CumDIF";
    // These fields come with every choice of options; the ORDER BY of the query and the row kind
    // in RTP rely on them.
    return f + ",ID,RTP,Rnum,rzd,Grp,SubGr";
}

std::string BudgetGridSql(const BudgetGridOptions& o, int month) {
    std::string where = "(God = :God)";
    // The strictest option wins: NoGrp leaves only kind 0 even when the other two are also set.
    if (o.NoGrp)
        where += " AND (RTP = 0)";
    else if (o.NoSubGrp)
        where += " AND (RTP < 2)";
    else if (o.NoEl)
        where += " AND (RTP < 3)";
    return "SELECT " + BudgetGridFields(o, month) + " FROM DBSys.BUJET WHERE " + where +
           " ORDER BY rzd, grp, subgr, rtp, ozn";
}

// The bytes run blue, green, red, so 0xFFFF00 is aqua and not yellow.
unsigned BudgetRowColour(int kind) {
    switch (kind) {
    case kBudgetSection:
        return 0xF0CAA6; // clSkyBlue
    case kBudgetGroup:
        return 0xFFFF00; // clAqua
    case kBudgetSubgroup:
        return 0xC0DCC0; // clMoneyGreen
    default:
        return 0xF0FBFF; // clCream
    }
}

int BudgetRowFontSize(int kind) {
    switch (kind) {
    case kBudgetSection:
        return 14;
    case kBudgetGroup:
        return 12;
    case kBudgetSubgroup:
        return 10;
    default:
        return 8;
    }
}

// For 100 with 2 decimals the first eleven months get 8.33, together 91.63, and December 8.37, so
// the year still adds up to 100.
BudgetMonths DistributeBudget(double Total, int decimals) {
    BudgetMonths m{};
    const double twelfth = BudgetRoundNearest(Total / 12, decimals);
    double rest = Total;
    for (int n = 0; n < 11; ++n) {
        m[n] = twelfth;
        rest -= twelfth;
    }
    // Rounded once more because the repeated subtraction leaves small binary remainders.
    m[11] = BudgetRoundNearest(rest, decimals);
    return m;
}

} // namespace bank
