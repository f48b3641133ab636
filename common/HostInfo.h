// This computer: its name, and the folder that stands in for the Windows directory.
#pragma once
#include <string>

namespace common {

// The host name of this computer, trimmed; empty when the system gives none.
void GetComputerNameText(std::string& name);
// Stands in for the Windows directory. There is no such folder here; the nearest place a
// program may count on is the user's home directory ($HOME, else the password entry's home,
// else "/"), which is what this gives, trimmed and without a trailing "/".
void GetWindowsDir(std::string& dir);

} // namespace common
