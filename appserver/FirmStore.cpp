// Firm directories of the server and their pools of opened connections.
#include "appserver/FirmStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <map>
#include <optional>
#include <vector>

#include "appserver/Descriptors.h"
#include "appserver/PrivateFiles.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace appserver {

namespace {
std::atomic<int> opened{0};

// The writer's logs are checkpointed after the writer is given back, on another connection,
// each time they grow by this many pages (SQLite's own default)...
constexpr int kCheckpointPages = 1000;
// ...and by the writer itself once a log reaches this size, so that it can start again while
// writes keep coming.
constexpr int kLongestWalPages = 10000;
// Saves that share one commit at most (the others wait for the next).
constexpr int kMostSharing = 16;
// Group results kept for the members that have not read theirs yet.
constexpr std::uint64_t kKeptResults = 1024;
// The bound of the connections is asked again at most this often, by the calls that find it
// reached.
constexpr auto kResizeEvery = std::chrono::milliseconds(100);
} // namespace

struct ConnectionSlot::Budget {
    std::mutex M;
    std::condition_variable Changed;
    std::uint64_t Generation = 0; // moves on whenever a place or a free connection may be there
    int Open = 0;
    int Limit = 0;
    // Connections that calls hold now: borrowed for a call, or the writer while one writes.
    std::atomic<int> Held{0};
    std::chrono::milliseconds Wait{15000};
    // Closes a free connection of any firm; false when there is none. Set by the store.
    std::function<bool()> CloseAFreeOne;
    // The bound for the connections open now; null: Limit stays as it was set.
    std::function<int(int open)> Sizing;
    std::chrono::steady_clock::time_point SizedAt{};

    static std::optional<ConnectionSlot> TryTake(const std::shared_ptr<Budget>& b, bool force) {
        std::lock_guard<std::mutex> lock(b->M);
        if (!force && b->Limit > 0 && b->Open >= b->Limit)
            return std::nullopt;
        ++b->Open;
        return ConnectionSlot(b);
    }
    std::uint64_t Seen() {
        std::lock_guard<std::mutex> lock(M);
        return Generation;
    }
    void Signal() {
        {
            std::lock_guard<std::mutex> lock(M);
            ++Generation;
        }
        Changed.notify_all();
    }
    // Asks Sizing for the bound, unless it was asked less than kResizeEvery ago; true when the
    // bound grew.
    bool Resize(bool always) {
        std::function<int(int)> sizing;
        int open = 0;
        {
            std::lock_guard<std::mutex> lock(M);
            const auto now = std::chrono::steady_clock::now();
            if (!Sizing || (!always && now - SizedAt < kResizeEvery))
                return false;
            SizedAt = now;
            sizing = Sizing;
            open = Open;
        }
        const int limit = sizing(open);
        bool grew = false;
        {
            std::lock_guard<std::mutex> lock(M);
            grew = limit > Limit;
            Limit = limit;
            if (grew)
                ++Generation;
        }
        if (grew)
            Changed.notify_all();
        return grew;
    }
    // Whether more connections are open than the bound allows.
    bool Above() {
        std::lock_guard<std::mutex> lock(M);
        return Limit > 0 && Open > Limit;
    }
    // False when nothing changed until `until`.
    bool WaitForChange(std::uint64_t seen, std::chrono::steady_clock::time_point until) {
        std::unique_lock<std::mutex> lock(M);
        return Changed.wait_until(lock, until, [&] { return Generation != seen; });
    }
};

ConnectionSlot& ConnectionSlot::operator=(ConnectionSlot&& o) noexcept {
    if (this != &o) {
        ConnectionSlot old(std::move(*this));
        budget_ = std::move(o.budget_);
    }
    return *this;
}

ConnectionSlot::~ConnectionSlot() {
    if (!budget_)
        return;
    {
        std::lock_guard<std::mutex> lock(budget_->M);
        --budget_->Open;
        ++budget_->Generation;
    }
    budget_->Changed.notify_all();
}

