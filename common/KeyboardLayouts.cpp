// Keyboard layouts.
#include "common/KeyboardLayouts.h"

#include "platform/ui/StringList.h"

namespace common {

void ListKeyboardLayouts(ui::StringList& List) {
    List.Clear();
}

} // namespace common
