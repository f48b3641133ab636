// The breakdown of a report cell's formula: the formula with each operand replaced by its value,
// and a row per operand, masked account terms expanded over the chart.
#pragma once
#include <string>
#include <vector>

#include "designer/posting/Interpretator.h"
#include "platform/core/DateTime.h"

namespace designer {

struct FormulaInfoRow {
    std::string Operand; // the operand as written in the formula
    std::string Term;    // the operand, or one term it expands to
    std::string Name;    // the account's name from the chart
    std::string Value;
};

struct FormulaInfo {
    std::string Rezult; // the formula with every operand replaced by its value
    std::vector<FormulaInfoRow> Rows;
    bool Expanded = false; // some masked term was expanded
};

// Operands take their value from the values table ("0" for none or an empty one); an account
// term with "%" or "_" adds one row per term of the chart matching it, valued for the period.
// Throws core::Error when the server cannot expand a term.
FormulaInfo DescribeFormula(const std::string& formula, const ValuesTable& values,
                            core::DateTime dataB, core::DateTime dataE);

} // namespace designer
