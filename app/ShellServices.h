// The program's services that the shared helpers and the document helpers reach through hooks:
// the dispatcher, the session countdown and its timer, the windows the catalogue export needs,
// and the database-error window of the global error handler.
#pragma once

namespace app {

// Installs them (once per process; again after a test has replaced them).
void InstallShellServices();

} // namespace app
