// The shell's services that the document helpers call, installed once at start-up: the session
// countdown and its timer, and the database-error window of the global error handler.
#pragma once

namespace app {

void InstallDocumentServices();

} // namespace app
