// The free-text dialog.
#include "documents/TFSvobText.h"

#include "platform/core/Text.h"

namespace documents {

// Builds a dialog around a single memo and keeps its text to one line free of "@". Typed keys are
// filtered in Memo1KeyPress as they arrive; text that gets in another way is put right afterwards
// by Memo1Change, which passes it through OneLine.
TFSvobText::TFSvobText(ui::Component* owner) : ui::Form(owner, "FSvobText") {
    SetCaption("Свободен текст:");
    SetBounds(0, 0, 520, 190);
    SetPosition(ui::FormPosition::ScreenCenter);
    Label1.SetCaption("Въведете свободен текст (печата се след проформа-фактурата):");
    Label1.SetBounds(10, 8, 500, 18);
    Memo1.SetBounds(10, 30, 495, 80);
    Memo1.SetMaxLength(kMaxLength);
    Memo1.SetWantReturns(false);
    BitBtn1.SetCaption("&ОК");
    BitBtn1.SetBounds(150, 120, 100, 28);
    BitBtn1.SetModalResult(ui::mrOk);
    BitBtn2.SetCaption("Изход");
    BitBtn2.SetBounds(270, 120, 100, 28);
    BitBtn2.SetModalResult(ui::mrCancel);
    BitBtn2.SetCancel(true);
    Memo1.OnKeyPress = [this](ui::Component&, char32_t& key) { Memo1KeyPress(key); };
    Memo1.OnChange = [this](ui::Component&) { Memo1Change(); };
}

void TFSvobText::Memo1KeyPress(char32_t& key) {
    if (key == U'@')
        key = U' ';
    else if (key == U'\r' || key == U'\n')
        key = 0;
}

void TFSvobText::Memo1Change() {
    // Pasted or program-set text keeps the same rule as typed text.
    const std::string text = Memo1.Text();
    const std::string line = OneLine(text);
    // Writing only on a difference stops the recursion if SetText raises OnChange again, because
    // OneLine returns its own result unchanged.
    if (line != text)
        Memo1.SetText(line);
}

std::string TFSvobText::OneLine(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        // Line breaks go without leaving a blank, so "a\r\nb@c" becomes "ab c".
        if (c == '\r' || c == '\n')
            continue;
        out += c == '@' ? ' ' : c;
    }
    return core::Copy(out, 1, kMaxLength);
}

} // namespace documents
