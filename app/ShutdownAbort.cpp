// The abort of a pending shutdown through `shutdown -c`, run from an argument vector.
#include "app/ShutdownAbort.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <vector>

#include "platform/core/Text.h"

extern char** environ;

namespace app {

namespace {

std::string& Program() {
    static std::string program = "shutdown";
    return program;
}

bool IsThisMachine(const std::string& name) {
    if (core::Trim(name).empty())
        return true;
    char host[256] = {};
    if (::gethostname(host, sizeof host - 1) != 0)
        return false;
    return core::SameText(core::Trim(name), host);
}

} // namespace

void SetShutdownProgram(std::string program) {
    Program() = std::move(program);
}

void AbortWindowsShutdown(const std::string& MachineName) {
    if (!IsThisMachine(MachineName))
        return;
    std::string program = Program();
    std::string cancel = "-c";
    std::vector<char*> argv = {program.data(), cancel.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = ::posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return;
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

} // namespace app
