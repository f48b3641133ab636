// The accounting depreciation rates of an asset as DA_Amortiz.Danni keeps them: one rate in
// percent per calendar year, the year of putting into service first, "@@" between the lines.
// Every reader and writer of Danni goes through these two functions.
#pragma once
#include <string>
#include <vector>

namespace assets {

// The rates of the asset's Danni; blank lines at the end are dropped. An unreadable line throws
// core::Error naming the asset and the line.
std::vector<double> AssetRateLines(const std::string& invN, const std::string& danni);
// The rates joined with "@@", each as the plain number text ("25", "12.5").
std::string JoinAssetRateLines(const std::vector<double>& rates);

// The method code whose Danni holds the declining-balance data instead of rates.
constexpr int kDecliningBalanceMethod = 2;
constexpr const char* kDecliningBalanceRefusal =
    "Методът на амортизация на актива не позволява промяна на нормата.";

} // namespace assets
