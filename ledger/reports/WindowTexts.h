// What the ledger's windows show the same way: the program's message box (the application's
// caption, only OK) and an amount in the session's amount mask.
#pragma once
#include <string>

#include "platform/core/Currency.h"
#include "platform/ui/MessageDialog.h"

namespace ledger {

void ProgramBox(const std::string& text, ui::MsgDlgType type);
// "0.00" when the mask cannot format it.
std::string SessionAmountText(core::Currency v);

} // namespace ledger
