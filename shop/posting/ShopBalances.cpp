// The shop's account balances read from the stored turnovers.
#include "shop/posting/ShopBalances.h"

#include <cmath>

#include "ledger/posting/AccountBalances.h"
#include "platform/core/Text.h"

namespace shop {

namespace {

// Reads one account's value and quantity at the given levels. Both results are set to 0 first, so
// an account that is not set returns zeros without a query.
void Read(data::Session& db, const std::string& account, int year, int month,
          const ShopLevels& levels, double& value, double& qty) {
    value = qty = 0;
    if (account.empty())
        return;
    const ledger::AccountLevels path{account,   levels[0], levels[1],
                                     levels[2], levels[3], levels[4]};
    // The two calls differ only in the last argument: false reads the value, true the quantity.
    value = ledger::BalanceToMonth(db, path, year, month, false);
    qty = ledger::BalanceToMonth(db, path, year, month, true);
}

} // namespace

// Reads the three accounts at the same levels, which lets a caller divide a value by a quantity of
// the same material. The shop account keeps its sign, so a negative balance stays visible there.
ShopBalanceFigures ReadShopBalances(data::Session& db, const ShopAccounts& accounts, int year,
                                    int month, const ShopLevels& levels) {
    ShopBalanceFigures f;
    Read(db, accounts.MagSmetka, year, month, levels, f.ShopValue, f.ShopQty);
    Read(db, accounts.NadcSmetka, year, month, levels, f.MarkupValue, f.MarkupQty);
    Read(db, accounts.DDSSmetka, year, month, levels, f.VatValue, f.VatQty);
    for (double* v : {&f.MarkupValue, &f.MarkupQty, &f.VatValue, &f.VatQty})
        *v = std::fabs(*v);
    return f;
}

// Puts a tab before each level but the first, so layout 1 with shop 5 and material 100 becomes
// "5", "100", "0", "0", "0" with four tabs between. SplitShopLevels reads it back.
std::string JoinShopLevels(const ShopLevels& levels) {
    std::string text;
    for (std::size_t i = 0; i < levels.size(); ++i)
        text += (i ? "\t" : "") + levels[i];
    return text;
}

ShopLevels SplitShopLevels(const std::string& text) {
    ShopLevels levels{"0", "0", "0", "0", "0"};
    const auto parts = core::Split(text, '\t');
    // Stops at the shorter of the two lists: levels missing from the text keep their "0", and
    // parts after the fifth are ignored.
    for (std::size_t i = 0; i < parts.size() && i < levels.size(); ++i)
        levels[i] = core::Trim(parts[i]);
    return levels;
}

} // namespace shop
