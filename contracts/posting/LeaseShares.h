// The shares of a plot's area and rent: the share list of a lease contract's plot ("1:60,2:40",
// heir and percentage) and the split of a value into parts that add up to it exactly.
#pragma once
#include <string>
#include <vector>

namespace contracts {

struct HeirShare {
    std::string Heir;
    double Percent = 0;
};

// The entries of a share list in their order; an entry that does not read is skipped.
std::vector<HeirShare> ParseShareList(const std::string& list);
// "1:60,2:40".
std::string FormatShareList(const std::vector<HeirShare>& shares);

// Total split by the weights in whole units of `decimals` decimals: every part is rounded down
// and the units left go to the largest remainders (the earlier part first on a tie), so the
// parts add up to the total rounded to those decimals. No weight, or weights summing to 0:
// every part 0.
std::vector<double> SplitByLargestRemainder(double total, const std::vector<double>& weights,
                                            int decimals);

} // namespace contracts