struct FirmHandle::Pool {
    struct Entry {
        std::unique_ptr<data::Session> Session;
        ConnectionSlot Slot;
    };
    std::string Dir;
    data::DatabaseOptions Options;
    std::function<void(data::Session&)> Setup;
    int IdleLimit = 16;
    std::shared_ptr<ConnectionSlot::Budget> Budget;
    std::mutex M;
    std::vector<Entry> Idle;
    // The writer connection, guarded by its own mutex for as long as a call uses it.
    std::mutex WriterM;
    Entry Writer;
    std::atomic<int> Waiting{0}; // calls waiting for the writer
    // Whether the commits a crash left incomplete in the firm's files have been completed.
    std::atomic<bool> Completed{false};
    // The open group of shared commits (guarded by WriterM), and the results of ended groups.
    std::unique_ptr<data::Transaction> Group;
    std::uint64_t GroupId = 0;
    int GroupMembers = 0;
    std::mutex EndedM;
    std::condition_variable Ended;
    std::uint64_t LastEnded = 0;
    struct Failure {
        int Code = 0; // the store's result code, 0 for another error
        std::string Text;
    };
    std::map<std::uint64_t, Failure> Failures;

    // Commits the open group (WriterM held); its members learn how it ended.
    void EndGroup() noexcept {
        if (!Group)
            return;
        std::optional<Failure> failure;
        try {
            Group->Commit();
        } catch (const data::DatabaseError& e) {
            failure = Failure{e.Code(), std::string("Документът не е записан: ") + e.what()};
        } catch (const std::exception& e) {
            failure = Failure{0, std::string("Документът не е записан: ") + e.what()};
        }
        Group.reset(); // rolls back what a failed commit left open
        {
            std::lock_guard<std::mutex> lock(EndedM);
            LastEnded = GroupId;
            if (failure)
                Failures[GroupId] = std::move(*failure);
            while (!Failures.empty() && Failures.begin()->first + kKeptResults < LastEnded)
                Failures.erase(Failures.begin());
        }
        Ended.notify_all();
    }

    // Completes, once and before any call reads the firm, the commits a crash left incomplete:
    // on `session` when it is given (the connection that prepares the firm), else on the
    // writer. The connections that serve reads never write for it.
    void CompleteCommits(data::Session* session = nullptr) {
        if (Completed.load())
            return;
        std::lock_guard<std::mutex> lock(WriterM);
        if (Completed.load())
            return;
        if (!session) {
            if (!Writer.Session) {
                Writer = *Take(true);
                Writer.Session->Db().DeferCheckpoints();
            }
            session = Writer.Session.get();
        }
        try {
            data::CompleteCommits(session->Db());
        } catch (...) {
            if (session == Writer.Session.get())
                Writer = {}; // the firm stays closed; the next call tries again
            throw;
        }
        Completed = true;
    }

    // A free connection, or a new one while the bound allows; else waits for one (without
    // `wait`, gives none back instead). A connection that cannot be opened for lack of
    // descriptors is waited for as well: another call gives one back, or a socket closes.
    std::optional<Entry> Take(bool wait) {
        const auto until = std::chrono::steady_clock::now() + Budget->Wait;
        for (;;) {
            std::uint64_t seen = Budget->Seen();
            {
                std::lock_guard<std::mutex> lock(M);
                if (!Idle.empty()) {
                    Entry e = std::move(Idle.back());
                    Idle.pop_back();
                    return e;
                }
            }
            bool shortOfDescriptors = false;
            if (auto slot = ConnectionSlot::Budget::TryTake(Budget, false)) {
                if (auto session = OpenNew(slot))
                    return Entry{std::move(session), std::move(*slot)};
                shortOfDescriptors = true;
                seen = Budget->Seen(); // the place given back is no change to wait for
            }
            if (!wait)
                return std::nullopt;
            if (!shortOfDescriptors && Budget->Resize(false))
                continue;
            std::function<bool()> closeAFreeOne;
            {
                std::lock_guard<std::mutex> lock(Budget->M);
                closeAFreeOne = Budget->CloseAFreeOne;
            }
            if (closeAFreeOne && closeAFreeOne())
                continue;
            // In slices, so that a bound grown meanwhile is seen.
            const auto now = std::chrono::steady_clock::now();
            if (now >= until)
                throw core::Error(kOverloaded);
            Budget->WaitForChange(seen, std::min(until, now + 2 * kResizeEvery));
        }
    }

    // A new connection; null when the process is out of descriptors (its place in `slot` given
    // back then).
    std::unique_ptr<data::Session> OpenNew(std::optional<ConnectionSlot>& slot) const {
        try {
            auto s = std::make_unique<data::Session>(Dir, Options);
            if (Setup)
                Setup(*s);
            ++opened;
            return s;
        } catch (const core::Error& e) {
            // Out of descriptors is the load, not the firm's files.
            if (!ShortOfDescriptors(e))
                throw;
            slot.reset();
            return nullptr;
        }
    }

