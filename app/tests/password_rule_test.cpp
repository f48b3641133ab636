// The password rule on Latin, Cyrillic, sign and digit texts, counted in characters.
#include <gtest/gtest.h>

#include "app/PasswordRule.h"

namespace app {
namespace password_rule_test {

TEST(PasswordRule, Cases) {
    const struct {
        const char* text;
        int code;
    } cases[] = {
        {"", 100},      {"abcd", 100},   {"абв1", 100}, // four characters, eight bytes
        {"12345", 200}, {"12 @!#", 200}, {"абвгд", 300}, {"abcde", 300},
        {"абв12", 0},   {"_1234", 0},    {"{1234", 0},   {"a1b2c3", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckPasswordStrength(c.text), c.code) << c.text;
}

} // namespace password_rule_test
} // namespace app
