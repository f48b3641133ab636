// The program's message box with some buttons under captions of their own: each keeps its name
// and answer, the row of buttons as wide as the longest caption needs.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/MessageDialog.h"

namespace ui {

struct MsgDlgCaption {
    MsgDlgBtn Button;
    std::string Caption;
};

// As CreateMessageDialog, the buttons of captions under their own texts.
Owned<MessageForm> CreateCaptionedMessageDialog(const std::string& msg, const std::string& caption,
                                                MsgDlgType type, MsgDlgButtons buttons,
                                                const std::vector<MsgDlgCaption>& captions);

} // namespace ui
