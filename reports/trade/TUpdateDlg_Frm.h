// The two-button message window: a caption, an information text and the cancel and OK buttons
// whose captions and enabled states the caller chooses, optionally resized.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace trade {

class TUpdateDlg_Frm : public ui::Form {
public:
    explicit TUpdateDlg_Frm(ui::Component* owner);

    ui::Memo Info{this, "Info"};
    ui::Label Label1{this, "Label1"};
    ui::Button CancelBtn{this, "CancelBtn"};
    ui::Button OKBtn{this, "OKBtn"};
};

// Buttons: "" or the cancel and the OK button's captions separated by ","; Width and Height above
// 0 resize the window (the buttons centred at Width div 2, their tops at Height - 70, the text
// Height - 110 high). True only when the window was closed with OK.
bool ShowUpdateDlg(const std::string& Caption, const std::string& Info, const std::string& Buttons,
                   bool CancelEnabled, bool OKEnabled, int Width, int Height);

} // namespace trade
