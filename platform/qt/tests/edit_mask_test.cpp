// The platform's edit masks as Qt input masks and the texts they give.
#include <gtest/gtest.h>

#include "platform/qt/EditMask.h"

namespace qtfe {
namespace edit_mask_test {

// Each row is converted with '.' as date and ':' as time separator, so "99/99" becomes "00.00".
// The digits swap because '0' is the required digit in the platform's masks and the optional one
// in Qt's, where '9' is the required one. A literal that Qt would read as a mask character is
// escaped, as the D in "D-_9", and '_' there stands for a space.
TEST(EditMaskTest, MasksConvertToQtInputMasks) {
    struct Case {
        const char* mask;
        const char* qt;
        bool saveLiterals;
    };
    const Case cases[] = {
        {"!99/99/0000;1;_", "00.00.9999;_", true},
        {"00:00;1;_", "99:99;_", true},
        {"(999) 000-0000;0;*", "(000) 999-9999;*", false},
        {">LL<>lll;1;_", ">AA!aaa;_", true},
        {"AaCc#", "NnXx#;_", true},
        {"\\A\\9-00", "\\A\\9-99;_", true},
        {"D-_9", "\\D- 0;_", true},
        {"", "", true},
    };
    for (const Case& c : cases) {
        MaskLayout m = ConvertEditMask(c.mask, '.', ':');
        EXPECT_EQ(m.InputMask, c.qt) << c.mask;
        EXPECT_EQ(m.SaveLiterals, c.saveLiterals) << c.mask;
    }
}

TEST(EditMaskTest, TheTextKeepsLiteralsOnlyWhenTheMaskSavesThem) {
    MaskLayout date = ConvertEditMask("!99/99/0000;1;_", '.', ':');
    EXPECT_EQ(TextFromShown(date, U"15.03.2019"), "15.03.2019");
    EXPECT_EQ(TextFromShown(date, U"__.__.____"), "  .  .    ");
    MaskLayout phone = ConvertEditMask("(999) 000-0000;0;*", '.', ':');
    // The blank '*' comes back as a space, while brackets, hyphen and the mask's own space are
    // dropped: one space plus nine digits, ten characters for ten positions.
    EXPECT_EQ(TextFromShown(phone, U"(*02) 123-4567"), " 021234567");
    EXPECT_EQ(TextFromShown(phone, U"(***) 123-4567"), "   1234567");
    // Date and time separators stay: a date field's text reads as a date.
    MaskLayout bare = ConvertEditMask("!99/99/9999;0;_", '.', ':');
    EXPECT_EQ(TextFromShown(bare, U"05.12.2026"), "05.12.2026");
    EXPECT_EQ(TextFromShown(bare, U"__.__.____"), "  .  .    ");
    MaskLayout time = ConvertEditMask("!90:00;0;_", '.', ':');
    EXPECT_EQ(TextFromShown(time, U"12:30"), "12:30");
}

} // namespace edit_mask_test
} // namespace qtfe
