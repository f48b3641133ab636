// The password rule.
#include "app/PasswordRule.h"

#include "platform/core/Text.h"

namespace app {

// Returns the code of the first rule broken and counts characters rather than bytes: "абв1" has
// four and gives 100, "12345" gives 200, "abcde" gives 300.
int CheckPasswordStrength(const std::string& S) {
    const std::u32string chars = core::ToU32(S);
    if (chars.size() < 5)
        return 100;
    bool letter = false;
    bool digit = false;
    for (char32_t c : chars) {
        if (c > U'@')
            letter = true;
        if (c >= U'0' && c <= U'9')
            digit = true;
    }
    if (!letter)
        return 200;
    if (!digit)
        return 300;
    return 0;
}

} // namespace app