    // Whether an open failed for lack of descriptors: none is left now, or the store could not
    // open (or map) a file while fewer are free than one connection keeps.
    static bool ShortOfDescriptors(const core::Error& e) {
        const int probe = ::dup(2);
        if (probe < 0)
            return errno == EMFILE || errno == ENFILE;
        ::close(probe);
        const auto* store = dynamic_cast<const data::DatabaseError*>(&e);
        const int code = store ? (store->Code() & 0xff) : 0;
        if (code != SQLITE_CANTOPEN && code != SQLITE_IOERR)
            return false;
        const long inUse = DescriptorsInUse();
        return inUse >= 0 &&
               CurrentDescriptorLimit().Soft - inUse < 2L * DescriptorsPerFirmConnection();
    }

    void Return(Entry e) {
        if (!Clean(*e.Session) || Budget->Above())
            return; // closed
        {
            std::lock_guard<std::mutex> lock(M);
            if (static_cast<int>(Idle.size()) >= IdleLimit)
                return; // closed
            Idle.push_back(std::move(e));
        }
        Budget->Signal();
    }

    // Closes one free connection; false when there is none.
    bool CloseFree() {
        Entry e;
        {
            std::lock_guard<std::mutex> lock(M);
            if (Idle.empty())
                return false;
            e = std::move(Idle.front());
            Idle.erase(Idle.begin());
        }
        return true;
    }

    // A connection goes on clean: no open transaction, no work table of the call that used it.
    // False when it cannot be cleaned (the caller closes it).
    static bool Clean(data::Session& s) noexcept {
        try {
            auto& db = s.Db();
            if (db.InTransaction())
                db.ExecuteScript("ROLLBACK");
            std::vector<std::pair<std::string, std::string>> objects;
            {
                auto st = db.Prepare(
                    "SELECT type, name FROM temp.sqlite_master WHERE type IN ('table', 'view')");
                while (st.Step())
                    objects.emplace_back(st.ColumnText(0), st.ColumnText(1));
            }
            if (!objects.empty()) {
                for (const auto& [type, name] : objects)
                    db.ExecuteScript("DROP " + std::string(type == "view" ? "VIEW" : "TABLE") +
                                     " IF EXISTS temp.\"" + ReplaceQuotes(name) + "\"");
                db.ClearStatementCache();
            }
        } catch (...) {
            return false;
        }
        return true;
    }

    static std::string ReplaceQuotes(const std::string& name) {
        std::string out;
        for (char c : name) {
            out += c;
            if (c == '"')
                out += '"';
        }
        return out;
    }
};

FirmHandle::FirmHandle(std::shared_ptr<Pool> pool, std::unique_ptr<data::Session> session,
                       ConnectionSlot slot)
    : pool_(std::move(pool)), session_(std::move(session)), slot_(std::move(slot)) {
    if (session_ && pool_)
        ++pool_->Budget->Held;
}

FirmHandle::FirmHandle(FirmHandle&& o) noexcept
    : pool_(std::move(o.pool_)), session_(std::move(o.session_)), slot_(std::move(o.slot_)) {}

FirmHandle& FirmHandle::operator=(FirmHandle&& o) noexcept {
    if (this != &o) {
        GiveBack();
        pool_ = std::move(o.pool_);
        session_ = std::move(o.session_);
        slot_ = std::move(o.slot_);
    }
    return *this;
}

FirmHandle::operator std::unique_ptr<data::Session>() && {
    if (session_ && pool_)
        --pool_->Budget->Held;
    pool_.reset();
    slot_ = ConnectionSlot(); // no longer the pools' to count
    return std::move(session_);
}

FirmHandle::~FirmHandle() {
    GiveBack();
}

void FirmHandle::GiveBack() {
    if (session_ && pool_) {
        --pool_->Budget->Held;
        pool_->Return(Pool::Entry{std::move(session_), std::move(slot_)});
    }
    session_.reset();
    slot_ = ConnectionSlot();
    pool_.reset();
}

