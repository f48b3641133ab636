// The caption of the bank windows' messages, and their shared texts.
#pragma once

namespace bank {

inline constexpr const char* kBankCaption = "PELVA '98";
inline constexpr const char* kServerReadError = "Грешка при четене на данните от сървъра!";

} // namespace bank
