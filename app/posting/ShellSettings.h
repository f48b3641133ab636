// The main window's settings that name files: the wallpaper picture, which a user chooses for
// himself and only an administrator for others.
#pragma once

namespace server {
class ProtectedSettings;
}

namespace app {

void RegisterShellSettings(server::ProtectedSettings& settings);

} // namespace app
