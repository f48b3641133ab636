// The archive copy of the firm's files on the server, asked for from the menu.
#pragma once

namespace app {

// Asks the archive's name and has the server make the copy; nothing in local mode.
void CreateServerArchive();

} // namespace app
