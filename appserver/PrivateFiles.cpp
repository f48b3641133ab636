// Owner-only modes for the data folder.
#include "appserver/PrivateFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "platform/core/Error.h"
#include "platform/core/Paths.h"

namespace appserver {

void MakePrivateDir(const std::string& dir) {
    if (!core::ForceDirectories(dir))
        throw core::Error("Не може да се създаде папката " + dir);
    ::chmod(dir.c_str(), 0700);
}

void MakePrivateFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        throw core::Error("Не може да се създаде файлът " + path);
    ::fchmod(fd, 0600);
    ::close(fd);
}

void MakePrivateTree(const std::string& dir) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(dir, ec))
        return;
    ::chmod(dir.c_str(), 0700);
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const auto& p = it->path();
        if (it->is_symlink(ec))
            continue;
        ::chmod(p.c_str(), it->is_directory(ec) ? 0700 : 0600);
    }
}

} // namespace appserver
