// The message boxes of the bank windows.
#include "bank/BankMessages.h"

#include "platform/ui/MessageDialog.h"

namespace bank {

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, kBankCaption, {ui::mbOK});
}

void Fail(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtError, kBankCaption, {ui::mbOK});
}

} // namespace bank
