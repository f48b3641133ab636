// The firms' data on the server: one directory per firm (DATA/firms/<id>) holding the same alias
// files as the local store, with the same tables. Each firm keeps a pool of opened connections
// (aliases attached, schemas parsed, statements prepared) that the calls borrow and give back.
#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "admin/posting/FirmSeed.h"
#include "platform/data/Database.h"

namespace data {
class Session;
}

namespace appserver {

// The message of a call that found no connection free within the wait.
inline constexpr const char* kOverloaded =
    "Сървърът е претоварен: няма свободна връзка към данните. Опитайте отново след малко.";

// One connection's place among the connections all firms' pools may keep open at once; given
// back when destroyed.
class ConnectionSlot {
public:
    struct Budget;
    ConnectionSlot() = default;
    explicit ConnectionSlot(std::shared_ptr<Budget> budget) : budget_(std::move(budget)) {}
    ConnectionSlot(ConnectionSlot&& o) noexcept = default;
    ConnectionSlot& operator=(ConnectionSlot&& o) noexcept;
    ~ConnectionSlot();

private:
    std::shared_ptr<Budget> budget_;
};

// A firm's connection borrowed for one call; it goes back to its pool when the handle is
// destroyed. Used like a pointer to the session.
class FirmHandle {
public:
    struct Pool;
    FirmHandle() = default;
    FirmHandle(std::shared_ptr<Pool> pool, std::unique_ptr<data::Session> session,
               ConnectionSlot slot);
    FirmHandle(FirmHandle&&) noexcept;
    FirmHandle& operator=(FirmHandle&&) noexcept;
    ~FirmHandle();

    data::Session& operator*() const { return *session_; }
    data::Session* operator->() const { return session_.get(); }
    data::Session* get() const { return session_.get(); }
    explicit operator bool() const { return session_ != nullptr; }
    // Gives the connection back now.
    void reset() { GiveBack(); }
    // Takes the connection out of its pool for good (code that keeps a session of its own).
    operator std::unique_ptr<data::Session>() &&;

private:
    void GiveBack();
    std::shared_ptr<Pool> pool_;
    std::unique_ptr<data::Session> session_;
    ConnectionSlot slot_;
};

// The firm's writer connection, the holder's alone while it lives. Calls that store documents
// take it in turn, so its page cache and prepared statements stay warm between them instead of
// each call's connection reading again what the others wrote. Its commits do not checkpoint the
// write-ahead logs: the holder that gives it back checkpoints a grown log on another connection,
// after the next call has taken the writer.
//
// A holder that shares its commit (saves of documents) writes within the writer's open group
// transaction and ends with Commit(): while other calls wait for the writer, it hands the group
// on and waits; the last holder of a group commits it for all, so that the disk is synced once
// for many saves. A holder that does not share commits the open group first and then works on
// its own transactions.
class FirmWriter {
public:
    explicit FirmWriter(std::shared_ptr<FirmHandle::Pool> pool, bool shareCommit = false);
    FirmWriter(const FirmWriter&) = delete;
    FirmWriter& operator=(const FirmWriter&) = delete;
    ~FirmWriter();

    data::Session& operator*() const;
    // Returns once what the holder wrote is committed; throws core::Error when that commit
    // failed (nothing of the holder's is stored then). Only for a holder that shares its commit.
    void Commit();

private:
    void HandOnOrEnd();
    std::shared_ptr<FirmHandle::Pool> pool_;
    std::unique_lock<std::mutex> lock_;
    std::uint64_t group_ = 0; // the group the holder writes in; 0 when it does not share
    bool ended_ = false;
};

class FirmStore {
public:
    explicit FirmStore(std::string firmsDir, data::DatabaseOptions options = {});
    ~FirmStore();

    std::string FirmDir(int firmId) const;
    bool Exists(int firmId) const;
    // A connection to the firm's aliases from its pool (opened when none is free); throws
    // core::Error when the firm has no directory. Each call borrows its own; the work tables of
    // the temporary alias are dropped when it is given back.
    FirmHandle Open(int firmId) const;
    // The firm's writer connection (opened on first use); waits while another call holds it.
    std::unique_ptr<FirmWriter> OpenWriter(int firmId, bool shareCommit = false) const;
    // Creates the directory when missing, brings the tables up to date and adds what the seed
    // lists and the firm lacks.
    admin::SeedResult Prepare(int firmId, const admin::FirmSeed& seed) const;

    // Runs on every connection the pools open (limits, progress check); set before the calls.
    void SetConnectionSetup(std::function<void(data::Session&)> setup);
    // Free connections kept per firm.
    void SetIdleLimit(int connections);
    // Connections of all firms open at once (0: no bound). A call that needs one more waits up
    // to `wait` for one to be given back (a free one of another firm is closed for it), then
    // is refused with kOverloaded.
    void SetConnectionLimit(int connections,
                            std::chrono::milliseconds wait = std::chrono::seconds(15));
    // The bound asked of `sizing` (given the connections open now) instead: at once, and again
    // by a call that finds it reached (at most every 100 ms). A connection given back while
    // more are open than the bound is closed.
    void SetConnectionSizing(std::function<int(int open)> sizing);
    int ConnectionLimit() const;
    // Connections opened so far (all firms): for checks that the pools are reused.
    int OpenedConnections() const;
    // Connections open now (all firms, borrowed or free).
    int OpenConnections() const;
    // Connections that calls hold now (all firms): borrowed ones, and writers while they write.
    int HeldConnections() const;
    // Closes the free connections and the writer connection of every firm.
    void CloseIdle();

private:
    std::shared_ptr<FirmHandle::Pool> PoolOf(int firmId) const;
    void PrepareFiles(const std::string& dir) const;

    std::string dir_;
    data::DatabaseOptions options_;
    mutable std::mutex m_;
    mutable std::map<int, std::shared_ptr<FirmHandle::Pool>> pools_;
    std::function<void(data::Session&)> setup_;
    int idleLimit_ = 16;
    std::shared_ptr<ConnectionSlot::Budget> budget_;
};

} // namespace appserver
