// Borrowed tables through the server proxy.
#include "common/ServerTableSource.h"

#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace common {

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

} // namespace common
