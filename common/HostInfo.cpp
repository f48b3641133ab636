// The computer's name and the system folder.
#include "common/HostInfo.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

#include "platform/core/Text.h"

namespace common {

// Both functions overwrite their argument with trimmed system text and report no error of their
// own.
void GetComputerNameText(std::string& name) {
    char buffer[256] = {};
    // One byte is held back, so the zero-filled buffer stays terminated even when a long name is
    // cut.
    if (gethostname(buffer, sizeof buffer - 1) != 0) {
        name.clear();
        return;
    }
    name = core::Trim(buffer);
}

void GetWindowsDir(std::string& dir) {
    std::string home;
    if (const char* env = std::getenv("HOME"); env && *env) {
        home = env;
    } else if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) {
        home = pw->pw_dir;
    }
    home = core::Trim(home);
    while (home.size() > 1 && home.back() == '/')
        home.pop_back();
    dir = home.empty() ? "/" : home;
}

} // namespace common
