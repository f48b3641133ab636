// The modal message window of the coded messages: one label.
#pragma once
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace app {

class TFormMess : public ui::Form {
public:
    explicit TFormMess(ui::Component* owner);

    ui::Label MessL{this, "MessL"};
    ui::Button OKBtn{this, "OKBtn"};
};

// The text numbered Code in the login's language, a blank and Extra, in the window shown
// modally.
void ShowCodedError(int Code, const std::string& Extra);

} // namespace app
