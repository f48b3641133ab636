// The share list of a plot and the largest-remainder split.
#include "contracts/posting/LeaseShares.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "platform/core/DotFormat.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace contracts {

std::vector<HeirShare> ParseShareList(const std::string& list) {
    std::vector<HeirShare> out;
    for (const std::string& entry : core::Split(list, ',')) {
        const auto colon = entry.find(':');
        if (colon == std::string::npos)
            continue;
        HeirShare s;
        s.Heir = core::Trim(entry.substr(0, colon));
        const auto percent =
            core::TryStrToFloat(core::StringReplace(core::Trim(entry.substr(colon + 1)), ",", "."),
                                core::DotFormatSettings());
        if (s.Heir.empty() || !percent)
            continue;
        s.Percent = *percent;
        out.push_back(std::move(s));
    }
    return out;
}

std::string FormatShareList(const std::vector<HeirShare>& shares) {
    std::string out;
    for (const HeirShare& s : shares) {
        if (!out.empty())
            out += ',';
        out += s.Heir + ":" + core::DotFloatToStr(s.Percent);
    }
    return out;
}

std::vector<double> SplitByLargestRemainder(double total, const std::vector<double>& weights,
                                            int decimals) {
    std::vector<double> parts(weights.size(), 0.0);
    const double weightSum = std::accumulate(weights.begin(), weights.end(), 0.0);
    if (weights.empty() || weightSum == 0)
        return parts;
    const double scale = std::pow(10.0, decimals);
    const std::int64_t units = std::llround(std::fabs(total) * scale);
    const double sign = total < 0 ? -1.0 : 1.0;
    std::vector<std::int64_t> whole(weights.size());
    std::vector<double> rest(weights.size());
    std::int64_t given = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        const double exact = static_cast<double>(units) * weights[i] / weightSum;
        // A hair above the exact value keeps 333.3333 from reading as 333.33329.
        whole[i] = static_cast<std::int64_t>(std::floor(exact + 1e-9));
        rest[i] = exact - static_cast<double>(whole[i]);
        given += whole[i];
    }
    std::vector<std::size_t> order(weights.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return rest[a] > rest[b] + 1e-9; });
    for (std::size_t k = 0; given < units && k < order.size(); ++k, ++given)
        ++whole[order[k]];
    for (std::size_t i = 0; i < weights.size(); ++i)
        parts[i] = sign * static_cast<double>(whole[i]) / scale;
    return parts;
}

} // namespace contracts
