// The program's entry: the start-up order (data module, login, main window, message loop), the
// login's command-line prefill with the password also taken from the environment or a private
// file, and the installation of a downloaded version in place of the running executable.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace app {

// The arguments "/l", user, password with the password filled in, when the command line gives
// none, from PELVA_LOGIN_PASSWORD, else from the file named by PELVA_LOGIN_PASSWORD_FILE (its
// first line) when that file is a regular file of the current user that no one else may read.
// `getenv` stands in for the environment in tests. Other arguments are returned unchanged.
std::vector<std::string>
LoginArguments(std::vector<std::string> args,
               const std::function<const char*(const char*)>& getenv = nullptr);

// "PelvaOld_" + the date as "dd.MM.yyyy" + ".exe", in the executable's directory.
std::string RetiredExecutablePath(const std::string& exePath, core::DateTime today);

struct UpdateSwap {
    bool Installed = false;
    std::string Message; // what the user is told
};
// Puts "NewVer.Exe" of the executable's directory in place of the executable: the retired copy
// of the same day is deleted, the executable is renamed to the retired name, the new one takes
// its path (made executable). Nothing moves when the new file is missing; a failed second step
// puts the old executable back.
UpdateSwap InstallDownloadedVersion(const std::string& exePath, core::DateTime today);

// Starts the executable anew without arguments (no shell); false when it could not start.
bool RestartExecutable(const std::string& exePath);

// The start-up order on the installed front end; returns the process's exit code. exePath is
// the running executable (the ini file is found beside it).
int RunProgram(const std::vector<std::string>& args, const std::string& exePath);

} // namespace app
