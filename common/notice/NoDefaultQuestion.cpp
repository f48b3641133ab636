// The confirmation with No as its default button.
#include "common/notice/NoDefaultQuestion.h"

#include "platform/ui/MessageDialog.h"

namespace common {

// Builds the message dialog first, so that both the default mark and the focus can be moved to the
// button named "No" before it is shown.
bool ConfirmDefaultNo(const std::string& msg, const std::string& caption) {
    ui::Owned<ui::MessageForm> box =
        ui::CreateMessageDialog(msg, caption, ui::mtConfirmation, {ui::mbYes, ui::mbNo});
    for (ui::Button* b : box->Buttons()) {
        b->SetDefault(b->Name() == "No");
        if (b->Name() == "No")
            box->SetActiveControl(b);
    }
    // Any result other than Yes counts as No.
    return box->ShowModal() == ui::mrYes;
}

} // namespace common
