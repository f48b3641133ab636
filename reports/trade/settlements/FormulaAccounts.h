// The accounts of a row of the formula table (ForFakt) as the workstation reads them, and their
// list as bound values of a statement.
#pragma once
#include <string>
#include <vector>

#include "common/ServerAccess.h"

namespace trade {

// The account of each item of formula `number` (one bound read); none when the row is missing.
std::vector<std::string> FormulaAccounts(int number);

// "(:p0, :p1, ...)" with each account added to values under its name.
std::string BoundInList(const std::string& prefix, const std::vector<std::string>& accounts,
                        common::SqlValues& values);

} // namespace trade
