// Advisory lock files (flock) with a bounded, clock-driven wait.
#include "platform/data/TableLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"

namespace data {

TableLock::TableLock(const Session& session, std::string_view alias, std::string_view table)
    : TableLock(LockFilePath(session, alias, table),
                Session::CheckAlias(alias) + "." + std::string(table)) {}

TableLock::TableLock(std::string lockFile, std::string displayName)
    : file_(std::move(lockFile)), name_(std::move(displayName)) {}

TableLock::~TableLock() {
    if (fd_ >= 0) {
        ::flock(fd_, LOCK_UN);
        ::close(fd_);
    }
}

std::string TableLock::LockFilePath(const Session& session, std::string_view alias,
                                    std::string_view table) {
    CheckIdentifier(table);
    // Table names are matched without regard to case, so the file name uses one case.
    return session.DataDir() + "/" + Session::CheckAlias(alias) + "." + core::UpperCase(table) +
           ".lock";
}

bool TableLock::TryLock() {
    if (fd_ >= 0)
        return true;
    const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        throw core::Error("Не може да се отвори файлът за заключване " + file_ + ": " +
                          std::strerror(errno));
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK)
            return false;
        throw core::Error("Не може да се заключи таблицата " + name_ + ": " + std::strerror(err));
    }
    fd_ = fd;
    return true;
}

void TableLock::Lock(std::int64_t maxWaitMs) {
    core::Clock& clock = core::GetClock();
    const std::int64_t start = clock.TickMs();
    while (!TryLock()) {
        const std::int64_t waited = clock.TickMs() - start;
        if (waited >= maxWaitMs)
            throw core::Error("Таблицата " + name_ +
                              " е заключена от друг потребител. Опитайте отново по-късно.");
        clock.SleepMs(std::min(kRetryMs, maxWaitMs - waited));
    }
}

void TableLock::Unlock() {
    if (fd_ < 0)
        throw core::Error("Таблицата " + name_ + " не е заключена");
    ::flock(fd_, LOCK_UN);
    ::close(fd_);
    fd_ = -1;
}

} // namespace data
