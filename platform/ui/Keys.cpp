// Menu short-cuts and the characters that keys type.
#include "platform/ui/Keys.h"

namespace ui {

ShortCutValue ShortCut(int key, ShiftState shift) {
    int sc = key & 0xFF;
    if (shift & ssShift)
        sc |= scShift;
    if (shift & ssCtrl)
        sc |= scCtrl;
    if (shift & ssAlt)
        sc |= scAlt;
    return sc;
}

std::string ShortCutToText(ShortCutValue sc) {
    std::string out;
    if (sc & scCtrl)
        out += "Ctrl+";
    if (sc & scAlt)
        out += "Alt+";
    if (sc & scShift)
        out += "Shift+";
    int key = sc & 0xFF;
    if (key >= VK_F1 && key <= VK_F12)
        out += "F" + std::to_string(key - VK_F1 + 1);
    else if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        out += static_cast<char>(key);
    else {
        switch (key) {
        case VK_RETURN:
            out += "Enter";
            break;
        case VK_ESCAPE:
            out += "Esc";
            break;
        case VK_SPACE:
            out += "Space";
            break;
        case VK_INSERT:
            out += "Ins";
            break;
        case VK_DELETE:
            out += "Del";
            break;
        case VK_ADD:
            out += "Num +";
            break;
        case VK_SUBTRACT:
            out += "Num -";
            break;
        default:
            out += "#" + std::to_string(key);
            break;
        }
    }
    return out;
}

char32_t CharOfKey(int key, ShiftState shift) {
    if (shift & ssAlt)
        return 0;
    bool shifted = (shift & ssShift) != 0;
    if (key >= 'A' && key <= 'Z') {
        if (shift & ssCtrl)
            return static_cast<char32_t>(key - 'A' + 1);
        return static_cast<char32_t>(shifted ? key : key - 'A' + 'a');
    }
    if (shift & ssCtrl)
        return 0;
    if (key >= '0' && key <= '9') {
        if (!shifted)
            return static_cast<char32_t>(key);
        static const char kShiftedDigits[] = ")!@#$%^&*(";
        return static_cast<char32_t>(kShiftedDigits[key - '0']);
    }
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD0 + 9)
        return static_cast<char32_t>('0' + key - VK_NUMPAD0);
    switch (key) {
    case VK_BACK:
        return 8;
    case VK_TAB:
        return 9;
    case VK_RETURN:
        return 13;
    case VK_ESCAPE:
        return 27;
    case VK_SPACE:
        return ' ';
    case VK_MULTIPLY:
        return '*';
    case VK_ADD:
        return '+';
    case VK_SUBTRACT:
        return '-';
    case VK_DECIMAL:
        return '.';
    case VK_DIVIDE:
        return '/';
    case VK_OEM_1:
        return shifted ? ':' : ';';
    case VK_OEM_PLUS:
        return shifted ? '+' : '=';
    case VK_OEM_COMMA:
        return shifted ? '<' : ',';
    case VK_OEM_MINUS:
        return shifted ? '_' : '-';
    case VK_OEM_PERIOD:
        return shifted ? '>' : '.';
    default:
        return 0;
    }
}

} // namespace ui
