// The asking operations of an account, of an account with its analytic values, of an account
// from a list and of an analytic level number; and the open-item and stock pick (F9) of an
// analytic field. Plain variants return true on "ОК"; step variants the modal result.
#pragma once
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace reporting {

using Analytics = std::array<std::string, 5>;

bool AskAccount(const std::string& Label, std::string& Account);
int AskAccountStep(const std::string& Label, std::string& Account, bool AllowBack);
bool AskAccountAnalytics(const std::string& Label, std::string& Account, Analytics& An,
                         int& Levels);
int AskAccountAnalyticsStep(const std::string& Label, std::string& Account, Analytics& An,
                            int& Levels, bool AllowBack, core::DateTime Date);
// With ApplyPresets a non-empty account is fixed (unless AllowEdit) and, unless NoDefaults, the
// analytic fields start from the current account selection, fixed unless AllowEdit.
bool AskAccountAnalyticsEx(const std::string& Label, std::string& Account, Analytics& An,
                           int& Levels, bool ApplyPresets, core::DateTime Date, bool AllowEdit,
                           bool NoDefaults);
// As above, but a non-empty preset account is always fixed.
int AskAccountAnalyticsExStep(const std::string& Label, std::string& Account, Analytics& An,
                              int& Levels, bool ApplyPresets, bool AllowBack, core::DateTime Date,
                              bool AllowEdit, bool NoDefaults);
// Accounts: the ","-separated accounts offered; written back as the chosen one.
bool AskAccountFromList(const std::string& Label, std::string& Accounts, Analytics& An, int& Levels,
                        bool UseDefaults, const std::string& Preset);
// The level is written back whatever button ended the dialog.
bool AskAnalyticLevel(int& Level);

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
