// The checks of a calculation item and the breakdown of its expression.
#include "production/costs/CalcItems.h"

#include "common/ClientSession.h"
#include "ledger/AccountExpressions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace production {

namespace {

// An empty session mask falls back to two decimals.
std::string Amount(double value) {
    const std::string& mask = common::CurrentSession().AmountMask;
    return core::FormatFloat(mask.empty() ? "0.00" : mask, value);
}

} // namespace

bool ValidReceiptCode(int code) {
    return code == 0 || code == 15 || code == 18 || code == 20 || code == 50;
}

// A blank list gives an empty vector, so the checks below accept an item with no entries.
std::vector<std::string> ListElements(const std::string& list) {
    std::vector<std::string> out;
    for (const std::string& part : core::Split(list, ',')) {
        const std::string t = core::Trim(part);
        if (!t.empty())
            out.push_back(t);
    }
    return out;
}

// Returns the first refusal found. Summed items must have a lower number than the item itself: for
// StatId 5, "1,4" passes while "0" and "5" are refused. An item therefore cannot sum itself,
// directly or through others.
std::string CalcItemRefusal(const CalcItem& item) {
    if (!ValidReceiptCode(item.KodPol))
        return "Невалиден код на получаемост!";
    for (const std::string& s : ListElements(item.SborOtStat)) {
        const auto n = core::TryStrToInt(s);
        if (!n || *n <= 0 || *n >= item.StatId)
            return "Статия " + s + " не е преди текущата!";
    }
    for (const std::string& e : ListElements(item.VzemaSeOt))
        if (ledger::CheckAccountExpr(e) != 0)
            return "Невалиден израз: " + e;
    return {};
}

std::string ExpressionBreakdown(const std::string& Expr, int Year, int Month) {
    std::string lines;
    for (const std::string& e : ListElements(Expr))
        lines += e + " = " + Amount(ledger::SumAccountExprList(e, Month, Year, false)) + "\r\n";
    // The total is evaluated from the whole list, not added up from the printed lines, so their
    // rounding does not enter it. SumAccountExprList takes the month before the year, the reverse
    // of this function.
    return "Разбивка по елементи:\r\n" + lines + "\r\n" +
           "Обща сума: " + Amount(ledger::SumAccountExprList(Expr, Month, Year, false));
}

} // namespace production
