// Firm directories of the server and their pools of opened connections.
#include "appserver/FirmStore.h"

#include <atomic>
#include <vector>

#include "appserver/PrivateFiles.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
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
} // namespace

struct FirmHandle::Pool {
    std::string Dir;
    data::DatabaseOptions Options;
    std::function<void(data::Session&)> Setup;
    int IdleLimit = 16;
    std::mutex M;
    std::vector<std::unique_ptr<data::Session>> Idle;
    // The writer connection, guarded by its own mutex for as long as a call uses it.
    std::mutex WriterM;
    std::unique_ptr<data::Session> Writer;

    std::unique_ptr<data::Session> Take() {
        {
            std::lock_guard<std::mutex> lock(M);
            if (!Idle.empty()) {
                auto s = std::move(Idle.back());
                Idle.pop_back();
                return s;
            }
        }
        return OpenNew();
    }

    std::unique_ptr<data::Session> OpenNew() const {
        auto s = std::make_unique<data::Session>(Dir, Options);
        if (Setup)
            Setup(*s);
        ++opened;
        return s;
    }

    void Return(std::unique_ptr<data::Session> s) {
        if (!Clean(*s))
            return; // closed
        std::lock_guard<std::mutex> lock(M);
        if (static_cast<int>(Idle.size()) < IdleLimit)
            Idle.push_back(std::move(s));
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

FirmHandle::FirmHandle(std::shared_ptr<Pool> pool, std::unique_ptr<data::Session> session)
    : pool_(std::move(pool)), session_(std::move(session)) {}

FirmHandle::FirmHandle(FirmHandle&& o) noexcept
    : pool_(std::move(o.pool_)), session_(std::move(o.session_)) {}

FirmHandle& FirmHandle::operator=(FirmHandle&& o) noexcept {
    if (this != &o) {
        GiveBack();
        pool_ = std::move(o.pool_);
        session_ = std::move(o.session_);
    }
    return *this;
}

FirmHandle::operator std::unique_ptr<data::Session>() && {
    pool_.reset();
    return std::move(session_);
}

FirmHandle::~FirmHandle() {
    GiveBack();
}

void FirmHandle::GiveBack() {
    if (session_ && pool_)
        pool_->Return(std::move(session_));
    session_.reset();
    pool_.reset();
}

FirmWriter::FirmWriter(std::shared_ptr<FirmHandle::Pool> pool)
    : pool_(std::move(pool)), lock_(pool_->WriterM) {
    if (!pool_->Writer) {
        pool_->Writer = pool_->OpenNew();
        pool_->Writer->Db().DeferCheckpoints();
    }
}

FirmWriter::~FirmWriter() {
    std::vector<std::string> later;
    if (pool_->Writer && !FirmHandle::Pool::Clean(*pool_->Writer))
        pool_->Writer.reset();
    else if (pool_->Writer) {
        try {
            auto& db = pool_->Writer->Db();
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
        auto s = pool_->Take();
        for (const auto& schema : later)
            s->Db().Checkpoint(schema);
        pool_->Return(std::move(s));
    } catch (...) {
        // the next growth asks again
    }
}

data::Session& FirmWriter::operator*() const {
    return *pool_->Writer;
}

FirmStore::FirmStore(std::string firmsDir, data::DatabaseOptions options)
    : dir_(std::move(firmsDir)), options_(options) {}

FirmStore::~FirmStore() = default;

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

int FirmStore::OpenedConnections() const {
    return opened.load();
}

void FirmStore::CloseIdle() {
    std::lock_guard<std::mutex> lock(m_);
    for (auto& [id, pool] : pools_) {
        {
            std::lock_guard<std::mutex> p(pool->M);
            pool->Idle.clear();
        }
        std::lock_guard<std::mutex> w(pool->WriterM);
        pool->Writer.reset();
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
    }
    return pool;
}

FirmHandle FirmStore::Open(int firmId) const {
    if (!Exists(firmId))
        throw core::Error("Данните на фирма " + std::to_string(firmId) + " липсват на сървъра");
    auto pool = PoolOf(firmId);
    auto session = pool->Take();
    return FirmHandle(std::move(pool), std::move(session));
}

std::unique_ptr<FirmWriter> FirmStore::OpenWriter(int firmId) const {
    if (!Exists(firmId))
        throw core::Error("Данните на фирма " + std::to_string(firmId) + " липсват на сървъра");
    return std::make_unique<FirmWriter>(PoolOf(firmId));
}

void FirmStore::PrepareFiles(const std::string& dir) const {
    MakePrivateDir(dir_);
    MakePrivateDir(dir);
    for (const auto& alias : data::Session::Aliases())
        if (!data::Session::IsTempAlias(alias))
            MakePrivateFile(dir + "/" + alias + ".db");
}

admin::SeedResult FirmStore::Prepare(int firmId, const admin::FirmSeed& seed) const {
    const std::string dir = FirmDir(firmId);
    PrepareFiles(dir);
    auto session = std::make_unique<data::Session>(dir, options_);
    const auto result = admin::SeedFirmData(*session, seed);
    // Its schemas are read now: the firm's first call borrows it instead of opening another.
    auto pool = PoolOf(firmId);
    if (pool->Setup)
        pool->Setup(*session);
    ++opened;
    pool->Return(std::move(session));
    return result;
}

} // namespace appserver