FirmWriter::FirmWriter(std::shared_ptr<FirmHandle::Pool> pool, bool shareCommit)
    : pool_(std::move(pool)) {
    ++pool_->Waiting;
    lock_ = std::unique_lock<std::mutex>(pool_->WriterM);
    --pool_->Waiting;
    if (!pool_->Writer.Session) {
        pool_->Writer = *pool_->Take(true);
        pool_->Writer.Session->Db().DeferCheckpoints();
    }
    auto& db = pool_->Writer.Session->Db();
    // A group whose transaction SQLite ended on an error cannot take more saves.
    if (!shareCommit || (pool_->Group && !db.InTransaction()))
        pool_->EndGroup();
    if (!shareCommit) {
        ++pool_->Budget->Held;
        return;
    }
    if (!pool_->Group) {
        pool_->Group = std::make_unique<data::Transaction>(db, data::Transaction::Mode::Immediate);
        ++pool_->GroupId;
        pool_->GroupMembers = 0;
    }
    ++pool_->GroupMembers;
    group_ = pool_->GroupId;
    ++pool_->Budget->Held;
}

void FirmWriter::HandOnOrEnd() {
    if (pool_->Waiting.load() > 0 && pool_->GroupMembers < kMostSharing) {
        lock_.unlock(); // the next holder carries the group on
        return;
    }
    pool_->EndGroup();
}

void FirmWriter::Commit() {
    if (group_ == 0 || ended_)
        return;
    ended_ = true;
    HandOnOrEnd();
    auto& p = *pool_;
    std::unique_lock<std::mutex> lock(p.EndedM);
    while (p.LastEnded < group_) {
        if (p.Ended.wait_for(lock, std::chrono::milliseconds(200)) == std::cv_status::no_timeout)
            continue;
        // The holder it was handed to may have failed before taking the group on.
        lock.unlock();
        if (std::unique_lock<std::mutex> w(p.WriterM, std::try_to_lock); w.owns_lock())
            if (p.Group && p.GroupId == group_)
                p.EndGroup();
        lock.lock();
    }
    // A store's failure keeps its code, so that the user is told its cause.
    if (const auto f = p.Failures.find(group_); f != p.Failures.end()) {
        if (f->second.Code != 0)
            throw data::DatabaseError(f->second.Code, f->second.Text);
        throw core::Error(f->second.Text);
    }
}

FirmWriter::~FirmWriter() {
    --pool_->Budget->Held;
    if (group_ != 0 && !ended_) {
        // The holder's work failed before Commit; its part of the group was undone with it.
        ended_ = true;
        HandOnOrEnd();
    }
    if (!lock_.owns_lock())
        return;
    std::vector<std::string> later;
    if (pool_->Writer.Session && !FirmHandle::Pool::Clean(*pool_->Writer.Session))
        pool_->Writer = {};
    else if (pool_->Writer.Session) {
        try {
            auto& db = pool_->Writer.Session->Db();
            for (auto& due : db.DueCheckpoints(kCheckpointPages)) {
                if (due.Frames >= kLongestWalPages)
                    db.Checkpoint(due.Schema);
                else
                    later.push_back(std::move(due.Schema));
            }
        } catch (...) {
        }
    }
    lock_.unlock();
    if (later.empty())
        return;
    try {
        // Only a connection at hand: a call that gives the writer back never waits for one.
        if (auto s = pool_->Take(false)) {
            for (const auto& schema : later)
                s->Session->Db().Checkpoint(schema);
            pool_->Return(std::move(*s));
        }
    } catch (...) {
        // the next growth asks again
    }
}

data::Session& FirmWriter::operator*() const {
    return *pool_->Writer.Session;
}

FirmStore::FirmStore(std::string firmsDir, data::DatabaseOptions options)
    : dir_(std::move(firmsDir)), options_(options),
      budget_(std::make_shared<ConnectionSlot::Budget>()) {
    // A connection that opens only reads: the pool completes what a crash left (CompleteCommits).
    options_.CompleteCommits = false;
    budget_->CloseAFreeOne = [this] {
        std::vector<std::shared_ptr<FirmHandle::Pool>> pools;
        {
            std::lock_guard<std::mutex> lock(m_);
            for (auto& [id, pool] : pools_)
                pools.push_back(pool);
        }
        for (auto& pool : pools)
            if (pool->CloseFree())
                return true;
        return false;
    };
}

FirmStore::~FirmStore() {
    std::lock_guard<std::mutex> lock(budget_->M);
    budget_->CloseAFreeOne = nullptr;
}

std::string FirmStore::FirmDir(int firmId) const {
    if (firmId <= 0)
        throw core::Error("Невалиден номер на фирма: " + std::to_string(firmId));
    return dir_ + "/" + std::to_string(firmId);
}

