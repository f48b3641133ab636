// The service access code asked before a command that changes posted data.
#pragma once
#include <string>

namespace admin {

// The password dialog "Парола!" with the prompt as caption; true when the typed text matches
// the service access code the administrator has set. With none set, an administrator sets it
// then ("Нов код за достъп", twice) and goes on; anyone else is refused.
bool AskServiceAccessCode(const std::string& prompt, const std::string& prefill = {});
// Whether the typed text matches the code set; false when none is set.
bool TypedServiceCodeMatches(const std::string& typed);

} // namespace admin
