// Registers the main window's settings only administrators write for others.
#include "app/posting/ShellSettings.h"

#include "server/api/ProtectedSettings.h"

namespace app {

void RegisterShellSettings(server::ProtectedSettings& settings) {
    // The wallpaper picture of user Nomer (-1: of every user without his own).
    server::ProtectedSetting s;
    s.Key = {1, 55, server::SettingKey::kAnyNomer, 556};
    s.UserWritesOwn = true;
    settings.Add(std::move(s));
}

} // namespace app
