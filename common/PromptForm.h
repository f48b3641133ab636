// The look and protocol the small prompts share: caption "PELVA '98", dialog border, placed at
// top 111 and left 11, and the buttons "ОК" (default), "Изход" (2) and "Назад" (4), the last
// two answering Esc. The report steps chain such prompts and go back a step on 4.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace common {

class PromptForm : public ui::Form {
public:
    PromptForm(ui::Component* owner, std::string name);

    ui::Button OkBtn{this, "OkBtn"};
    ui::Button ExitBtn{this, "ExitBtn"};
    ui::Button BackBtn{this, "BackBtn"};

protected:
    // Places the buttons in a row at the given top.
    void PlaceButtons(int top);
};

} // namespace common
