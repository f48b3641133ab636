// Windows-1251 and MIK bytes of texts.
#include <gtest/gtest.h>

#include "common/CodePages.h"

namespace common {
namespace code_pages_test {

TEST(CodePages, MikLowersTheCyrillicLettersOnly) {
    EXPECT_EQ(ConvertToMikCodePage("АБя Ш-9"), "\x80\x81\xBF \x98-9");
    // Characters above the letters' range stay as in Windows-1251 ("ё" is 0xB8, "№" 0xB9).
    EXPECT_EQ(ConvertToMikCodePage("ё№€"), "\xB8\xB9\x88");
    EXPECT_EQ(ConvertToMikCodePage(""), "");
}

TEST(CodePages, MissingCharactersBecomeQuestionMarks) {
    EXPECT_EQ(ToAnsiCodePage("Łódź и €"), "??d? \xE8 \x88");
    EXPECT_EQ(ToAnsiCodePage("中"), "?");
}

} // namespace code_pages_test
} // namespace common
