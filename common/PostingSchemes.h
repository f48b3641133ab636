// The posting-scheme resolver: turns a scheme code of the posting variants into the account
// path of a document line from the posting context, with the account dialog where a code asks
// for it.
#pragma once
#include <functional>
#include <string>

#include "ledger/posting/Turnovers.h"

namespace common {

// The account dialog (the program registers it): Title, the account and five levels to show and
// edit (written back on OK), the number of levels of the account, UseCurrent, AllowEmpty.
// False when cancelled.
using AccountDialogFn = std::function<bool(const std::string& Title, ledger::AccountParts& Parts,
                                           int Levels, bool UseCurrent, bool AllowEmpty)>;
void SetPostingAccountDialog(AccountDialogFn dialog);
// The registered account dialog; empty while none is registered.
const AccountDialogFn& PostingAccountDialog();

// Resolves Code against the posting context (changing it); an unknown code shows
// "Незаложен вариант за осчетоводяване: <Code>" and gives "".
void ResolvePostingScheme(const std::string& Code, std::string& Res);
// Res: the path of the context after the dialog (or without it, when the account has no
// levels or every level it needs is filled); "" when the dialog is cancelled.
void AskPostingAccount(const std::string& Title, bool UseCurrent, bool CheckFilled,
                       std::string& Res);
void AskPostingMethod(bool UseCurrent, std::string& Res);
// The posting-method dialog of a document's line: always shown, started from the context's
// account and levels (what the line holds), each one editable; Side (which warehouse of a
// transfer it asks for), when given, follows the title.
void AskLinePostingMethod(const std::string& Side, std::string& Res);
// Field Ms_levels of the account in the chart; -1 when missing or empty.
int AccountLevelCount(const std::string& Acc);
// The context's account becomes the unit's account of SmPoZvena when there is one.
void ApplyUnitAccount();

} // namespace common
