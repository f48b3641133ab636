// The keyboard layouts of the desktop as the windows ask for them.
#pragma once

namespace ui {
class StringList;
}

namespace common {

// Clears the list. Keyboard layouts belong to the desktop here: the program cannot list or
// activate them, so no layout is added.
void ListKeyboardLayouts(ui::StringList& List);

} // namespace common
