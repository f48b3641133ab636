// The program's services that the shared helpers reach through hooks: the dispatcher, the
// session countdown, and the windows the catalogue export needs.
#pragma once

namespace app {

// Installs them (once per process; again after a test has replaced them).
void InstallShellServices();

} // namespace app
