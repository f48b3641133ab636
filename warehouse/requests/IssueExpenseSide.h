// The expense side of an issue request's line: the cost code's posting (KodRazPosting) carried
// from line to line, the expense path of the line and the path its expense is carried to, as the
// line dialogs and the whole-warehouse write-off resolve them through the posting context.
#pragma once
#include <array>
#include <string>

namespace warehouse {

// The cost code's posting: the account, levels 1 to 5 and the correspondent code (MSmetka).
using CostCodePosting = std::array<std::string, 7>;
inline constexpr std::size_t kCorrespondent = 6;

// Who resolves: the issue request's line dialog (the "6111ZDV" levels, the scheme "1" kept as
// it is, the customer's levels of 3021, the "613" rule), the whole-warehouse write-off (every
// scheme resolved, the "613" rule) or the two-measure dialog (neither branch nor rule).
enum class ExpenseRule { LineDialog, WriteOff, TwoMeasures };

struct ExpenseLine {
    std::string Material; // the line's code
    std::string Unit;     // the receiving unit
    std::string Customer; // the customer of 3021
    bool Samples = false; // 3021: the customer's levels
};

// The expense path (Smetka60, AN1_60 to AN5_60) and the carried path (Mej_smetka60).
struct ExpenseSide {
    std::array<std::string, 6> Path;
    std::string Carried;
};

// The expense side of the line from the cost code's posting kp and its scheme code; kp takes
// the resolved values, so that the next line starts from them. The posting context is the
// working area (left as the resolution leaves it).
ExpenseSide ResolveExpenseSide(CostCodePosting& kp, const std::string& variant,
                               const ExpenseLine& line, ExpenseRule rule);

// The cost code's posting when the code is chosen: its account and correspondent, level 1 the
// receiving unit (or, for a "6111ZDV" scheme, the scheme's second item with the unit at level
// 2, the account's levels asked where still empty); an empty scheme asks for the posting method.
// False when the user cancels a question.
bool CostCodePostingOf(const std::string& account, const std::string& variant,
                       const std::string& correspondent, const std::string& unit, bool zdvBranch,
                       CostCodePosting& kp);

} // namespace warehouse
