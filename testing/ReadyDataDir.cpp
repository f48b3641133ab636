// Ready data directories: made under a file lock by the first test process that needs one,
// renamed into place when complete, copied file by file afterwards.
#include "testing/ReadyDataDir.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include "appserver/AppServer.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/data/Migrations.h"

namespace testkit {

namespace fs = std::filesystem;

namespace {

// Another build's or another day's ready directories are removed once this old.
constexpr auto kStaleAfter = std::chrono::minutes(10);

std::uint64_t Fnv1a(const std::string& text) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    return h;
}

std::string Hex(std::uint64_t v, int digits) {
    static const char* kDigits = "0123456789abcdef";
    std::string out(static_cast<std::size_t>(digits), '0');
    for (int i = digits - 1; i >= 0; --i, v >>= 4)
        out[static_cast<std::size_t>(i)] = kDigits[v & 15];
    return out;
}

// "<executable>-<its path>-<its build, the day and the options>": a rebuilt executable, a new
// day (the seed dates its periods) or other seed options get a directory of their own.
struct Names {
    std::string Prefix; // shared by every build of this executable
    std::string Name;
};

Names NamesFor(const appserver::ServerOptions& o) {
    std::error_code ec;
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    struct stat st {};
    if (ec || ::stat(exe.c_str(), &st) != 0)
        throw core::Error("Тестовата програма не може да прочете собствения си файл");
    const std::string key = std::to_string(st.st_size) + "|" + std::to_string(st.st_mtim.tv_sec) +
                            "." + std::to_string(st.st_mtim.tv_nsec) + "|" +
                            core::ToIsoDate(core::Date()) + "|" + o.AdminPassword + "|" +
                            std::to_string(static_cast<int>(o.PasswordCost)) + "|" +
                            (o.DemoRows ? "demo" : "");
    Names n;
    n.Prefix = exe.filename().string() + "-" + Hex(Fnv1a(exe.string()), 8) + "-";
    n.Name = n.Prefix + Hex(Fnv1a(key), 16);
    return n;
}

// Holds an exclusive lock on a file for as long as it lives (between processes).
class FileLock {
public:
    explicit FileLock(const std::string& path)
        : fd_(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
        if (fd_ < 0 || ::flock(fd_, LOCK_EX) != 0)
            throw core::Error("Не може да се заключи " + path);
    }
    ~FileLock() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_;
};

void RemoveStale(const std::string& root, const Names& names) {
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (const auto& e : fs::directory_iterator(root, ec)) {
        const std::string file = e.path().filename().string();
        if (file.rfind(names.Prefix, 0) != 0 || file == names.Name || file == names.Name + ".lock")
            continue;
        std::error_code ignore;
        const auto at = fs::last_write_time(e.path(), ignore);
        if (!ignore && now - at > kStaleAfter)
            fs::remove_all(e.path(), ignore);
    }
}

void Make(const std::string& dir, const appserver::ServerOptions& options) {
    appserver::ServerOptions o;
    o.DataDir = dir;
    o.ListenPort = 0;
    o.AdminPassword = options.AdminPassword;
    o.PasswordCost = options.PasswordCost;
    o.DemoRows = options.DemoRows;
    o.SyncWrites = false;
    appserver::AppServer server(o);
    server.Open();
}

// Copies the ready directory; the server's log stays behind (each test's log is its own).
void Copy(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    fs::permissions(to, fs::perms::owner_all, fs::perm_options::replace);
    for (const auto& e : fs::directory_iterator(from)) {
        const fs::path target = to / e.path().filename();
        if (e.is_directory()) {
            if (e.path().filename() == "logs")
                fs::create_directory(target);
            else
                Copy(e.path(), target);
        } else {
            fs::copy_file(e.path(), target);
        }
    }
}

} // namespace

appserver::ServerOptions TestServerOptions(const std::string& dataDir,
                                           const std::string& adminPassword) {
    appserver::ServerOptions o;
    o.DataDir = dataDir;
    o.ListenPort = 0;
    o.AdminPassword = adminPassword;
    o.PasswordCost = admin::PasswordCost::Minimum;
    o.SyncWrites = false; // a test's folder does not outlive it
    return o;
}

std::string ReadyDataDirsRoot() {
    if (const char* dir = std::getenv("PELVA_TEST_FIXTURES"); dir && *dir)
        return dir;
    return core::TempRoot() + "/pelva-fixtures-" + std::to_string(::getuid());
}

bool CopyReadyDataDir(const appserver::ServerOptions& options) {
    // The declared schema of the program's migrations is made once beside the ready directories.
    data::KeepRegisteredSchemaIn(ReadyDataDirsRoot());
    if (options.AdminPassword.empty())
        return false;
    static std::mutex inProcess;
    std::lock_guard<std::mutex> guard(inProcess);
    const std::string root = ReadyDataDirsRoot();
    if (!core::ForceDirectories(root))
        throw core::Error("Не може да се създаде папката " + root);
    const Names names = NamesFor(options);
    const fs::path ready = fs::path(root) / names.Name;
    if (!fs::exists(ready)) {
        FileLock lock(root + "/" + names.Name + ".lock");
        if (!fs::exists(ready)) {
            const std::string building = ready.string() + ".making-" + std::to_string(::getpid());
            fs::remove_all(building);
            Make(building, options);
            fs::rename(building, ready);
            RemoveStale(root, names);
        }
    }
    Copy(ready, options.DataDir);
    return true;
}

} // namespace testkit
