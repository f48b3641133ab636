// Borrowed tables through the server proxy.
#include "common/ServerTableSource.h"

#include <map>
#include <mutex>
#include <utility>

#include "platform/data/Stream.h"
#include "platform/net/RpcClient.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace common {

namespace {

// What the server gave for a borrowed structure, kept for the session it was asked in.
struct KeptBorrow {
    std::string Index;
    data::Bytes Rows;
    std::int64_t Size = 0;
    std::int64_t Idx = 0;
};
struct KeptBorrows {
    std::mutex Mutex;
    std::string Session;
    std::map<std::string, KeptBorrow> Tables;
};
KeptBorrows& Kept() {
    static KeptBorrows kept;
    return kept;
}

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
        if (!app_.RemoteBorrowTable(table, index, got, size, idx) || !got)
            return false;
        KeptBorrow k{index, ReadAll(*got), size, idx};
        rows = std::make_unique<data::MemoryStream>(k.Rows);
        if (!session_.empty()) {
            std::lock_guard<std::mutex> lock(kept.Mutex);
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

} // namespace common
