// The free-text dialog of the sales forms: one line of at most 250 characters, printed after the
// document; "@" is typed as a blank and line breaks are refused.
#pragma once
#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"

namespace documents {

class TFSvobText : public ui::Form {
public:
    static constexpr int kMaxLength = 250;

    explicit TFSvobText(ui::Component* owner);

    ui::Label Label1{this, "Label1"};
    ui::Memo Memo1{this, "Memo1"};
    ui::Button BitBtn1{this, "BitBtn1"};
    ui::Button BitBtn2{this, "BitBtn2"};

    void Memo1KeyPress(char32_t& key);
    void Memo1Change();
    // The text as one line: "@" as a blank, no line breaks, at most kMaxLength characters.
    static std::string OneLine(const std::string& text);
};

} // namespace documents
