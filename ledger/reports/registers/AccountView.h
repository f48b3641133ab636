// The account view (3/308/890): the choice between an account (with an analytic path) and an
// account with a correspondent account, their wizards, and the window built from the turnovers
// the server reads on both roads.
#pragma once
#include <array>
#include <string>

namespace ledger {

class TPogledForm;

// AskViewChoice, then the wizard of the choice; leaving the choice does nothing.
void ShowAccountView();
void AccountViewByAnalytics();
void AccountViewByCorrAccount();

// The window for the year, the month (1..12) and the account: with a correspondent account
// the turnovers between the two, else with a level-1 code the analytic path (and quantities for
// a quantity account), else the whole account. Without an account "Не е зададена сметка!" and
// no window (nullptr). The window is shown, not modal, owned by the main window.
TPogledForm* BuildAccountView(int Year, int Month, const std::string& Account,
                              const std::string& CorrAccount, const std::array<std::string, 5>& An);

// The account's name (MS_Text), empty when the chart does not hold it.
std::string AccountNameLocal(const std::string& Account);
// MS_KolYN of the account read as a flag; false for a missing account or a text that is no flag.
bool IsQuantityAccount(const std::string& Account);

} // namespace ledger
