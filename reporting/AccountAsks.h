// The asking operations of an account, of an account with its analytic values, of an account
// from a list and of an analytic level number. Plain variants return true on "ОК"; step variants
// the modal result.
#pragma once
#include <string>

#include "platform/core/DateTime.h"
#include "reporting/AccountItemPick.h"

namespace reporting {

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
// The account dialog of a document's posting context: as above without a date, the analytic
// fields starting (with UseCurrent) from An, the context's own levels.
bool AskPostingContextAccount(const std::string& Label, std::string& Account, Analytics& An,
                              int& Levels, bool UseCurrent, bool AllowEdit);
// As above, but a non-empty preset account is always fixed.
int AskAccountAnalyticsExStep(const std::string& Label, std::string& Account, Analytics& An,
                              int& Levels, bool ApplyPresets, bool AllowBack, core::DateTime Date,
                              bool AllowEdit, bool NoDefaults);
// Accounts: the ","-separated accounts offered; written back as the chosen one.
bool AskAccountFromList(const std::string& Label, std::string& Accounts, Analytics& An, int& Levels,
                        bool UseDefaults, const std::string& Preset);
// The level is written back whatever button ended the dialog.
bool AskAnalyticLevel(int& Level);

} // namespace reporting
