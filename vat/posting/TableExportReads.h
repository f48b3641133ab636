// The server's reads for the table export to XML: the tables of an alias that may be exported
// and the rows of one of them, for administrators only.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/DataStream.h"
#include "server/api/TServerMethods1Ops.h"

namespace data {
class Session;
}

namespace vat {

// The aliases whose tables may be exported, in the order the workstation offers them.
const std::vector<std::string>& TableExportAliases();

// The tables of the alias that may be exported, by name; never the users, passwords, rights,
// settings or the database's own bookkeeping. Throws core::Error for another alias.
std::vector<std::string> ExportableTables(data::Session& db, const std::string& alias);

// Most rows one export may carry.
inline constexpr std::int64_t kMaxExportRows = 500000;

bool ReadTableForExport(const server::CallContext& ctx, server::FirmSession& firm,
                        const std::string& Alias, const std::string& TableName,
                        data::Bytes& ResStream, std::int64_t& ResSize);

void RegisterTableExportReads(server::TServerMethods1Registry& registry);

} // namespace vat
