// The shell's own feature targets and row handlers, registered with the dispatcher.
#pragma once

namespace app {

void RegisterShellFeatures();

} // namespace app
