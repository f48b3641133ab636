// The platform's clipboard of text, kept by the front end (the Qt front end's is the system's;
// the test driver keeps it in memory).
#pragma once
#include <string>

namespace ui {

// The clipboard's text (lines joined by CR LF); empty when it holds none.
std::string ClipboardText();
// Puts the text on the clipboard in place of what it held.
void SetClipboardText(const std::string& text);

} // namespace ui
