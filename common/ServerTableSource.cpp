// Borrowed tables through the server proxy.
#include "common/ServerTableSource.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/data/Stream.h"
#include "platform/net/RpcClient.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"
#include "server/api/WireArgs.h"

namespace common {

namespace {

// What the server gave for a borrowed structure, kept for the session it was asked in.
struct KeptBorrow {
    std::string Index;
    data::Bytes Rows;
    std::int64_t Size = 0;
    std::int64_t Idx = 0;
};
// Mutex guards Session and Tables together: the tables belong to that one session, so a change of
// Session must clear them under the same lock. No server call is made while it is held.
struct KeptBorrows {
    std::mutex Mutex;
    std::string Session;
    std::map<std::string, KeptBorrow> Tables;
};
// Built on first use and alive until the program ends, so the callback of a read made ahead can
// still reach it after the function that made it has returned.
KeptBorrows& Kept() {
    static KeptBorrows kept;
    return kept;
}

// Reads from the start wherever the stream stands, until Read gives 0 or less. A stream of 40000
// bytes read in full blocks comes as 16384, 16384 and 7232.
data::Bytes ReadAll(data::Stream& stream) {
    data::Bytes bytes;
    stream.Rewind();
    std::uint8_t buffer[16384];
    for (std::int64_t n; (n = stream.Read(buffer, sizeof buffer)) > 0;)
        bytes.insert(bytes.end(), buffer, buffer + n);
    return bytes;
}

// The server's answer taken from the session's kept copy, asked and kept when there is none.
class KeptStructureSource : public data::RemoteTableSource {
public:
    KeptStructureSource(TServerMethods1Client& app, std::string session)
        : app_(app), session_(std::move(session)) {}
    // Looks in the kept answers under the lock, asks the server without it, then takes the lock
    // again to keep the answer. Two threads that miss the same table at once may both ask; the
    // later answer replaces the earlier.
    bool RemoteBorrowTable(const std::string& table, std::string& index,
                           std::unique_ptr<data::Stream>& rows, std::int64_t& size,
                           std::int64_t& idx) override {
        KeptBorrows& kept = Kept();
        {
            std::lock_guard<std::mutex> lock(kept.Mutex);
            if (kept.Session != session_) {
                kept.Session = session_;
                kept.Tables.clear();
            }
            if (const auto found = kept.Tables.find(table); found != kept.Tables.end()) {
                index = found->second.Index;
                rows = std::make_unique<data::MemoryStream>(found->second.Rows);
                size = found->second.Size;
                idx = found->second.Idx;
                return true;
            }
        }
        std::unique_ptr<data::Stream> got;
        // A refusal or an answer without a stream is not kept, so the next call asks the server
        // again.
        if (!app_.RemoteBorrowTable(table, index, got, size, idx) || !got)
            return false;
        // ReadAll uses up the server's stream, so the caller is given a new one over the same
        // bytes. It must be made before k is moved into the map.
        KeptBorrow k{index, ReadAll(*got), size, idx};
        rows = std::make_unique<data::MemoryStream>(k.Rows);
        if (!session_.empty()) {
            std::lock_guard<std::mutex> lock(kept.Mutex);
            // The lock was free during the server call, and another thread may have moved the
            // store to a new session; an answer from the old one is then handed to the caller but
            // not kept.
            if (kept.Session == session_)
                kept.Tables[table] = std::move(k);
        }
        return true;
    }

private:
    TServerMethods1Client& app_;
    std::string session_;
};

} // namespace

bool ServerTableSource::RemoteBorrowTable(const std::string& sourceTableName, std::string& index,
                                          std::unique_ptr<data::Stream>& resCds,
                                          std::int64_t& resSize, std::int64_t& resIdx) {
    return app_.RemoteBorrowTable(sourceTableName, index, resCds, resSize, resIdx);
}

bool BorrowServerTable(std::unique_ptr<data::MemTable>& dataset, const std::string& tableName,
                       bool createNew, int idx) {
    if (!::DataModule() || !::DataModule()->AppServer)
        return false;
    ServerTableSource source(*::DataModule()->AppServer);
    return data::BorrowRemoteTable(source, dataset, tableName, createNew, idx);
}

bool BorrowLineStructure(std::unique_ptr<data::MemTable>& dataset, const std::string& tableName) {
    TDataSnapClient_Frm* dm = ::DataModule();
    if (!dm || !dm->AppServer)
        return false;
    KeptStructureSource source(*dm->AppServer, dm->ClientSQLCon.DBXConnection().SessionToken());
    return data::BorrowRemoteTable(source, dataset, tableName, true, 0);
}

std::optional<AheadRead> BorrowLineStructureAhead(const std::string& tableName) {
    TDataSnapClient_Frm* dm = ::DataModule();
    if (!dm || !dm->AppServer)
        return std::nullopt;
    const std::string session = dm->ClientSQLCon.DBXConnection().SessionToken();
    KeptBorrows& kept = Kept();
    {
        std::lock_guard<std::mutex> lock(kept.Mutex);
        // Nothing to ask ahead: without a token the answer could not be kept, and a kept table
        // needs no read.
        if (session.empty() || (kept.Session == session && kept.Tables.count(tableName) > 0))
            return std::nullopt;
    }
    // As the proxy sends RemoteBorrowTable.
    net::BatchedCall call{"RemoteBorrowTable",
                          {net::WireValue(tableName), net::WireValue(""),
                           server::wire::StreamToWire(std::unique_ptr<data::Stream>()),
                           net::WireValue(std::int64_t{0}), net::WireValue(std::int64_t{0})}};
    // The callback runs after this function has returned, so it holds its own copies of the token
    // and the table name.
    return AheadRead{std::move(call),
                     [session, tableName](const std::vector<net::WireValue>& v, std::uint64_t) {
                         // The index, the rows, their size and index number, then the answer.
                         const auto* index = v.size() == 5 ? v[0].Get<std::string>() : nullptr;
                         const auto* size = v.size() == 5 ? v[2].Get<std::int64_t>() : nullptr;
                         const auto* idx = v.size() == 5 ? v[3].Get<std::int64_t>() : nullptr;
                         const auto* ok = v.size() == 5 ? v[4].Get<bool>() : nullptr;
                         const auto* rows = v.size() == 5 ? v[1].Get<net::WireBytes>() : nullptr;
                         // A reply of another length or type, a false answer or empty rows keeps
                         // nothing; BorrowLineStructure then asks by itself.
                         if (!index || !size || !idx || !ok || !*ok || !rows || rows->empty())
                             return;
                         KeptBorrows& kept = Kept();
                         std::lock_guard<std::mutex> lock(kept.Mutex);
                         // This can be the first answer of a session, with the tables of an
                         // earlier one still in the store.
                         if (kept.Session != session) {
                             kept.Session = session;
                             kept.Tables.clear();
                         }
                         kept.Tables[tableName] = KeptBorrow{*index, *rows, *size, *idx};
                     }};
}

} // namespace common
