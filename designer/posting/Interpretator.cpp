// The formula interpreter over the operand values.
#include "designer/posting/Interpretator.h"

#include <algorithm>
#include <cmath>

#include "common/NumberHelpers.h"
#include "designer/posting/FormulaTerms.h"
#include "platform/core/Amount.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace designer {

namespace {

// Evaluates a postfix list on a stack of texts, Rezult. Operands are pushed with their values from
// the table, operators pop their arguments and push the outcome, and the bottom entry is the
// result. Values become numbers only inside an operator, so a lone text operand comes through
// unchanged. The interpreter holds the table by reference, so the table must outlive it; Calc
// clears the stack first, so one instance can evaluate many lists.
constexpr double kMaxSumCells = 1e6;

double NumberOr(std::string_view text, double otherwise) {
    return NumberOf(text).value_or(otherwise);
}

std::string Text(double value) {
    // Negative zero equals 0 and is replaced, so negating 0 does not give "-0".
    return core::DotFloatToStr(value == 0 ? 0.0 : value);
}

bool IsComparison(std::string_view t) {
    return t == "<" || t == ">" || t == "=" || t == "<=" || t == ">=" || t == "<>";
}

} // namespace

void ValuesTable::Set(ValueRow row) {
    const std::string key = core::UpperCase(row.Str);
    if (auto it = index_.find(key); it != index_.end()) {
        rows_[it->second] = std::move(row);
        return;
    }
    // The size before the push is the index the new row gets, so this must precede push_back.
    index_.emplace(key, rows_.size());
    rows_.push_back(std::move(row));
}

// The pointer leads into the row vector, so a later Set that adds a row can invalidate it.
const ValueRow* ValuesTable::Find(std::string_view str) const {
    const auto it = index_.find(core::UpperCase(str));
    return it == index_.end() ? nullptr : &rows_[it->second];
}

Interpretator::Interpretator(const ValuesTable& tb, int maskDecimals)
    : TB(tb), Mask(core::BuildNumberMask(maskDecimals)) {}

std::string Interpretator::Lookup(std::string_view token, const char* missing,
                                  bool thousands) const {
    const ValueRow* row = TB.Find(token);
    // The substitute is for an absent row only; a row with an empty value returns the empty text.
    if (row == nullptr)
        return missing;
    return thousands ? row->HStoinost : row->Stoinost;
}

std::string Interpretator::Pop() {
    if (Rezult.empty())
        throw core::Error("Формулата няма операнд за операцията");
    std::string v = std::move(Rezult.back());
    Rezult.pop_back();
    return v;
}

void Interpretator::Calc(const std::vector<std::string>& opz, bool HilLv) {
    Rezult.clear();
    // Without cells or firm keywords, a request for thousands is computed in leva and divided once
    // at the end. So 1400 + 1400 gives 2800 and then 3, where rounding each operand would give 2.
    // With such an operand, the thousands values are read directly.
    const bool inLeva = HilLv && std::none_of(opz.begin(), opz.end(), [](const std::string& t) {
                            return IsCellName(t) || IsFirmKeyword(core::UpperCase(t));
                        });
    const bool thousands = HilLv && !inLeva;
    for (std::size_t i = 0; i < opz.size(); ++i) {
        const std::string& t = opz[i];
        if (IsLabelToken(t)) {
            Rezult.push_back(Lookup(t, "0", thousands));
        } else if (IsNumberToken(t)) {
            Rezult.push_back(t == "ERROR" ? "Грешка" : t);
        } else if (IsFirmKeyword(core::UpperCase(t))) {
            Rezult.push_back(Lookup(core::UpperCase(t), "", thousands));
        } else if (IsAccountTerm(t) || IsCellName(t)) {
            Rezult.push_back(Lookup(t, "0", thousands));
        } else if (t == "+" || t == "-" || t == "*") {
            // The right operand is on top and must be popped first: "10 4 -" gives 6.
            const double r = NumberOr(Pop(), 0), l = NumberOr(Pop(), 0);
            Rezult.push_back(Text(t == "+" ? l + r : t == "-" ? l - r : l * r));
        } else if (t == "\\") {
            // An unreadable divisor counts as 1, and division by zero gives "0" instead of an
            // error.
            const double divisor = NumberOr(Pop(), 1), dividend = NumberOr(Pop(), 0);
            Rezult.push_back(divisor == 0 ? "0" : Text(dividend / divisor));
        } else if (IsComparison(t)) {
            // Rounding both sides keeps differences below the mask's decimals from deciding the
            // comparison.
            const double r = common::RoundUpByMask(Mask, NumberOr(Pop(), 0));
            const double l = common::RoundUpByMask(Mask, NumberOr(Pop(), 0));
            const bool holds = t == "<"    ? l < r
                               : t == ">"  ? l > r
                               : t == "="  ? l == r
                               : t == "<=" ? l <= r
                               : t == ">=" ? l >= r
                                           : l != r;
            Rezult.push_back(holds ? "-1" : "0");
        } else if (t == "MIN" || t == "MAX") {
            const double r = NumberOr(Pop(), 0), l = NumberOr(Pop(), 0);
            Rezult.push_back(Text(t == "MIN" ? std::min(l, r) : std::max(l, r)));
        } else if (t == "ABS") {
            Rezult.push_back(Text(std::fabs(NumberOr(Pop(), 0))));
        } else if (t == "NEG") {
            Rezult.push_back(Text(-NumberOr(Pop(), 0)));
        } else if (t == "SUM") {
            // The corners are taken from the list because the stack already holds the cells'
            // values, not their names. Those two values are popped after the summing.
            const auto a = i >= 2 ? CellOf(opz[i - 2]) : std::nullopt;
            const auto b = i >= 1 ? CellOf(opz[i - 1]) : std::nullopt;
            if (!a || !b)
                throw core::Error("SUM без две клетки");
            // Counted in double, so distant corners cannot overflow an int before the limit is
            // tested. 1:2 and 3:4 make 3 * 3 = 9 cells, in whichever order the corners stand.
            const double cells = (std::fabs(double(a->first) - b->first) + 1) *
                                 (std::fabs(double(a->second) - b->second) + 1);
            if (cells > kMaxSumCells)
                throw core::Error("Обхватът на SUM е твърде голям");
            double sum = 0;
            for (int c = std::min(a->first, b->first); c <= std::max(a->first, b->first); ++c)
                for (int r = std::min(a->second, b->second); r <= std::max(a->second, b->second);
                     ++r)
                    sum += core::ParseAmountDef(Lookup(CellName(c, r), "0", thousands), 0);
            Pop();
            Pop();
            Rezult.push_back(Text(sum));
        } else if (t == "IF") {
            // Both branches are already evaluated; the chosen text is pushed as it is. A condition
            // that is not a number selects the last branch.
            const std::string otherwise = Pop(), then = Pop(), condition = Pop();
            const auto c = NumberOf(condition);
            Rezult.push_back(c && *c != 0 ? then : otherwise);
        } else {
            Rezult.push_back(t);
        }
    }
    // With the default rounding mode, nearbyint takes halves to the even number: 2500 gives 2 and
    // 3500 gives 4.
    if (inLeva && !Rezult.empty())
        Rezult[0] = Text(std::nearbyint(NumberOr(Rezult[0], 0) / 1000));
}

} // namespace designer