bool FirmStore::Exists(int firmId) const {
    return firmId > 0 && core::DirectoryExists(FirmDir(firmId));
}

void FirmStore::SetConnectionSetup(std::function<void(data::Session&)> setup) {
    std::lock_guard<std::mutex> lock(m_);
    setup_ = std::move(setup);
    pools_.clear();
}

void FirmStore::SetIdleLimit(int connections) {
    std::lock_guard<std::mutex> lock(m_);
    idleLimit_ = std::max(0, connections);
    for (auto& [id, pool] : pools_) {
        std::lock_guard<std::mutex> p(pool->M);
        pool->IdleLimit = idleLimit_;
    }
}

void FirmStore::SetConnectionLimit(int connections, std::chrono::milliseconds wait) {
    {
        std::lock_guard<std::mutex> lock(budget_->M);
        budget_->Limit = std::max(0, connections);
        budget_->Wait = wait;
        budget_->Sizing = nullptr;
    }
    budget_->Signal();
}

void FirmStore::SetConnectionSizing(std::function<int(int open)> sizing) {
    {
        std::lock_guard<std::mutex> lock(budget_->M);
        budget_->Sizing = std::move(sizing);
    }
    budget_->Resize(true);
    budget_->Signal();
}

int FirmStore::ConnectionLimit() const {
    std::lock_guard<std::mutex> lock(budget_->M);
    return budget_->Limit;
}

int FirmStore::OpenedConnections() const {
    return opened.load();
}

int FirmStore::OpenConnections() const {
    std::lock_guard<std::mutex> lock(budget_->M);
    return budget_->Open;
}

int FirmStore::HeldConnections() const {
    return budget_->Held.load();
}

void FirmStore::CloseIdle() {
    std::lock_guard<std::mutex> lock(m_);
    for (auto& [id, pool] : pools_) {
        {
            std::lock_guard<std::mutex> p(pool->M);
            pool->Idle.clear();
        }
        std::lock_guard<std::mutex> w(pool->WriterM);
        pool->EndGroup();
        pool->Writer = {};
    }
}

std::shared_ptr<FirmHandle::Pool> FirmStore::PoolOf(int firmId) const {
    std::lock_guard<std::mutex> lock(m_);
    auto& pool = pools_[firmId];
    if (!pool) {
        pool = std::make_shared<FirmHandle::Pool>();
        pool->Dir = FirmDir(firmId);
        pool->Options = options_;
        pool->Setup = setup_;
        pool->IdleLimit = idleLimit_;
        pool->Budget = budget_;
    }
    return pool;
}

FirmHandle FirmStore::Open(int firmId) const {
    if (!Exists(firmId))
        throw core::Error("Данните на фирма " + std::to_string(firmId) + " липсват на сървъра");
    auto pool = PoolOf(firmId);
    pool->CompleteCommits();
    auto entry = *pool->Take(true);
    return FirmHandle(std::move(pool), std::move(entry.Session), std::move(entry.Slot));
}

std::unique_ptr<FirmWriter> FirmStore::OpenWriter(int firmId, bool shareCommit) const {
    if (!Exists(firmId))
        throw core::Error("Данните на фирма " + std::to_string(firmId) + " липсват на сървъра");
    auto pool = PoolOf(firmId);
    pool->CompleteCommits();
    return std::make_unique<FirmWriter>(std::move(pool), shareCommit);
}

void FirmStore::PrepareFiles(const std::string& dir) const {
    MakePrivateDir(dir_);
    MakePrivateDir(dir);
    for (const auto& alias : data::Session::Aliases())
        if (!data::Session::IsTempAlias(alias))
            MakePrivateFile(dir + "/" + alias + ".db");
    MakePrivateFile(dir + "/" + data::Session::kCommitFile);
}

admin::SeedResult FirmStore::Prepare(int firmId, const admin::FirmSeed& seed) const {
    const std::string dir = FirmDir(firmId);
    PrepareFiles(dir);
    auto session = std::make_unique<data::Session>(dir, options_);
    auto pool = PoolOf(firmId);
    // It writes the firm before any call does: what a crash left is completed first.
    pool->CompleteCommits(session.get());
    const auto result = admin::SeedFirmData(*session, seed);
    // Its schemas are read now: the firm's first call borrows it instead of opening another.
    if (pool->Setup)
        pool->Setup(*session);
    ++opened;
    pool->Return({std::move(session), *ConnectionSlot::Budget::TryTake(budget_, true)});
    return result;
}

} // namespace appserver
