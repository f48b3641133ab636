// The checks of a calculation item (table SmStatCalc) and the trial evaluation of its
// expression, for the items card.
#pragma once
#include <string>
#include <vector>

namespace production {

// The codes of KodPol: 0 material costs, 15 and 18 by consumption norms, 20 by the produced
// quantity or other items, 50 the sum of earlier items.
bool ValidReceiptCode(int code);

struct CalcItem {
    int StatId = 0;
    int KodPol = 0;
    std::string SborOtStat; // items summed, "," between them
    std::string VzemaSeOt;  // account expressions, "," between them
};

// The refusal of the item, or "" when it may be saved: "Невалиден код на получаемост!",
// "Статия %s не е преди текущата!" for an item of SborOtStat that is not an earlier one,
// "Невалиден израз: %s" for an expression the syntax check refuses.
std::string CalcItemRefusal(const CalcItem& item);

// The elements of a "," list, trimmed, empty ones left out.
std::vector<std::string> ListElements(const std::string& list);

// "Разбивка по елементи:" with each element of Expr and its value for the month, then
// "Обща сума: " and the total, the values with the session's amount mask.
std::string ExpressionBreakdown(const std::string& Expr, int Year, int Month);

} // namespace production
