// The account view's figures and path.
#include "ledger/reports/registers/AccountViewFigures.h"

#include <algorithm>

#include "platform/core/Text.h"

namespace ledger {

// Debits and credits of a turnover block, with the opening at index 0 and the months at 1 to 12,
// become the figures of the view, and an account with its codes becomes a path.
double SumMonths(const TurnoverBlock& Block, int Month, int Side) {
    double s = 0;
    for (int m = 1; m <= std::min(Month, 12); ++m)
        s += Side == 0 ? Block.Debit(m) : Block.Credit(m);
    return s;
}

AccountViewFigures ComputeAccountViewFigures(const TurnoverBlock& Block, int Month) {
    const int month = std::clamp(Month, 1, 12);
    AccountViewFigures f;
    f.Opening = NetBalancePair({Block.Debit(0), Block.Credit(0)});
    f.Year = {SumMonths(Block, month, 0), SumMonths(Block, month, 1)};
    f.Month = {Block.Debit(month), Block.Credit(month)};
    // With an opening of 100 debit and turnovers of 30 debit and 150 credit, the sides are 130 and
    // 150, netted to 20 credit.
    f.Now = NetBalancePair({f.Year.Dt + f.Opening.Dt, f.Year.Kt + f.Opening.Kt});
    for (int m = 1; m <= month; ++m)
        f.Months.push_back({Block.Debit(m), Block.Credit(m)});
    return f;
}

std::string AccountViewPath(const std::string& Account, const std::array<std::string, 5>& An) {
    std::size_t last = 0;
    for (std::size_t i = 0; i < An.size(); ++i)
        if (!core::Trim(An[i]).empty())
            last = i + 1;
    std::string path = Account;
    for (std::size_t i = 0; i < last; ++i) {
        const std::string code = core::Trim(An[i]);
        path += "/" + (code.empty() ? std::string("*") : code);
    }
    return path;
}

} // namespace ledger
