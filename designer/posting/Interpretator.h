// The evaluation of a checked formula's postfix form against the values of a report's operands.
#pragma once
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace designer {

// One operand of a report with its values in leva and in thousands (texts; empty when nothing
// was computed).
struct ValueRow {
    std::string Str, Vid, Stoinost, HStoinost;
    int NivoSM = 0;
};

// The values of a report's operands, found by their text without regard to letter case.
class ValuesTable {
public:
    // Adds a row or replaces the row of the same text.
    void Set(ValueRow row);
    const ValueRow* Find(std::string_view str) const;
    std::size_t Count() const { return rows_.size(); }

private:
    std::vector<ValueRow> rows_;
    std::unordered_map<std::string, std::size_t> index_;
};

class Interpretator {
public:
    // Comparisons round both sides up to maskDecimals.
    Interpretator(const ValuesTable& tb, int maskDecimals);

    // Evaluates one postfix list; Rezult[0] is then its value. HilLv asks for thousands. A list
    // that leaves an operator without its operands throws core::Error.
    void Calc(const std::vector<std::string>& opz, bool HilLv);

    const ValuesTable& TB;
    std::string Mask;
    std::vector<std::string> Rezult;

private:
    std::string Lookup(std::string_view token, const char* missing, bool thousands) const;
    std::string Pop();
};

} // namespace designer
