// Keys of the toolkit in the platform's terms and how they reach a form.
#include <QtCore/qnamespace.h>
#include <gtest/gtest.h>

#include "platform/qt/KeyMap.h"

namespace qtfe {
namespace key_map_test {

TEST(KeyMapTest, KeysMapToTheirVirtualKeyCodes) {
    struct Case {
        int qt;
        bool keypad;
        int vk;
    };
    const Case cases[] = {
        {Qt::Key_A, false, 'A'},
        {Qt::Key_Z, false, 'Z'},
        {Qt::Key_5, false, '5'},
        {Qt::Key_5, true, ui::VK_NUMPAD0 + 5},
        {Qt::Key_F1, false, ui::VK_F1},
        {Qt::Key_F12, false, ui::VK_F12},
        {Qt::Key_Return, false, ui::VK_RETURN},
        {Qt::Key_Enter, true, ui::VK_RETURN},
        {Qt::Key_Escape, false, ui::VK_ESCAPE},
        {Qt::Key_Backtab, false, ui::VK_TAB},
        {Qt::Key_PageDown, false, ui::VK_NEXT},
        {Qt::Key_Delete, false, ui::VK_DELETE},
        {Qt::Key_Plus, true, ui::VK_ADD},
        {Qt::Key_Plus, false, ui::VK_OEM_PLUS},
        {Qt::Key_Period, true, ui::VK_DECIMAL},
        {Qt::Key_Exclam, false, '1'},
        {0x0416 /* Cyrillic Zhe */, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKey(c.qt, c.keypad), c.vk) << std::hex << c.qt;
    EXPECT_EQ(ShiftStateOf(Qt::ShiftModifier | Qt::ControlModifier), ui::ssShift | ui::ssCtrl);
}

TEST(KeyMapTest, KeysGoToTheFormAsKeysOrAsTypedCharacters) {
    // An F-key and a Latin letter are key presses; the layer types the letter itself.
    KeyRoute f2 = RouteKey(Qt::Key_F2, 0, false, U"");
    EXPECT_EQ(f2.How, KeyRoute::Way::Press);
    EXPECT_EQ(f2.Key, ui::VK_F2);
    EXPECT_EQ(RouteKey(Qt::Key_A, 0, false, U"a").How, KeyRoute::Way::Press);
    // Shift+Tab arrives as Backtab.
    KeyRoute back = RouteKey(Qt::Key_Backtab, Qt::ShiftModifier, false, U"");
    EXPECT_EQ(back.Key, ui::VK_TAB);
    EXPECT_EQ(back.Shift, ui::ssShift);
    // A Cyrillic letter has no key code: it is typed as a character.
    KeyRoute cyr = RouteKey(0x0416, 0, false, U"ж");
    EXPECT_EQ(cyr.How, KeyRoute::Way::TypeOnly);
    EXPECT_EQ(cyr.Char, U'ж');
    // A key whose layout types another character than the code gives is typed too.
    KeyRoute other = RouteKey(Qt::Key_Q, 0, false, U"я");
    EXPECT_EQ(other.How, KeyRoute::Way::TypeOnly);
    EXPECT_EQ(other.Char, U'я');
    // Ctrl and Alt combinations stay key presses; keys without a code and text are Qt's.
    EXPECT_EQ(RouteKey(Qt::Key_A, Qt::AltModifier, false, U"a").How, KeyRoute::Way::Press);
    EXPECT_EQ(RouteKey(Qt::Key_VolumeUp, 0, false, U"").How, KeyRoute::Way::Native);
}

} // namespace key_map_test
} // namespace qtfe
