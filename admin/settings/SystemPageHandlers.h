// The handlers of the system pages: "Сторно настройки" (no saved message), "Автоматично
// заключване" (the minutes checked, the two ways of locking), "Системни настройки" (the session
// length, the closing year, the archive counters) and "Допълнителни Броячи" (the user groups).
#pragma once
#include <optional>
#include <string>

namespace admin {

class SettingsPageView;

// The minutes of the automatic lock as typed: a whole number from 1 to 999; none otherwise.
std::optional<int> LockMinutes(const std::string& text);

// Wires the page when it is one of these; any other page is left alone.
void WireSystemPages(SettingsPageView& page);

} // namespace admin
