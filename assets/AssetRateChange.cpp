// The change of an asset's depreciation rate.
#include "assets/AssetRateChange.h"

#include <algorithm>
#include <cmath>

#include "common/NumberHelpers.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace assets {

double RateOfYear(const std::vector<double>& lines, int godinaPV, int year) {
    if (lines.empty())
        return 0;
    const int index = std::max(0, year - godinaPV);
    return index < static_cast<int>(lines.size()) ? lines[index] : lines.back();
}

AssetRateYears RateYears(const std::vector<double>& lines, double srok, int godinaPV, int year) {
    AssetRateYears r;
    r.Years = std::max(0, static_cast<int>(std::lround(srok)) - 1);
    r.UsedYears = year - godinaPV;
    if (r.Years - r.UsedYears < 0) {
        r.RemainingYears = 0;
        r.LastYear = year;
    } else {
        r.RemainingYears = r.Years - r.UsedYears + 1;
        r.LastYear = godinaPV + r.Years;
    }
    double sum = 0;
    for (int y = godinaPV; y < year; ++y)
        sum += RateOfYear(lines, godinaPV, y);
    r.Depreciated = std::min(100.0, sum);
    r.Remaining = 100 - r.Depreciated;
    return r;
}

std::vector<std::string> RateListItems(const std::vector<double>& lines, int godinaPV,
                                       int lastYear) {
    std::vector<std::string> items;
    const core::FormatSettings dot;
    for (int y = godinaPV; y <= lastYear; ++y)
        items.push_back(std::to_string(y) + "-" +
                        core::FloatToStr(RateOfYear(lines, godinaPV, y), dot) + "%");
    return items;
}

std::vector<double> ApplyNewRate(const std::vector<double>& lines, double srok, int godinaPV,
                                 int year, double rate, int& years) {
    const AssetRateYears r = RateYears(lines, srok, godinaPV, year);
    years = r.Remaining <= 0 ? 1 : static_cast<int>(common::RoundUpToInt(r.Remaining / rate));
    const std::size_t from = static_cast<std::size_t>(std::max(0, year - godinaPV));
    std::vector<double> out = lines;
    // The years up to the change keep their rates (past the lines, the last one).
    while (out.size() < from)
        out.push_back(out.empty() ? 0 : out.back());
    out.resize(from);
    out.insert(out.end(), static_cast<std::size_t>(years), rate);
    return out;
}

std::optional<double> ReadNewRate(const std::string& text) {
    std::string typed = core::Trim(text);
    std::replace(typed.begin(), typed.end(), ',', '.');
    const auto rate = core::TryStrToFloat(typed, core::FormatSettings{});
    if (!rate || !std::isfinite(*rate) || *rate <= 0 || *rate > 100)
        return std::nullopt;
    return rate;
}

} // namespace assets
