// Qt key codes and modifiers to the platform's virtual keys and shift state.
#include "platform/qt/KeyMap.h"

#include <QtCore/qnamespace.h>

namespace qtfe {

// Turns a Qt key press into a route for the form. RouteKey is the entry point: it gets a key code
// from VirtualKey and a modifier state from ShiftStateOf, then weighs both against the text the
// layout typed. The key code goes on when it accounts for that text, the bare character when it
// does not, and otherwise the key stays with the widget. Nothing is kept between calls.
int VirtualKey(int qtKey, bool keypad) {
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey; // the same codes as 'A'..'Z'
    // With keypad set, Key_5 gives VK_NUMPAD0 + 5; without it the result is the character code
    // '5'.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypad ? ui::VK_NUMPAD0 + (qtKey - Qt::Key_0) : qtKey;
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return ui::VK_F1 + (qtKey - Qt::Key_F1);
    // Must come before the main switch, which maps star, plus, minus, period and comma to other
    // codes. Keys not listed here, such as the keypad's Enter, fall through to it.
    if (keypad) {
        switch (qtKey) {
        case Qt::Key_Asterisk:
            return ui::VK_MULTIPLY;
        case Qt::Key_Plus:
            return ui::VK_ADD;
        case Qt::Key_Minus:
            return ui::VK_SUBTRACT;
        case Qt::Key_Period:
        case Qt::Key_Comma:
            return ui::VK_DECIMAL;
        case Qt::Key_Slash:
            return ui::VK_DIVIDE;
        default:
            break;
        }
    }
    switch (qtKey) {
    case Qt::Key_Backspace:
        return ui::VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return ui::VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return ui::VK_RETURN;
    case Qt::Key_Shift:
        return ui::VK_SHIFT;
    case Qt::Key_Control:
        return ui::VK_CONTROL;
    case Qt::Key_Alt:
        return ui::VK_MENU;
    case Qt::Key_Pause:
        return ui::VK_PAUSE;
    case Qt::Key_Escape:
        return ui::VK_ESCAPE;
    case Qt::Key_Space:
        return ui::VK_SPACE;
    case Qt::Key_PageUp:
        return ui::VK_PRIOR;
    case Qt::Key_PageDown:
        return ui::VK_NEXT;
    case Qt::Key_End:
        return ui::VK_END;
    case Qt::Key_Home:
        return ui::VK_HOME;
    case Qt::Key_Left:
        return ui::VK_LEFT;
    case Qt::Key_Up:
        return ui::VK_UP;
    case Qt::Key_Right:
        return ui::VK_RIGHT;
    case Qt::Key_Down:
        return ui::VK_DOWN;
    case Qt::Key_Insert:
        return ui::VK_INSERT;
    case Qt::Key_Delete:
        return ui::VK_DELETE;
    case Qt::Key_Semicolon:
    case Qt::Key_Colon:
        return ui::VK_OEM_1;
    case Qt::Key_Equal:
    case Qt::Key_Plus:
        return ui::VK_OEM_PLUS;
    case Qt::Key_Comma:
    case Qt::Key_Less:
        return ui::VK_OEM_COMMA;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
        return ui::VK_OEM_MINUS;
    case Qt::Key_Period:
    case Qt::Key_Greater:
        return ui::VK_OEM_PERIOD;
    // Shifted digits report the character's key; the key is the digit's.
    case Qt::Key_ParenRight:
        return '0';
    case Qt::Key_Exclam:
        return '1';
    case Qt::Key_At:
        return '2';
    case Qt::Key_NumberSign:
        return '3';
    case Qt::Key_Dollar:
        return '4';
    case Qt::Key_Percent:
        return '5';
    case Qt::Key_AsciiCircum:
        return '6';
    case Qt::Key_Ampersand:
        return '7';
    // Reached only off the keypad, where the star was already taken as VK_MULTIPLY.
    case Qt::Key_Asterisk:
        return '8';
    case Qt::Key_ParenLeft:
        return '9';
    default:
        return 0;
    }
}

// Modifiers other than these three are dropped.
ui::ShiftState ShiftStateOf(int qtModifiers) {
    ui::ShiftState s = ui::ssNone;
    if (qtModifiers & Qt::ShiftModifier)
        s |= ui::ssShift;
    if (qtModifiers & Qt::ControlModifier)
        s |= ui::ssCtrl;
    if (qtModifiers & Qt::AltModifier)
        s |= ui::ssAlt;
    return s;
}

KeyRoute RouteKey(int qtKey, int qtModifiers, bool keypad, std::u32string_view text) {
    KeyRoute r;
    r.Key = VirtualKey(qtKey, keypad);
    r.Shift = ShiftStateOf(qtModifiers);
    // Empty text or more than one character becomes 0, which then counts as not printable.
    char32_t typed = text.size() == 1 ? text.front() : 0;
    // Leaves out control characters: Return typing code 13 is routed by its key, not as text.
    bool printable = typed >= 32 && typed != 127;
    if (r.Key != 0) {
        // Shift+Tab arrives as Backtab with Shift held; keep the state either way.
        if (qtKey == Qt::Key_Backtab)
            r.Shift |= ui::ssShift;
        bool plain = (r.Shift & (ui::ssCtrl | ui::ssAlt)) == 0;
        // A keypad comma maps to VK_DECIMAL; should CharOfKey give '.' for that, the typed ',' is
        // sent as a character instead. With Ctrl or Alt held the key code is kept whatever the
        // text.
        if (plain && printable && ui::CharOfKey(r.Key, r.Shift) != typed) {
            r.How = KeyRoute::Way::TypeOnly;
            r.Char = typed;
        } else {
            r.How = KeyRoute::Way::Press;
        }
        return r;
    }
    // No key code here, so Key stays 0. Without a single printable character, or with Ctrl or Alt,
    // the default Native stands.
    if (printable && (r.Shift & (ui::ssCtrl | ui::ssAlt)) == 0) {
        r.How = KeyRoute::Way::TypeOnly;
        r.Char = typed;
    }
    return r;
}

} // namespace qtfe
