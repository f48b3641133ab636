// The firm's service access code at the guarded nodes of the settings dialog: asked and checked
// against the stored hash, or set by an administrator at its first use.
#pragma once
#include <string>

namespace admin {

// True when the typed code matches the firm's service code. With no code set an administrator
// sets one (twice, at least 8 characters) and goes on; anyone else is told to ask one. A wrong
// code says "Невалиден код за достъп!".
bool AskSettingsServiceCode(const std::string& prompt, const std::string& prefill = {});

// The password box "PasswordDlg" (caption, "Парола!", the text hidden, starting at prefill); false
// when it is closed without OK, else the typed text in code.
bool AskServiceCodeText(const std::string& caption, const std::string& prefill, std::string& code);

} // namespace admin
