// The application server as the source of borrowed tables (BorrowRemoteTable in server mode).
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "common/Settings.h"
#include "platform/data/TableHelpers.h"

class TServerMethods1Client;

namespace common {

class ServerTableSource : public data::RemoteTableSource {
public:
    explicit ServerTableSource(TServerMethods1Client& app) : app_(app) {}
    bool RemoteBorrowTable(const std::string& sourceTableName, std::string& index,
                           std::unique_ptr<data::Stream>& resCds, std::int64_t& resSize,
                           std::int64_t& resIdx) override;

private:
    TServerMethods1Client& app_;
};

// BorrowRemoteTable over the connected server; False without one.
bool BorrowServerTable(std::unique_ptr<data::MemTable>& dataset, const std::string& tableName,
                       bool createNew, int idx);
// A document window's line structure (a structure table that only an upgrade of the firm
// changes) as BorrowServerTable gives it, a new dataset each time, asked once per session.
bool BorrowLineStructure(std::unique_ptr<data::MemTable>& dataset, const std::string& tableName);
// Its read, to go with ReadSettingsAhead and be kept as BorrowLineStructure keeps it; none when
// the session keeps the structure already.
std::optional<AheadRead> BorrowLineStructureAhead(const std::string& tableName);

} // namespace common
