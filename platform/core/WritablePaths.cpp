// The check of a file the program is about to write at a place a setting names.
#include "platform/core/WritablePaths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"

namespace core {

namespace fs = std::filesystem;

namespace {

// Files and folders a login, a shell or the desktop runs or reads at start, wherever they are.
constexpr std::array<std::string_view, 24> kStartUpNames{
    ".bashrc",   ".bash_profile", ".bash_login",   ".bash_logout",     ".profile",
    ".zshrc",    ".zprofile",     ".zshenv",       ".zlogin",          ".zlogout",
    ".cshrc",    ".tcshrc",       ".login",        ".logout",          ".xinitrc",
    ".xprofile", ".xsession",     ".xsessionrc",   ".pam_environment", ".config",
    ".ssh",      "autostart",     "environment.d", "profile.d"};

// Compares one whole path component, with case, so "profile.d" matches but "my.profile" does not.
bool IsStartUpName(const std::string& name) {
    for (const std::string_view n : kStartUpNames)
        if (name == n)
            return true;
    return false;
}

// The path below folder, when it lies there.
std::optional<fs::path> Below(const fs::path& path, const fs::path& folder) {
    // Goes component by component, not by characters: /home/u/docs/a.txt is not below /home/u/doc,
    // because "docs" differs from "doc". A path equal to the folder gives an empty rest, which
    // still counts as lying there.
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty()) // the end of a folder written with a trailing "/"
            break;
        if (p == path.end() || *p != *f)
            return std::nullopt;
    }
    fs::path rest;
    for (; p != path.end(); ++p)
        rest /= *p;
    return rest;
}

// Meant for the part below an allowed folder, so that the folder itself may lie under a dotted
// one.
bool HasHiddenPart(const fs::path& relative) {
    for (const fs::path& part : relative) {
        const std::string s = part.string();
        if (!s.empty() && s[0] == '.')
            return true;
    }
    return false;
}

// Unlike the hidden check, this one is given whole paths, so a start-up name above or in the
// allowed folder refuses the file too.
bool HasStartUpPart(const fs::path& path) {
    for (const fs::path& part : path)
        if (IsStartUpName(part.string()))
            return true;
    return false;
}

// The folder resolved; empty when it is not given.
fs::path Resolved(const std::string& folder) {
    if (folder.empty())
        return {};
    std::error_code ec;
    // Links are followed in the part that exists and the rest is only normalised, so a folder not
    // yet created still gives a path to compare with.
    fs::path p = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    return ec ? fs::path() : p;
}

} // namespace

std::vector<std::string> DefaultWriteFolders() {
    return {DocumentsDir(), DataDir()};
}

