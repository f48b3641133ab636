// The expense side of the issue requests' lines, resolved through the posting context.
#include "warehouse/requests/IssueExpenseSide.h"

#include "common/ClientSession.h"
#include "common/PostingSchemes.h"
#include "common/Tokens.h"
#include "documents/LineEntry.h"
#include "documents/PostingVariants.h"

namespace warehouse {

namespace {

// Matched as a prefix, since the scheme code may go on with comma-separated items that
// CostCodePostingOf reads.
constexpr const char* kZdvScheme = "6111ZDV";

bool UnitScheme(const std::string& variant) {
    return variant == "61110Z" || variant == "61110ZM";
}

// Fills levels 0 to 5 of kp and leaves the correspondent at index 6 as it was, which
// ResolveExpenseSide still needs afterwards.
void TakeContext(CostCodePosting& kp) {
    const auto& p = common::CurrentPostingContext();
    kp[0] = p.Acc;
    kp[1] = p.An1;
    kp[2] = p.An2;
    kp[3] = p.An3;
    kp[4] = p.An4;
    kp[5] = p.An5;
}

} // namespace

ExpenseSide ResolveExpenseSide(CostCodePosting& kp, const std::string& variant,
                               const ExpenseLine& line, ExpenseRule rule) {
    auto& p = common::CurrentPostingContext();
    // The context is shared working state, so the account and all five levels are set or cleared
    // here; a level left over from the previous line would otherwise enter this line's path.
    p.Acc = kp[0];
    p.An1 = kp[1];
    if (rule == ExpenseRule::LineDialog && variant.starts_with(kZdvScheme)) {
        p.An2 = kp[2];
        p.An3 = kp[3];
        p.An4 = line.Material;
        p.An5.clear();
    } else {
        p.An2 = line.Material;
        p.An3.clear();
        p.An4.clear();
        p.An5.clear();
    }
    // Must follow the copy of kp[1] above, which it replaces with the receiving unit.
    if (UnitScheme(variant))
        p.An1 = line.Unit;
    // With an empty scheme kp is not rewritten and the path takes the levels it came in with.
    // Scheme "1" in the line dialog skips the resolution but still takes the context, so the
    // article reaches level 2 of kp.
    if (!variant.empty()) {
        if (!(rule == ExpenseRule::LineDialog && variant == "1")) {
            std::string res;
            documents::line_entry::ResolveScheme(variant, res);
        }
        TakeContext(kp);
    }
    ExpenseSide side;
    side.Path[0] = kp[0];
    if (rule == ExpenseRule::LineDialog && line.Samples) {
        side.Path = {kp[0], line.Customer, line.Material, "0", "0", "0"};
    } else {
        for (std::size_t i = 1; i <= 5; ++i)
            side.Path[i] = kp[i];
    }
    // The context of the correspondent account: the cost code's levels with the article at
    // level 3 for a "613" correspondent, else the unit and the article.
    std::string correspondentVariant;
    if (rule != ExpenseRule::TwoMeasures)
        documents::GetPostingVariant(kp[kCorrespondent], correspondentVariant);
    if (correspondentVariant == "613") {
        // Level 2 moves to level 3 before it is overwritten two lines below; the other order would
        // lose it.
        p.An3 = p.An2;
        p.An1 = kp[1];
        p.An2 = kp[2];
        p.An4 = kp[4];
        p.An5 = kp[5];
    } else {
        p.An1 = line.Unit;
        p.An2 = line.Material;
        p.An3.clear();
        p.An4.clear();
        p.An5.clear();
    }
    documents::ResolvePostingVariant(kp[kCorrespondent], side.Carried);
    return side;
}

// kp is written after the last question, so a cancelled one leaves the caller's posting as it was,
// although the posting context has already changed.
bool CostCodePostingOf(const std::string& account, const std::string& variant,
                       const std::string& correspondent, const std::string& unit, bool zdvBranch,
                       CostCodePosting& kp) {
    auto& p = common::CurrentPostingContext();
    p.Acc = account;
    if (zdvBranch && variant.starts_with(kZdvScheme)) {
        // With "6111ZDV,12" level 1 becomes "12"; without a comma it is empty.
        p.An1 = common::TokenCount(variant, U',') > 1 ? common::Qstr(variant, 1, U',') : "";
        p.An2 = unit;
        p.An4 = std::string(1, '0');
        std::string res;
        common::AskPostingAccount("Сметка:", true, true, res);
        if (res.empty())
            return false;
    } else {
        p.An1 = unit;
        p.An2.clear();
        p.An3.clear();
        p.An4.clear();
        p.An5.clear();
    }
    if (variant.empty()) {
        std::string res;
        documents::line_entry::AskMethod(res);
        if (res.empty())
            return false;
    }
    TakeContext(kp);
    kp[kCorrespondent] = correspondent;
    return true;
}

} // namespace warehouse
