// The connected application server as the shared helpers reach it, and reads through its
// client SQL operations with bound ":name" values.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/Value.h"
#include "platform/net/WireBatch.h"

class TServerMethods1Client;
namespace data {
class MemTable;
}

namespace data {
class Stream;
}
namespace net {
class RpcClient;
}

namespace common {

// The proxy of the connection; throws core::Error "Няма връзка със сървъра" without one.
TServerMethods1Client& ConnectedServer();
// The link the proxy runs on, for a call that takes its reply in parts; the same error.
net::RpcClient& ConnectedLink();

using SqlValues = std::vector<std::pair<std::string, data::Value>>; // name without the colon

// The values as the one row of a dataset stream, one field per name (as the server reads them);
// no bytes for no values.
data::Bytes SqlValuesStream(const SqlValues& values);

// GetSQLResultFieldsP on the firm's database (DbId 1): the fields of the first row joined by
// #0 into res. False when the server refused the statement. With no row the server answers True
// and res is empty: callers read an empty res as no row, whatever the answer.
bool ServerSqlFields(const std::string& sql, const SqlValues& values, const std::string& fields,
                     std::string& res);
// The call ServerSqlFields makes, to be asked ahead.
net::BatchedCall ServerSqlFieldsRead(const std::string& sql, const SqlValues& values,
                                     const std::string& fields);

// GetSQLResultTb (GetSQLResultTbP with values) on database dbId, the rows loaded into a new
// table. False when the server refused the statement or the rows did not load.
bool ServerSqlTable(const std::string& sql, const SqlValues& values, int dbId,
                    std::unique_ptr<data::MemTable>& rows);

// GetSQLResultTbP: the rows of sql with the values bound, as a result stream with its size.
// idx goes in as the result index the caller asks for. False when the server refused it.
bool ServerSqlTable(const std::string& sql, const SqlValues& values, std::int32_t dbId,
                    std::unique_ptr<data::Stream>& stream, std::int64_t& size, std::int64_t& idx);

} // namespace common
