// Table-wide write lock shared by every process that uses a data directory: an advisory lock on
// the file "<dataDir>/<Alias>.<TABLE>.lock", waited for a bounded time on the process clock.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace data {

class Session;

class TableLock {
public:
    static constexpr std::int64_t kDefaultWaitMs = 30000;
    static constexpr std::int64_t kRetryMs = 50;

    TableLock(const Session& session, std::string_view alias, std::string_view table);
    // A lock on any file; displayName names the table in messages.
    TableLock(std::string lockFile, std::string displayName);
    ~TableLock(); // releases a held lock
    TableLock(const TableLock&) = delete;
    TableLock& operator=(const TableLock&) = delete;

    static std::string LockFilePath(const Session& session, std::string_view alias,
                                    std::string_view table);

    // Takes the lock when it is free; false when another holder has it.
    bool TryLock();
    // Waits up to maxWaitMs (core::GetClock()) for the lock; throws core::Error with a
    // Bulgarian message naming the table when the time runs out.
    void Lock(std::int64_t maxWaitMs = kDefaultWaitMs);
    // Throws core::Error when the lock is not held.
    void Unlock();
    bool Locked() const { return fd_ >= 0; }
    const std::string& FilePath() const { return file_; }

private:
    std::string file_;
    std::string name_;
    int fd_ = -1;
};

} // namespace data
