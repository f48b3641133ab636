// The unit rule of statement formulas: an account marked by the unit marker replaced by the
// unit's own account, a marker after "/" by the unit's code. Shared by the workstation and the
// server, each with its own lookup of SmPoZvena.
#pragma once
#include <functional>
#include <string>

namespace ledger {

// The unit's account of an item head ("" when there is none).
using DepartmentAccountLookup = std::function<std::string(const std::string& head)>;

// The formula with each item head marked by Marker replaced by its lookup (removed with the
// marker when the lookup gives "") and a Marker directly after "/" replaced by Unit.
inline std::string ApplyDepartmentRule(const std::string& Formula, const std::string& Marker,
                                       const std::string& Unit,
                                       const DepartmentAccountLookup& lookup) {
    std::string f = Formula;
    if (!Marker.empty()) {
        std::size_t count = 0;
        for (auto p = Formula.find(Marker); p != std::string::npos;
             p = Formula.find(Marker, p + Marker.size()))
            ++count;
        for (std::size_t i = 0; i < count; ++i) {
            const auto pos = f.find(Marker);
            if (pos == std::string::npos)
                break;
            if (pos > 0 && f[pos - 1] == '/') {
                f[pos] = '`';
                continue;
            }
            const auto comma = f.rfind(',', pos == 0 ? 0 : pos - 1);
            const std::size_t start = (comma == std::string::npos || pos == 0) ? 0 : comma + 1;
            f = f.substr(0, start) + lookup(f.substr(start, pos - start)) +
                f.substr(pos + Marker.size());
        }
    }
    std::string out;
    for (char c : f) {
        if (c == '`')
            out += Unit;
        else
            out += c;
    }
    return out;
}

} // namespace ledger
