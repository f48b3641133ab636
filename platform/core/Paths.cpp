// Program and user folders, file-name helpers and atomic whole-file writes.
#include "platform/core/Paths.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/core/Error.h"

namespace core {

namespace {

std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

std::string HomeDir() {
    std::string home = Env("HOME");
    if (!home.empty())
        return home;
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir)
        return pw->pw_dir;
    return "/tmp";
}

std::string WithoutTrailingSlash(std::string p) {
    while (p.size() > 1 && p.back() == '/')
        p.pop_back();
    return p;
}

// $override, else $xdgVar/pelva, else ~/fallback/pelva.
std::string UserDir(const char* overrideVar, const char* xdgVar, const char* fallback) {
    std::string dir = Env(overrideVar);
    if (!dir.empty())
        return WithoutTrailingSlash(dir);
    dir = Env(xdgVar);
    if (!dir.empty())
        return IncludeTrailingPathDelimiter(dir) + "pelva";
    return IncludeTrailingPathDelimiter(HomeDir()) + fallback + "/pelva";
}

std::string SysError(const std::string& what, const std::string& path, int err) {
    return what + " \"" + path + "\": " + std::strerror(err);
}

std::size_t NameStart(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? 0 : slash + 1;
}

// Position of the extension's "." in the name part, npos when none.
std::size_t ExtStart(std::string_view path) {
    const std::size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || dot < NameStart(path))
        return std::string_view::npos;
    return dot;
}

} // namespace

std::string ExecutablePath() {
    std::vector<char> buf(1024);
    while (true) {
        const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0)
            return {};
        if (static_cast<std::size_t>(n) < buf.size())
            return std::string(buf.data(), n);
        buf.resize(buf.size() * 2);
    }
}

std::string ExecutableDir() {
    return ExtractFileDir(ExecutablePath());
}

std::string ConfigDir() {
    return UserDir("PELVA_CONFIG_DIR", "XDG_CONFIG_HOME", ".config");
}

std::string DataDir() {
    return UserDir("PELVA_DATA_DIR", "XDG_DATA_HOME", ".local/share");
}

std::string DocumentsDir() {
    const std::string dir = Env("XDG_DOCUMENTS_DIR");
    if (!dir.empty())
        return WithoutTrailingSlash(dir);
    return IncludeTrailingPathDelimiter(HomeDir()) + "Documents";
}

std::string DesktopDir() {
    const std::string dir = Env("XDG_DESKTOP_DIR");
    if (!dir.empty())
        return WithoutTrailingSlash(dir);
    return IncludeTrailingPathDelimiter(HomeDir()) + "Desktop";
}

std::string TempRoot() {
    const std::string dir = Env("TMPDIR");
    return dir.empty() ? std::string("/tmp") : WithoutTrailingSlash(dir);
}

std::string IncludeTrailingPathDelimiter(std::string_view path) {
    std::string p(path);
    if (p.empty() || p.back() != '/')
        p.push_back('/');
    return p;
}

std::string ExtractFileName(std::string_view path) {
    return std::string(path.substr(NameStart(path)));
}

std::string ExtractFileDir(std::string_view path) {
    std::size_t start = NameStart(path);
    if (start == 0)
        return {};
    // Drop the separator unless it is the root.
    return std::string(path.substr(0, start > 1 ? start - 1 : start));
}

std::string ExtractFilePath(std::string_view path) {
    return std::string(path.substr(0, NameStart(path)));
}

std::string ExtractFileExt(std::string_view path) {
    const std::size_t dot = ExtStart(path);
    return dot == std::string_view::npos ? std::string() : std::string(path.substr(dot));
}

std::string ChangeFileExt(std::string_view path, std::string_view ext) {
    const std::size_t dot = ExtStart(path);
    std::string out(path.substr(0, dot == std::string_view::npos ? path.size() : dot));
    out.append(ext);
    return out;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat st {};
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const std::string& path) {
    if (path.empty())
        return false;
    std::string p = WithoutTrailingSlash(path);
    if (DirectoryExists(p))
        return true;
    const std::string parent = ExtractFileDir(p);
    if (!parent.empty() && parent != p && !ForceDirectories(parent))
        return false;
    if (mkdir(p.c_str(), 0777) == 0)
        return true;
    return errno == EEXIST && DirectoryExists(p);
}

std::optional<std::string> ReadWholeFile(const std::string& path) {
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return std::nullopt;
        throw Error(SysError("Файлът не може да бъде отворен", path, errno));
    }
    std::string out;
    char buf[65536];
    while (true) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            const int err = errno;
            close(fd);
            throw Error(SysError("Грешка при четене на файла", path, err));
        }
        out.append(buf, static_cast<std::size_t>(n));
    }
    close(fd);
    return out;
}

void WriteFileAtomically(const std::string& path, std::string_view data, unsigned newFileMode) {
    std::string dir = ExtractFileDir(path);
    if (dir.empty())
        dir = ".";
    std::string tmp = IncludeTrailingPathDelimiter(dir) + "." + ExtractFileName(path) + ".XXXXXX";
    const int fd = mkstemp(tmp.data());
    if (fd < 0)
        throw Error(SysError("Не може да се създаде временен файл в", dir, errno));

    // Keep an existing file's permissions.
    struct stat st {};
    mode_t mode;
    if (stat(path.c_str(), &st) == 0) {
        mode = st.st_mode & 07777;
    } else {
        mode = static_cast<mode_t>(newFileMode & 07777);
    }
    int err = 0;
    if (fchmod(fd, mode) != 0)
        err = errno;
    std::size_t done = 0;
    while (err == 0 && done < data.size()) {
        const ssize_t n = write(fd, data.data() + done, data.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            err = errno;
        } else {
            done += static_cast<std::size_t>(n);
        }
    }
    if (err == 0 && fsync(fd) != 0)
        err = errno;
    if (close(fd) != 0 && err == 0)
        err = errno;
    if (err == 0 && rename(tmp.c_str(), path.c_str()) != 0)
        err = errno;
    if (err != 0) {
        unlink(tmp.c_str());
        throw Error(SysError("Файлът не може да бъде записан", path, err));
    }
}

} // namespace core
