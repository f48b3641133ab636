// A change of an asset's accounting depreciation rate from a year on: what of the asset is
// depreciated before that year, and the rate lines that spread the rest at the new rate.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace assets {

constexpr const char* kBadRate = "Невалиден процент!";

struct AssetRateYears {
    int Years = 0;          // Srok - 1, at least 0
    int UsedYears = 0;      // the year less the year of putting into service
    int RemainingYears = 0; // 0 once the lines are used up
    int LastYear = 0;       // the last year the rate list shows
    double Depreciated = 0; // the rates of the years before, at most 100
    double Remaining = 100;
};

// The rate of a calendar year: its line, or the last line past the lines; 0 without lines.
double RateOfYear(const std::vector<double>& lines, int godinaPV, int year);
AssetRateYears RateYears(const std::vector<double>& lines, double srok, int godinaPV, int year);
// "2021-25%" for each year from the year of putting into service to the last year shown.
std::vector<std::string> RateListItems(const std::vector<double>& lines, int godinaPV,
                                       int lastYear);
// The lines with the rate from the year on: the years before keep theirs, and the part not yet
// depreciated takes as many years of the rate as it needs (one when nothing is left); years
// receives their number.
std::vector<double> ApplyNewRate(const std::vector<double>& lines, double srok, int godinaPV,
                                 int year, double rate, int& years);
// A typed rate: a number above 0 and at most 100.
std::optional<double> ReadNewRate(const std::string& text);

} // namespace assets
