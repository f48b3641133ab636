// The rule a new password must meet: length, at least one letter or sign and one digit.
#pragma once
#include <string>

namespace app {

// 100: fewer than 5 characters; 200: no character above "@" (no letter or sign); 300: no digit;
// 0: acceptable.
int CheckPasswordStrength(const std::string& S);

} // namespace app
