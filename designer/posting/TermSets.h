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

// The six kinds of set.
enum class SetKind {
    Turnover,              // turnovers of the path (and of the correspondent) from From through To
    AccountBalance,        // balances at To of the account of the path
    AccountQtyBalance,     // quantity balances at To of the account of the path
    AnalyticBalance,       // balances at To of the path with its codes
    AnalyticQtyBalance,    // quantity balances at To of the path with its codes
    CorrespondenceBalance, // balances at To of the account against the correspondent's account
};

// What one set reads. A balance at a date is the opening of its year plus the year's turnovers
// through the date (the opening alone on 1 January). Amount balances land in Dt/Kt, quantity
// balances in QDt/QKt.
struct SetRequest {
    SetKind Kind = SetKind::Turnover;
    TermPath Path;
    bool WithCorrespondent = false;
    TermPath Correspondent;
    core::DateTime From, To; // a turnover's period; To alone is a balance's date
    int BelS = 0;
};

TermSet BuildSet(data::Session& db, const SetRequest& request);

// The sets of the request for each of the accounts in place of its path's account, read in one
// grouped pass: through the account index when the accounts hold few of a table's lines, else in
// one pass over the table. The accounts are exact (no pattern); the sets come in their order, each
// as BuildSet gives it for its account.
std::vector<TermSet> BuildSets(data::Session& db, const SetRequest& request,
                               const std::vector<std::string>& accounts);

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
