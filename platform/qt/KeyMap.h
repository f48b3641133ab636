// Keys of the window toolkit in the platform's terms: Qt key codes to Windows virtual keys,
// modifiers to the Shift/Ctrl/Alt state, and how a key reaches a form.
#pragma once
#include <string_view>

#include "platform/ui/Keys.h"

namespace qtfe {

// The virtual-key code of a Qt key (a Qt::Key value); keypad keys give the numeric-pad codes.
// 0 when the key has none (letters of other alphabets, dead keys).
int VirtualKey(int qtKey, bool keypad);
// The Shift/Ctrl/Alt state of Qt keyboard modifiers (a Qt::KeyboardModifiers value).
ui::ShiftState ShiftStateOf(int qtModifiers);

// How a key press goes to the form.
struct KeyRoute {
    enum class Way {
        Press,    // Form::PressKey(Key, Shift): key down, then the character it types
        TypeOnly, // Form::TypeChar(Char): the layout types a character the key code does not
                  // give (Cyrillic letters, other punctuation)
        Native    // not the form's: the widget handles it
    };
    Way How = Way::Native;
    int Key = 0;
    ui::ShiftState Shift = ui::ssNone;
    char32_t Char = 0;
};
// text: the characters the key types in the current layout (what Qt reports).
KeyRoute RouteKey(int qtKey, int qtModifiers, bool keypad, std::u32string_view text);

} // namespace qtfe
