// The open-item and stock pick (F9) of an analytic field of an account: open items through the
// ledger's hooks, the stock of a material account through the stock lookup.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace reporting {

using Analytics = std::array<std::string, 5>;

// Whether F9 in an analytic field picks open items or stock (setting 4/802/880/802).
bool OpenItemsOn();

// The open items of an account belong to the ledger; it installs them. IsOpenItemAccount: the
// account keeps open items at the level; PickOpenItem: the items of the account up to the given
// levels at the date, loaded and offered; the chosen key ("" when none was chosen), nothing when
// no items loaded.
struct OpenItemHooks {
    std::function<bool(const std::string& account, int level)> IsOpenItemAccount;
    std::function<std::optional<std::string>(const std::string& account, const Analytics& levels,
                                             core::DateTime date, int level)>
        PickOpenItem;
};
void SetOpenItemHooks(OpenItemHooks hooks);

// What F9 in analytic field `level` chose: the field to fill (0: none) and the key.
struct AccountItemChoice {
    int Target = 0;
    std::string Key;
};
AccountItemChoice PickAccountItem(const std::string& account, const Analytics& levels,
                                  core::DateTime date, int level, const std::string& zip1,
                                  const std::string& zip2);

} // namespace reporting
