// The caption of the bank windows' messages, their shared texts and the message boxes that
// show them.
#pragma once
#include <string>

namespace bank {

inline constexpr const char* kBankCaption = "PELVA '98";
inline constexpr const char* kNoData = "Няма  данни";
inline constexpr const char* kServerReadError = "Грешка при четене на данните от сървъра!";

// A warning or an error with the bank windows' caption and the button OK.
void Warn(const std::string& text);
void Fail(const std::string& text);

} // namespace bank
