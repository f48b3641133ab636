// The server as the shared helpers reach it.
#include "common/ServerAccess.h"

#include "platform/core/Error.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"
#include "server/api/WireArgs.h"

namespace common {

// Gives the helpers one way to the application server and packs bound values for its SQL
// operations. SqlValuesStream turns the values into a one-row dataset, which the SQL calls send
// along with its byte count. ConnectedServer is the gate: the calls made here go through it, so a
// lost connection shows as an exception, while a refused statement comes back as false.
// ServerSqlFieldsRead only builds a call and needs no connection.
data::Bytes SqlValuesStream(const SqlValues& values) {
    if (values.empty())
        return {};
    data::MemTable t;
    for (const auto& [name, value] : values) {
        using K = data::Value::Kind;
        // Text is the fallback: a kind not tested below travels as a string field of 255. An Int 5
        // and a Float 1.5 give a LargeInt and a Float field.
        data::FieldType type = data::FieldType::String;
        if (value.kind() == K::Int || value.kind() == K::Bool)
            type = data::FieldType::LargeInt;
        else if (value.kind() == K::Float || value.kind() == K::Currency)
            type = data::FieldType::Float;
        t.AddFieldDef(name, type, type == data::FieldType::String ? 255 : 0);
    }
    // The fields must all be defined before the dataset is created, hence a second pass for the
    // values.
    t.CreateDataSet();
    t.Append();
    // Fields were added in the order of values, so index i names the same pair in both.
    for (std::size_t i = 0; i < values.size(); ++i)
        t.Fields(static_cast<int>(i)).SetValue(values[i].second);
    t.Post();
    return data::SaveDataSetToBytes(t);
}

TServerMethods1Client& ConnectedServer() {
    // The module can exist without a proxy, so both are checked before the dereference.
    if (!::DataModule() || !::DataModule()->AppServer)
        throw core::Error("Няма връзка със сървъра");
    return *::DataModule()->AppServer;
}

net::RpcClient& ConnectedLink() {
    // Called only for its check: it throws before DataModule is used below.
    ConnectedServer();
    return ::DataModule()->ClientSQLCon.DBXConnection();
}

bool ServerSqlFields(const std::string& sql, const SqlValues& values, const std::string& fields,
                     std::string& res) {
    const data::Bytes params = SqlValuesStream(values);
    return ConnectedServer().GetSQLResultFieldsP(
        sql, params, static_cast<std::int64_t>(params.size()), fields, res, 1);
}

net::BatchedCall ServerSqlFieldsRead(const std::string& sql, const SqlValues& values,
                                     const std::string& fields) {
    const data::Bytes params = SqlValuesStream(values);
    // The arguments must keep the order and types of the call in ServerSqlFields; the empty text
    // fills the place of res and the last 1 is the database. Change both together.
    return {"GetSQLResultFieldsP",
            {net::WireValue(sql), server::wire::StreamToWire(params),
             net::WireValue(static_cast<std::int64_t>(params.size())), net::WireValue(fields),
             net::WireValue(""), net::WireValue(std::int32_t{1})}};
}

bool ServerSqlTable(const std::string& sql, const SqlValues& values, int dbId,
                    std::unique_ptr<data::MemTable>& rows) {
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    bool ok = false;
    // Without values the plain operation is used, so no parameter stream is sent.
    if (values.empty()) {
        ok = ConnectedServer().GetSQLResultTb(sql, stream, size, idx, dbId);
    } else {
        const data::Bytes params = SqlValuesStream(values);
        ok = ConnectedServer().GetSQLResultTbP(
            sql, params, static_cast<std::int64_t>(params.size()), stream, size, idx, dbId);
    }
    if (!ok || !stream)
        return false;
    // A load that reports success but leaves no table still counts as failure, so callers may use
    // rows after true.
    return data::StreamToClientDataSet(stream, rows, size, idx, true) && rows;
}

bool ServerSqlTable(const std::string& sql, const SqlValues& values, std::int32_t dbId,
                    std::unique_ptr<data::Stream>& stream, std::int64_t& size, std::int64_t& idx) {
    // This overload uses the parameter operation even for no values, sending empty bytes and size
    // 0. The stream is handed over unparsed.
    const data::Bytes params = SqlValuesStream(values);
    return ConnectedServer().GetSQLResultTbP(sql, params, static_cast<std::int64_t>(params.size()),
                                             stream, size, idx, dbId);
}

} // namespace common
