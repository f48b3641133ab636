// Processes through posix_spawn with an argument vector (never a shell).
#include "common/ProgramLaunch.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "platform/ui/Application.h"

extern char** environ;

namespace common {

namespace {

// Blank-separated arguments; a "..." stretch keeps its blanks (the quotes are dropped).
std::vector<std::string> SplitParams(std::string_view params) {
    std::vector<std::string> args;
    std::string current;
    bool inArg = false, quoted = false;
    for (char c : params) {
        if (c == '"') {
            quoted = !quoted;
            inArg = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inArg)
                args.push_back(std::move(current));
            current.clear();
            inArg = false;
        } else {
            current += c;
            inArg = true;
        }
    }
    if (inArg)
        args.push_back(std::move(current));
    return args;
}

// Starts program with args; 0 or the errno of the failure.
int Spawn(const std::string& program, const std::vector<std::string>& args,
          const std::string& directory, pid_t& pid) {
    std::vector<std::string> owned;
    owned.reserve(args.size() + 1);
    owned.push_back(program);
    owned.insert(owned.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : owned)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    // A name without "/" is searched on PATH, unless it names a file in the current folder;
    // an existing file is run by its absolute path (the child may change folders first).
    std::string path = program;
    std::error_code ec;
    if (std::filesystem::is_regular_file(program, ec))
        path = std::filesystem::absolute(program, ec).string();

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!directory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    const int rc = posix_spawnp(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc;
}

// Collects the child's status when it ends so it leaves no zombie behind.
void ReapLater(pid_t pid) {
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

bool IsExecutableFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && access(path.c_str(), X_OK) == 0;
}

std::uint32_t ExitStatus(int status) {
    if (WIFEXITED(status))
        return static_cast<std::uint32_t>(WEXITSTATUS(status));
    if (WIFSIGNALED(status))
        return static_cast<std::uint32_t>(128 + WTERMSIG(status));
    return 0;
}

} // namespace

void ShellOpenFile(const std::string& FileName, const std::string& Params,
                   const std::string& Directory, int /*ShowCmd*/) {
    if (FileName.empty())
        return;
    pid_t pid = 0;
    int rc = -1;
    std::error_code ec;
    const bool exists = std::filesystem::exists(FileName, ec);
    if (IsExecutableFile(FileName) || (!exists && FileName.find('/') == std::string::npos))
        rc = Spawn(FileName, SplitParams(Params), Directory, pid);
    if (rc != 0 && exists) // an absolute path can never be taken for an option of the opener
        rc = Spawn("xdg-open", {std::filesystem::absolute(FileName, ec).string()}, Directory, pid);
    else if (rc != 0 && FileName[0] != '-') // an address such as a web page
        rc = Spawn("xdg-open", {FileName}, Directory, pid);
    if (rc == 0 && pid > 0)
        ReapLater(pid);
}

bool StartProgram(const std::string& FileName, const std::vector<std::string>& Args) {
    pid_t pid = 0;
    if (FileName.empty() || Spawn(FileName, Args, {}, pid) != 0)
        return false;
    if (pid > 0)
        ReapLater(pid);
    return true;
}

bool RunAndWait(const std::string& FileName, const std::string& Params, std::uint32_t& ExitCode) {
    return RunAndWaitArgs(FileName, SplitParams(Params), ExitCode);
}

bool RunAndWaitArgs(const std::string& FileName, const std::vector<std::string>& Args,
                    std::uint32_t& ExitCode) {
    pid_t pid = 0;
    if (FileName.empty() || Spawn(FileName, Args, {}, pid) != 0)
        return false;
    constexpr std::uint32_t kStillActive = 259;
    ExitCode = kStillActive;
    ui::Application& app = ui::Application::Instance();
    while (true) {
        int status = 0;
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            ExitCode = ExitStatus(status);
            return true;
        }
        if (r < 0 && errno != EINTR)
            return true;
        if (app.Terminated()) {
            ReapLater(pid);
            return true;
        }
        app.ProcessMessages();
        app.WaitForWork(10);
    }
}

} // namespace common
