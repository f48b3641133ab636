// The abort of a pending system shutdown. Here it runs the system's own `shutdown -c`, which
// cancels a shutdown or reboot scheduled with `shutdown` on this machine.
#pragma once
#include <string>

namespace app {

// MachineName empty (or this machine's host name): cancels the pending shutdown of this
// machine. Another machine cannot be reached this way and nothing happens. No result and no
// message: every failure is silent.
void AbortWindowsShutdown(const std::string& MachineName);

// The program run for the abort ("shutdown", looked up in PATH); tests put a stand-in.
void SetShutdownProgram(std::string program);

} // namespace app
