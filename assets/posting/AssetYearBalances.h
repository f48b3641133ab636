// The balances of the fixed-asset accounts of one year, read in one grouped statement over both
// posting arrays: per path (account and its first three levels) the opening and the twelve
// months, as net turnovers (debit minus credit) or as credit turnovers. The reports take an
// asset's value, depreciation and reserve from them by its full keys; the register's report
// settings are read beside them.
#pragma once
#include <array>
#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace data {
class Session;
}

namespace assets {

class AssetYearBalances {
public:
    using Path = std::tuple<std::string, std::string, std::string, std::string>;
    using Months = std::array<double, 13>; // 0 the opening, 1..12 the months

    enum class Turnover { Net, Credit };

    // The accounts beginning with 2 or, when accounts are given, those accounts (bound).
    AssetYearBalances(data::Session& db, int year, Turnover kind = Turnover::Net,
                      const std::vector<std::string>& accounts = {});

    bool Empty() const { return rows_.empty(); }

    // Whether a path begins with the levels (depth 2: account and level 1; 3 and 4 add levels 2
    // and 3).
    bool Has(int depth, const std::string& s, const std::string& a1, const std::string& a2 = {},
             const std::string& a3 = {}) const;
    // The balance through month m (0: the opening) of the paths that begin with the levels.
    double Through(int m, int depth, const std::string& s, const std::string& a1,
                   const std::string& a2 = {}, const std::string& a3 = {}) const;
    // The turnover of the months 1..12 of the paths.
    double YearTurnover(int depth, const std::string& s, const std::string& a1,
                        const std::string& a2 = {}) const;
    // Levels 2 and 3 of the last path under (account, level 1) with a balance through month m.
    bool Location(int m, const std::string& s, const std::string& a1, std::string& unit,
                  std::string& person) const;

    // Every path that begins with the levels, in key order.
    template <class F>
    void Each(int depth, const std::string& s, const std::string& a1, const std::string& a2,
              const std::string& a3, F f) const {
        for (auto it = rows_.lower_bound({s, a1, depth >= 3 ? a2 : "", depth >= 4 ? a3 : ""});
             it != rows_.end(); ++it) {
            const Path& p = it->first;
            if (std::get<0>(p) != s || std::get<1>(p) != a1 ||
                (depth >= 3 && std::get<2>(p) != a2) || (depth >= 4 && std::get<3>(p) != a3))
                break;
            f(p, it->second);
        }
    }

    static double Sum(const Months& v, int m);

private:
    std::map<Path, Months> rows_;
};

// A setting of DBSys.ASYS: true when it reads "TRUE" or "1"; its text trimmed into text.
bool AssetReportSetting(data::Session& db, int vid, int sub, int nomer, int kind,
                        std::string* text);

} // namespace assets
