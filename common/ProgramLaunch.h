// Starting programs and files: a file opened with the desktop's default program or started, and a
// program run while the application's messages go on until it ends.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace common {

// Opens a file with the desktop's default program (xdg-open), or starts it when it is an
// executable, with Params as its arguments (blank-separated, "..." groups) and Directory as the
// working folder when not empty. Nothing goes through a shell; it does not wait. ShowCmd has no
// meaning here and is ignored.
void ShellOpenFile(const std::string& FileName, const std::string& Params,
                   const std::string& Directory, int ShowCmd);
// Starts the program with each argument as it stands and does not wait; its status is collected
// when it ends, so it leaves no zombie behind. False when it cannot be started.
bool StartProgram(const std::string& FileName, const std::vector<std::string>& Args);
// Starts the program (searched on PATH when the name has no "/") with Params as above, then
// processes the application's messages until it ends or the application terminates. False when
// it cannot be started. ExitCode: its exit status (128 + signal when killed), or 259 (still
// active) when the application terminated first.
bool RunAndWait(const std::string& FileName, const std::string& Params, std::uint32_t& ExitCode);
// The same with each argument given as it stands.
bool RunAndWaitArgs(const std::string& FileName, const std::vector<std::string>& Args,
                    std::uint32_t& ExitCode);

} // namespace common
