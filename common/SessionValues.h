// Session values that the shared prompts read: set after login and when the main window is
// shown, read by the windows of every subsystem.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace common {

// The working year and month (defaults of the year and month prompts and most reports).
extern int WorkYear;
extern int WorkMonth;
// The user's recent search texts, newest first; kept by the main window, which loads it when
// shown and saves it when closed. Empty (no list) while no main window keeps one.
extern std::optional<std::vector<std::string>> SearchHistory;
// Which archive-number counter the user works with (0, 1 or 2).
extern int ArhCounter;
// The alias of the system settings database: "DBSys" locally; the login sets the server-side
// name in server mode.
extern std::string SysAliasName;

} // namespace common
