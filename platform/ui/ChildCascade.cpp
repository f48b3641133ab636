// Cascade positions of child windows.
#include "platform/ui/ChildCascade.h"

#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace ui {

namespace {
int g_nextTop = 0;
int g_nextLeft = 0;

int Next(int& value, bool top) {
    if (value == 0 || App().MDIChildCount() == 1) {
        Form* main = App().MainForm();
        int origin = main ? (top ? main->Top() : main->Left()) : 0;
        value = origin + 100;
    }
    int result = value;
    value += 20;
    return result;
}
} // namespace

int NextChildTop() {
    return Next(g_nextTop, true);
}
int NextChildLeft() {
    return Next(g_nextLeft, false);
}

void ResetChildCascade() {
    g_nextTop = 0;
    g_nextLeft = 0;
}

} // namespace ui
