// The arithmetic formulas of budget sections: rows named by their designation combined with
// "+", "-", "*", "/" and parentheses, each operand and the result rounded to the amount decimals.
#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Error.h"

namespace data {
class DataSet;
}

namespace bank {

// A formula that cannot be computed: a division by zero, a formula ending with an operator, a
// ")" without its "(".
class BujFormulaError : public core::Error {
public:
    using core::Error::Error;
};

// The value of the row with this designation; nullopt when there is none (the operand is 0).
using BujOperandLookup = std::function<std::optional<double>(const std::string& ozn)>;

// The value of Formula, rounded up to AmountDecimals; each operand's value is rounded to the
// same decimals first. Empty formulas and operands that no row carries give 0. Throws
// BujFormulaError.
double EvalBujFormula(std::string_view Formula, const BujOperandLookup& Lookup, int AmountDecimals);

// The same over a table of rows: KeyFields "God;OZN" finds a row by KeyYear and the designation,
// "OZN" by the designation alone (the first match of any year); ValueField names the value.
double EvalBujFormula(std::string_view Formula, data::DataSet& Table, const std::string& KeyFields,
                      const std::string& KeyYear, const std::string& ValueField,
                      int AmountDecimals);

// A and B read as amounts and combined by "*", "+", "-" or "/"; any other operator gives 0.
// Throws BujFormulaError on a division by zero.
double BujFormulaOp(std::string_view A, char Op, std::string_view B);

// The designations a formula names, in order (without repeats).
std::vector<std::string> BujFormulaOperands(std::string_view Formula);

} // namespace bank
