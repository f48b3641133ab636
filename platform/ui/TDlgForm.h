// The Yes/No question window and AskYesNo.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace ui {

// Caption "PELVA '98", centred on the screen: the centred, word-wrapped question TextL and the
// buttons YesBtn "Да" (6, default) and NoBtn "Не" (7).
class TDlgForm : public Form {
public:
    explicit TDlgForm(Component* owner);

    // The question in TextL, the window as tall as its lines need.
    void SetQuestion(const std::string& text);

    Label TextL{this, "TextL"};
    Button YesBtn{this, "YesBtn"};
    Button NoBtn{this, "NoBtn"};
};

// Asks the question modally and returns the modal result (mrYes, mrNo, or mrCancel when the
// window is closed otherwise); the window is freed.
int AskYesNo(const std::string& text);

} // namespace ui
