// The clipboard through the installed front end.
#include "platform/ui/Clipboard.h"

#include "platform/ui/Application.h"

namespace ui {

std::string ClipboardText() {
    return App().GetFrontEnd().ClipboardText();
}

void SetClipboardText(const std::string& text) {
    App().GetFrontEnd().SetClipboardText(text);
}

} // namespace ui
