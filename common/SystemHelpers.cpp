// Small system helpers: processes through posix_spawn with an argument vector (never a shell),
// zlib compression, version comparison and the stopwatch.
#include "common/SystemHelpers.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>
#include <zlib.h>

#include "common/ShellHelpers.h"
#include "platform/core/Amount.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/StringList.h"

// Starts programs and opens files without a shell, and adds a few text helpers and a stopwatch.
// ShellOpenFile and RunAndWait cut their parameter text with SplitParams and pass the pieces to
// Spawn; a child that starts must then be waited for, either by RunAndWait's own polling or by a
// thread from ReapLater. The text helpers work on their arguments alone and share no state.
// TStopWatch subtracts two readings of one monotonic counter, so Start and then Stop must have run
// before an elapsed value describes a stretch of work.
extern char** environ;

namespace common {

namespace {

// Blank-separated arguments; a "..." stretch keeps its blanks (the quotes are dropped).
std::vector<std::string> SplitParams(std::string_view params) {
    std::vector<std::string> args;
    std::string current;
    // inArg is kept apart from current so that "" still yields an empty argument. The text -o "my
    // file" "" gives three arguments: -o, my file and an empty one. A quote left open runs to the
    // end of the text.
    bool inArg = false, quoted = false;
    for (char c : params) {
        if (c == '"') {
            quoted = !quoted;
            inArg = true;
        } else if ((c == ' ' || c == '\t') && !quoted) {
            if (inArg)
                args.push_back(std::move(current));
            // A moved-from string has an unspecified value, so it is cleared before the next
            // argument grows in it.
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
    // argv points into the strings of owned, so owned must be complete before the first pointer is
    // taken and must live until the spawn call returns.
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
    // The child reads end of file at once instead of taking input from this program's terminal.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!directory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, directory.c_str());
    // posix_spawnp returns the error number itself, not through errno; pid has a meaning only when
    // the result is 0.
    const int rc = posix_spawnp(&pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc;
}

// Collects the child's status when it ends so it leaves no zombie behind.
void ReapLater(pid_t pid) {
    // The thread outlives this call, so it holds its own copy of pid. A wait interrupted by a
    // signal is repeated.
    std::thread([pid] {
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }).detach();
}

// Folders can carry the execute permission too, hence the regular-file test beside access.
bool IsExecutableFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec) && access(path.c_str(), X_OK) == 0;
}

std::uint32_t ExitStatus(int status) {
    if (WIFEXITED(status))
        return static_cast<std::uint32_t>(WEXITSTATUS(status));
    // A child killed by signal 9 gives 128 + 9 = 137.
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
    // -1 means nothing was started yet; the opener below is then tried just as after a failed
    // start.
    int rc = -1;
    std::error_code ec;
    const bool exists = std::filesystem::exists(FileName, ec);
    // A name that does not exist here and has no "/" may still be a program on PATH. An existing
    // file without execute permission skips this step and goes to the opener.
    if (IsExecutableFile(FileName) || (!exists && FileName.find('/') == std::string::npos))
        rc = Spawn(FileName, SplitParams(Params), Directory, pid);
    if (rc != 0 && exists) // an absolute path can never be taken for an option of the opener
        rc = Spawn("xdg-open", {std::filesystem::absolute(FileName, ec).string()}, Directory, pid);
    else if (rc != 0 && FileName[0] != '-') // an address such as a web page
        rc = Spawn("xdg-open", {FileName}, Directory, pid);
    if (rc == 0 && pid > 0)
        ReapLater(pid);
}

bool RunAndWait(const std::string& FileName, const std::string& Params, std::uint32_t& ExitCode) {
    pid_t pid = 0;
    if (FileName.empty() || Spawn(FileName, SplitParams(Params), {}, pid) != 0)
        return false;
    constexpr std::uint32_t kStillActive = 259;
    // Set before the loop, because the exits that collect no status leave this value for the
    // caller.
    ExitCode = kStillActive;
    ui::Application& app = ui::Application::Instance();
    while (true) {
        int status = 0;
        // WNOHANG gives 0 while the child still runs, so the loop can go on serving the
        // application's messages.
        const pid_t r = waitpid(pid, &status, WNOHANG);
        if (r == pid) {
            ExitCode = ExitStatus(status);
            return true;
        }
        if (r < 0 && errno != EINTR)
            return true;
        if (app.Terminated()) {
            // The child keeps running; the thread takes over the wait that this loop gives up.
            ReapLater(pid);
            return true;
        }
        app.ProcessMessages();
        app.WaitForWork(10);
    }
}

void ListKeyboardLayouts(ui::StringList& List) {
    List.Clear();
}

void CompressString(std::string_view S, TZCompressionLevel Level, std::string& Res) {
    const std::string bytes = core::Utf8ToCp1251(S);
    int level = Z_DEFAULT_COMPRESSION;
    switch (Level) {
    case zcNone:
        level = Z_NO_COMPRESSION;
        break;
    case zcFastest:
        level = Z_BEST_SPEED;
        break;
    case zcDefault:
        level = Z_DEFAULT_COMPRESSION;
        break;
    case zcMax:
        level = Z_BEST_COMPRESSION;
        break;
    }
    // compressBound gives the worst-case length. compress2 takes size as the room available and
    // writes back the length used, so the tail is cut off afterwards. Res is assigned last and
    // keeps its old value when an error is thrown.
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    std::string out(size, '\0');
    const int rc = compress2(reinterpret_cast<Bytef*>(out.data()), &size,
                             reinterpret_cast<const Bytef*>(bytes.data()),
                             static_cast<uLong>(bytes.size()), level);
    if (rc != Z_OK)
        throw core::Error("Грешка при компресиране (zlib " + std::to_string(rc) + ")");
    out.resize(size);
    Res = std::move(out);
}

void RemoveAllSpaces(std::string_view S, std::string& Res) {
    RemoveChar(S, U' ', Res);
}

std::string RemoveAllSpaces(std::string_view S) {
    std::string res;
    RemoveAllSpaces(S, res);
    return res;
}

int CompareVersionStrings(std::string_view A, std::string_view B) {
    if (A == B)
        return 0;
    const auto a = core::Split(A, '.');
    const auto b = core::Split(B, '.');
    // Going to the longer length lets the missing parts count as 0. "1.10" against "1.9" ties on
    // 1, then 10 > 9 gives 1, where comparing as text would say the opposite.
    const std::size_t n = std::max(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const double x = i < a.size() ? core::ParseAmount(a[i]) : 0;
        const double y = i < b.size() ? core::ParseAmount(b[i]) : 0;
        if (x > y)
            return 1;
        if (x < y)
            return -1;
    }
    return 0;
}

namespace {
std::int64_t CounterNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

TStopWatch::TStopWatch(bool startOnCreate) {
    // Must match the unit of CounterNow, which counts nanoseconds; ElapsedMilliseconds divides by
    // it.
    fFrequency = 1'000'000'000;
    fIsHighResolution = std::chrono::steady_clock::period::den >= 1'000'000;
    fIsRunning = false;
    if (startOnCreate)
        Start();
}

void TStopWatch::Start() {
    fStartCount = CounterNow();
    fIsRunning = true;
}

void TStopWatch::Stop() {
    fStopCount = CounterNow();
    fIsRunning = false;
}

std::int64_t TStopWatch::ElapsedMilliseconds() const {
    return ElapsedTicks() * 1000 / fFrequency;
}

std::string TStopWatch::Elapsed() const {
    const std::int64_t ms = ElapsedMilliseconds();
    constexpr std::int64_t kDay = 86'400'000;
    // The remainder is brought into 0 to kDay - 1 so the clock part is never negative: -1 ms gives
    // rest 86399999 and days -1. For 90061005 ms the rest is 3661005 and the text "1 days,
    // 01:01:01.5".
    std::int64_t rest = ms % kDay;
    if (rest < 0)
        rest += kDay;
    const std::int64_t days = (ms - rest) / kDay;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d.%d", static_cast<int>(rest / 3'600'000),
                  static_cast<int>(rest / 60'000 % 60), static_cast<int>(rest / 1000 % 60),
                  static_cast<int>(rest % 1000));
    return std::to_string(days) + " days, " + clock;
}

} // namespace common
