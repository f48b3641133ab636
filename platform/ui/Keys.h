// Key codes as the platform numbers them (Windows virtual keys), the Shift/Ctrl/Alt state, menu
// short-cuts, and the character that a key gives.
#pragma once
#include <string>

namespace ui {

using ShiftState = unsigned;
constexpr ShiftState ssNone = 0;
constexpr ShiftState ssShift = 1;
constexpr ShiftState ssAlt = 2;
constexpr ShiftState ssCtrl = 4;

constexpr int VK_BACK = 8;
constexpr int VK_TAB = 9;
constexpr int VK_RETURN = 13;
constexpr int VK_SHIFT = 16;
constexpr int VK_CONTROL = 17;
constexpr int VK_MENU = 18;
constexpr int VK_PAUSE = 19;
constexpr int VK_ESCAPE = 27;
constexpr int VK_SPACE = 32;
constexpr int VK_PRIOR = 33;
constexpr int VK_NEXT = 34;
constexpr int VK_END = 35;
constexpr int VK_HOME = 36;
constexpr int VK_LEFT = 37;
constexpr int VK_UP = 38;
constexpr int VK_RIGHT = 39;
constexpr int VK_DOWN = 40;
constexpr int VK_INSERT = 45;
constexpr int VK_DELETE = 46;
// '0'..'9' are 48..57 and 'A'..'Z' are 65..90, as their characters.
constexpr int VK_NUMPAD0 = 96; // .. VK_NUMPAD0 + 9
constexpr int VK_MULTIPLY = 106;
constexpr int VK_ADD = 107;
constexpr int VK_SEPARATOR = 108;
constexpr int VK_SUBTRACT = 109;
constexpr int VK_DECIMAL = 110;
constexpr int VK_DIVIDE = 111;
constexpr int VK_F1 = 112;
constexpr int VK_F2 = 113;
constexpr int VK_F3 = 114;
constexpr int VK_F4 = 115;
constexpr int VK_F5 = 116;
constexpr int VK_F6 = 117;
constexpr int VK_F7 = 118;
constexpr int VK_F8 = 119;
constexpr int VK_F9 = 120;
constexpr int VK_F10 = 121;
constexpr int VK_F11 = 122;
constexpr int VK_F12 = 123;
constexpr int VK_OEM_1 = 186; // ';' on a US layout
constexpr int VK_OEM_PLUS = 187;
constexpr int VK_OEM_COMMA = 188;
constexpr int VK_OEM_MINUS = 189;
constexpr int VK_OEM_PERIOD = 190;

// A menu short-cut: the key code with the state in the high bits, as the platform stores it.
using ShortCutValue = int;
constexpr int scShift = 0x2000;
constexpr int scCtrl = 0x4000;
constexpr int scAlt = 0x8000;
ShortCutValue ShortCut(int key, ShiftState shift);
// "Ctrl+F5" style text of a short-cut.
std::string ShortCutToText(ShortCutValue sc);

// The character that pressing `key` with `shift` types (as on a US layout), 0 when it types none:
// Enter 13, Esc 27, Backspace 8, Tab 9, letters (Ctrl+letter gives 1..26), digits, the numeric
// pad and the punctuation keys above; function and movement keys and Alt combinations give 0.
char32_t CharOfKey(int key, ShiftState shift);

} // namespace ui
