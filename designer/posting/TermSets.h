// The turnover and balance sets of account terms, read from both arrays of the ledger in one
// bound statement each and grouped in it. Amounts are summed exactly in stotinki.
#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DateTime.h"

namespace data {
class Session;
}

namespace designer {

// An account path split at "/": the account and up to five codes. "*" and an empty code are not
// requested; "x/" requests a single blank code.
struct TermPath {
    std::string Account;
    std::array<std::string, 5> Codes;
    std::array<bool, 5> Requested{};
};
TermPath SplitTermPath(std::string_view path);

// One grouped row: its key (the account, the requested codes, then the correspondent and its
// requested codes), amounts in stotinki and quantities.
struct SetRow {
    std::vector<std::string> Key;
    std::int64_t Dt = 0, Kt = 0;
    double QDt = 0, QKt = 0;
};
using TermSet = std::vector<SetRow>;

// Turnovers of the path (and of the correspondent when given) from `from` through `to`.
TermSet BuildTurnoverSet(data::Session& db, const TermPath& account, const TermPath* correspondent,
                         core::DateTime from, core::DateTime to, int belS);

// Balances at a date: the opening of its year plus the year's turnovers through the date (the
// opening alone on 1 January). Amount balances land in Dt/Kt, quantity balances in QDt/QKt.
TermSet BuildAccountBalanceSet(data::Session& db, const std::string& account, core::DateTime date,
                               int belS);
TermSet BuildAccountQtyBalanceSet(data::Session& db, const std::string& account,
                                  core::DateTime date);
TermSet BuildAnalyticBalanceSet(data::Session& db, const TermPath& path, core::DateTime date,
                                int belS);
TermSet BuildAnalyticQtyBalanceSet(data::Session& db, const TermPath& path, core::DateTime date);
TermSet BuildCorrespondenceBalanceSet(data::Session& db, const std::string& account,
                                      const std::string& correspondent, core::DateTime date,
                                      int belS);

// The sets built during one calculation, by builder, paths and dates.
class TermSetCache {
public:
    const TermSet* Find(const std::string& key) const;
    const TermSet& Keep(const std::string& key, TermSet set);
    std::size_t Size() const { return sets_.size(); }

private:
    std::map<std::string, TermSet> sets_;
};

} // namespace designer
