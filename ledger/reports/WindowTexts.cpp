// The ledger windows' message box and amount text.
#include "ledger/reports/WindowTexts.h"

#include "common/ClientSession.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"

namespace ledger {

// Shows the ledger windows' messages under the application's title and turns amounts into text,
// with a fixed fallback so that a mask that raises a standard exception still yields text.
void ProgramBox(const std::string& text, ui::MsgDlgType type) {
    ui::ShowMessageDialog(text, type, ui::App().Title(), {ui::mbOK});
}

std::string SessionAmountText(core::Currency v) {
    try {
        return core::FormatFloat(common::CurrentSession().AmountMask, v);
    } catch (const std::exception&) {
        return "0.00";
    }
}

} // namespace ledger
