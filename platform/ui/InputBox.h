// The platform's one-line input box: a caption, a prompt, an edit and OK/Cancel.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace ui {

class TInputForm : public Form {
public:
    explicit TInputForm(Component* owner);

    Label Prompt{this, "Prompt"};
    Edit Value{this, "Value"};
    Button OKBtn{this, "OKBtn"};
    Button CancelBtn{this, "CancelBtn"};
};

// Shows the box modally; True with the typed text in value on OK, False (value unchanged)
// otherwise.
bool InputQuery(const std::string& caption, const std::string& prompt, std::string& value);
// The typed text on OK, else defaultValue.
std::string InputBox(const std::string& caption, const std::string& prompt,
                     const std::string& defaultValue);

} // namespace ui
