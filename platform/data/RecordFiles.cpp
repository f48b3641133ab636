// Record files: appended while a transaction runs, synced before its commit, removed after it.
#include "platform/data/RecordFiles.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>

namespace data {

namespace {

// Create builds names with this infix and IsRecordFileName matches against it, so changing it
// would leave files made under the old infix unrecognised by the sweep.
constexpr std::string_view kInfix = "-redo-";

// "a/b/Commits.db" gives "a/b"; a bare "Commits.db" gives ".", so that the joined path and the
// folder sync still have a folder to work on.
std::string FolderOf(const std::string& mainFile) {
    const auto slash = mainFile.rfind('/');
    return slash == std::string::npos ? std::string(".") : mainFile.substr(0, slash);
}

std::string BaseOf(const std::string& mainFile) {
    const auto slash = mainFile.rfind('/');
    return slash == std::string::npos ? mainFile : mainFile.substr(slash + 1);
}

// A new file's directory entry is flushed by an fsync of the folder, not of the file; without it a
// crash could lose the name although the bytes were written.
bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::fsync(fd) == 0;
    ::close(fd);
    return ok;
}

} // namespace

bool IsRecordFileName(const std::string& mainFile, std::string_view name) {
    const std::string prefix = BaseOf(mainFile) + std::string(kInfix);
    // The size test demands at least one character after the prefix. A slash or a letter in the
    // rest fails the loop below, so an accepted name is an entry of the main file's own folder.
    if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix)
        return false;
    for (const char c : name.substr(prefix.size()))
        if (!((c >= '0' && c <= '9') || c == '-'))
            return false;
    return true;
}

std::string RecordFilePath(const std::string& mainFile, std::string_view name) {
    return FolderOf(mainFile) + "/" + std::string(name);
}

RecordFile::~RecordFile() {
    Close();
}

// The descriptor, and the lock that goes with it, passes to the new object; setting the source's
// to -1 keeps its destructor from closing it. The main path is copied rather than moved, so the
// source can still start a file of its own.
RecordFile::RecordFile(RecordFile&& o) noexcept
    : main_(o.main_), name_(std::move(o.name_)), fd_(o.fd_), size_(o.size_), error_(o.error_) {
    o.fd_ = -1;
    o.name_.clear();
    o.size_ = 0;
    o.error_ = 0;
}

RecordFile& RecordFile::operator=(RecordFile&& o) noexcept {
    if (this != &o) {
        // The file held until now is closed but stays on the disk, as in the destructor.
        Close();
        main_ = o.main_;
        name_ = std::move(o.name_);
        fd_ = o.fd_;
        size_ = o.size_;
        error_ = o.error_;
        o.fd_ = -1;
        o.name_.clear();
        o.size_ = 0;
        o.error_ = 0;
    }
    return *this;
}

bool RecordFile::Create() {
    // Shared by the whole process: the pid separates processes and this counter separates the
    // files of one, as in "-redo-812-0" and "-redo-812-1".
    static std::atomic<std::uint64_t> next{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = BaseOf(main_) + std::string(kInfix) + std::to_string(::getpid()) +
                                 "-" + std::to_string(next++);
        const std::string path = RecordFilePath(main_, name);
        const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0) {
            // A file left by an earlier process with the same pid may bear this name; the next
            // count is tried.
            if (errno == EEXIST)
                continue;
            error_ = errno;
            return false;
        }
        // Held while it is written; a sweep that took it between its creation and the lock
        // has removed it, and another is made.
        struct stat mine {
        }, there{};
        // The lock may have been waited for while the sweep unlinked the path. Comparing the inode
        // behind the descriptor with the one behind the path shows whether the name still leads to
        // this file.
        if (::flock(fd, LOCK_EX) != 0 || ::fstat(fd, &mine) != 0 ||
            ::stat(path.c_str(), &there) != 0 || mine.st_ino != there.st_ino) {
            ::close(fd);
            continue;
        }
        fd_ = fd;
        name_ = name;
        size_ = 0;
        return true;
    }
    error_ = error_ ? error_ : EEXIST;
    return false;
}

bool RecordFile::Append(std::string_view bytes) {
    if (fd_ < 0 && !Create())
        return false;
    while (!bytes.empty()) {
        // Writing at size_ rather than at a file position means that after Truncate the next bytes
        // land at the new end, with no seek.
        const ssize_t n = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(size_));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            error_ = errno;
            return false;
        }
        // A short write moves the end on by what was written and the loop sends the rest. After a
        // failure size_ still counts the part that got through.
        size_ += static_cast<std::uint64_t>(n);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool RecordFile::Truncate(std::uint64_t size) {
    // A size at or past the end is left alone, so this cannot lengthen the file.
    if (fd_ < 0 || size >= size_)
        return true;
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) {
        error_ = errno;
        return false;
    }
    size_ = size;
    return true;
}

bool RecordFile::Sync() {
    if (fd_ < 0)
        return true;
    if (::fdatasync(fd_) != 0 || !SyncFolder(FolderOf(main_))) {
        error_ = errno ? errno : EIO;
        return false;
    }
    return true;
}

void RecordFile::Remove() {
    if (fd_ < 0)
        return;
    ::unlink(RecordFilePath(main_, name_).c_str());
    Close();
}

void RecordFile::Close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    name_.clear();
    size_ = 0;
    error_ = 0;
}

void RemoveLeftRecordFiles(const std::string& mainFile, const std::set<std::string>& named) {
    namespace fs = std::filesystem;
    std::error_code ec;
    for (fs::directory_iterator it(FolderOf(mainFile), ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!IsRecordFileName(mainFile, name) || named.count(name))
            continue;
        const int fd = ::open(it->path().c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A lock that cannot be had at once means a writer still holds the file, so it is kept.
        // The unlink happens under the lock, which lets a Create waiting for it notice that its
        // file has gone.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(it->path().c_str()); // its writer is gone: its transaction never committed
        ::close(fd);
    }
}

} // namespace data