namespace {

// Where a writable file lies: its allowed folder, resolved, and the rest of its resolved path.
struct Place {
    fs::path Folder;
    // Relative to Folder: subfolders, then the file name. No part starts with a dot, as Locate
    // refuses those before filling this in.
    fs::path Rest;
};

// Returns the reason for refusal, or an empty string when the file may be written; place is filled
// only in that case and may be null. Two forms of the path are judged: given, as written but
// normalised, and real, with its links followed.
std::string Locate(const std::string& path, const std::vector<std::string>& folders, Place* place) {
    if (path.empty())
        return "не е посочено име на файл";
    std::error_code ec;
    const fs::path given = fs::absolute(path, ec).lexically_normal();
    if (ec || !given.has_filename())
        return "не е посочено име на файл";
    const fs::file_status link = fs::symlink_status(given, ec);
    // symlink_status sees the link itself while exists follows it. A dangling link has to stop
    // here, because weakly_canonical would keep its name as that of a missing file and hide where
    // it points.
    if (fs::is_symlink(link) && !fs::exists(given, ec))
        return "файлът е връзка към несъществуващ файл";
    const fs::path real = fs::weakly_canonical(given, ec);
    if (ec)
        return "пътят не може да бъде проверен";
    // A file that does not exist yet passes; an existing folder or device does not.
    if (fs::exists(real, ec) && !fs::is_regular_file(real, ec))
        return "това не е обикновен файл";
    // Both forms are needed: an ordinary name may link to .bashrc, and .bashrc may itself be a
    // link to an ordinary name.
    if (HasStartUpPart(given) || HasStartUpPart(real))
        return "това е скрит файл или файл, който се изпълнява при стартиране";
    bool givenInside = false;
    for (const std::string& f : folders) {
        const fs::path folder = Resolved(f);
        if (folder.empty())
            continue;
        // The first folder holding the file decides; a hidden part below it refuses at once,
        // without trying the later folders.
        if (const auto rest = Below(real, folder)) {
            if (HasHiddenPart(*rest))
                return "това е скрит файл или файл, който се изпълнява при стартиране";
            if (place != nullptr)
                *place = {folder, *rest};
            return {};
        }
        // Only picks the message: the path as written lies in an allowed folder, but its resolved
        // form did not.
        if (Below(given, fs::absolute(f, ec).lexically_normal()))
            givenInside = true;
    }
    if (givenInside)
        return "пътят води чрез връзка извън разрешените папки";
    return "папката не е сред разрешените за запис на това работно място";
}

constexpr const char* kThroughLink = "пътят води чрез връзка извън разрешените папки";

[[noreturn]] void Refuse(const std::string& path, const std::string& why) {
    throw Error("Файлът " + path + " не може да бъде записан: " + why);
}

// Resets the caller's variable to -1, so closing it again does nothing.
void CloseFd(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

// Opens the folders below root one by one, none through a link: the last one's descriptor, or
// -errno of the step that failed.
int OpenBelow(int root, const std::vector<std::string>& below) {
    // Works on a duplicate, so the loop can close each descriptor it leaves while root stays open
    // for the caller. With no names below, the duplicate itself is returned; the caller closes the
    // result.
    int fd = ::fcntl(root, F_DUPFD_CLOEXEC, 0);
    if (fd < 0)
        return -errno;
    for (const std::string& name : below) {
        const int next =
            ::openat(fd, name.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        // Kept before CloseFd, whose close could overwrite errno.
        const int err = errno;
        CloseFd(fd);
        if (next < 0)
            return -err;
        fd = next;
    }
    return fd;
}

[[noreturn]] void RefuseFolder(const std::string& path, int err) {
    // Opening a link with O_DIRECTORY and O_NOFOLLOW may fail with either of these errors,
    // depending on the system.
    if (err == ELOOP || err == ENOTDIR)
        Refuse(path, kThroughLink);
    Refuse(path, err == ENOENT ? "папката не съществува" : "папката не може да бъде отворена");
}

// Device and inode together identify a folder whatever its name; a failed fstat counts as a
// difference.
bool SameNode(int a, int b) {
    struct stat sa {};
    struct stat sb {};
    return ::fstat(a, &sa) == 0 && ::fstat(b, &sb) == 0 && sa.st_dev == sb.st_dev &&
           sa.st_ino == sb.st_ino;
}

// One write may take only part of the bytes, so the rest is offered again. A result of zero counts
// as failure, which keeps the loop from running forever.
bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

} // namespace

std::string WriteRefusal(const std::string& path, const std::vector<std::string>& folders) {
    return Locate(path, folders, nullptr);
}

void CheckWritablePath(const std::string& path, const std::vector<std::string>& folders) {
    const std::string why = WriteRefusal(path, folders);
    if (!why.empty())
        throw Error("Файлът " + path + " не може да бъде записан: " + why);
}

// Locates the file, then opens the allowed folder and the file's own folder and keeps both
// descriptors, so that Write can tell whether the folder is still the one checked.
WritableFile WritableFile::Open(const std::string& path, const std::vector<std::string>& folders) {
    Place place;
    const std::string why = Locate(path, folders, &place);
    if (!why.empty())
        Refuse(path, why);
    WritableFile f;
    f.path_ = path;
    f.name_ = place.Rest.filename().string();
    for (const fs::path& part : place.Rest.parent_path())
        if (!part.empty())
            f.below_.push_back(part.string());
    // A folder still missing is left to the write, which fails then; a link is refused now.
    f.root_ = ::open(place.Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int folder = f.root_ >= 0 ? OpenBelow(f.root_, f.below_) : -errno;
    if (folder == -ELOOP || folder == -ENOTDIR)
        RefuseFolder(path, -folder);
    f.folder_ = folder >= 0 ? folder : -1;
    // Looks at the name itself without following it, so a link that appeared after Locate is
    // refused as well. A missing file passes.
    struct stat st {};
    if (f.folder_ >= 0 && ::fstatat(f.folder_, f.name_.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        !S_ISREG(st.st_mode))
        Refuse(path, S_ISLNK(st.st_mode) ? kThroughLink : "това не е обикновен файл");
    return f;
}

// The source is left with -1 in both descriptors, so its destructor closes nothing that now
// belongs here.
WritableFile::WritableFile(WritableFile&& other) noexcept
    : path_(std::move(other.path_)), root_(std::exchange(other.root_, -1)),
      below_(std::move(other.below_)), name_(std::move(other.name_)),
      folder_(std::exchange(other.folder_, -1)) {}

WritableFile& WritableFile::operator=(WritableFile&& other) noexcept {
    if (this != &other) {
        CloseFd(root_);
        CloseFd(folder_);
        path_ = std::move(other.path_);
        root_ = std::exchange(other.root_, -1);
        below_ = std::move(other.below_);
        name_ = std::move(other.name_);
        folder_ = std::exchange(other.folder_, -1);
    }
    return *this;
}

WritableFile::~WritableFile() {
    CloseFd(root_);
    CloseFd(folder_);
}

void WritableFile::Write(std::string_view bytes) const {
    if (root_ < 0)
        Refuse(path_, "папката не може да бъде отворена");
    // The folders are walked again: one moved away or replaced by a link since the check is not
    // the folder checked.
    int now = OpenBelow(root_, below_);
    if (now < 0)
        RefuseFolder(path_, -now);
    // The descriptor held since Open keeps the old inode in use, so a new folder cannot get the
    // same number and pass for it. When the folder was missing at Open there is nothing to
    // compare.
    if (folder_ >= 0 && !SameNode(now, folder_)) {
        CloseFd(now);
        Refuse(path_, "папката е променена след проверката");
    }

    static std::atomic<unsigned> counter{0};
    std::random_device random;
    std::string temp;
    int fd = -1;
    // A taken name (EEXIST) leads to another try, up to 100; other errors end the loop. O_EXCL
    // guarantees a new file, not an existing one or a link, and creating it in the target folder
    // keeps the later rename within one directory.
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = "." + name_ + "." + std::to_string(::getpid()) + "-" +
               std::to_string(random() ^ counter++);
        fd =
            ::openat(now, temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0) {
        CloseFd(now);
        Refuse(path_, "файлът не може да бъде създаден");
    }
    // The bytes are flushed to disk before the rename, so the final name is not given to contents
    // still unwritten. The close stands apart so that it runs even when writing failed.
    const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    // The rename replaces an earlier file in one step; on a failure before it that file keeps its
    // old contents and only the temporary one is removed.
    if (!written || !closed || ::renameat(now, temp.c_str(), now, name_.c_str()) != 0) {
        ::unlinkat(now, temp.c_str(), 0);
        CloseFd(now);
        Refuse(path_, "грешка при запис");
    }
    CloseFd(now);
}

} // namespace core
