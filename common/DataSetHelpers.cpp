// The workstation's work tables and queries, a value test and the key list of a server table.
#include "common/DataSetHelpers.h"

#include "common/ServerAccess.h"
#include "common/WorkSession.h"
#include "platform/core/Error.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "platform/data/TableHelpers.h"
#include "platform/ui/StringList.h"
#include "server/TServerMethods1Client.h"

namespace common {

// Opens, fills and drops work tables in the shared work session, and reads the firm's tables
// through the server. A temp table starts as an empty server result that lends its fields, is
// created under the alias Temp and is then opened by OpenTable. Table and query objects belong to
// the caller's unique_ptr, and assigning a new one destroys the object held before.
void OpenTable(std::unique_ptr<data::Table>& Table, const std::string& DatabaseName,
               const std::string& TableName, bool /*Exclusive*/) {
    Table = std::make_unique<data::Table>(WorkSession());
    Table->SetDatabaseName(data::Session::CheckAlias(DatabaseName));
    Table->SetTableName(TableName);
    Table->Open();
}

void CreateQuery(std::unique_ptr<data::Query>& Query, const std::string& DatabaseName,
                 const std::string& SQLText, bool OpenNow) {
    // The returned name is dropped, since the query takes its tables from SQLText alone; the call
    // stays for its check of the alias.
    data::Session::CheckAlias(DatabaseName);
    Query = std::make_unique<data::Query>(WorkSession());
    Query->SetSQL(SQLText);
    if (OpenNow)
        Query->Open();
}

void DeleteTempTable(std::unique_ptr<data::Table>& Table) {
    if (!Table)
        return;
    try {
        // The table is closed before the drop, and both stand inside the try, so an error in
        // either still reaches the reset.
        if (Table->Active())
            Table->Close();
        Table->DeleteTable();
    } catch (const std::exception&) {
        // The object goes in every case; a table that cannot be dropped stays behind.
    }
    Table.reset();
}

void CreateTempTable(std::unique_ptr<data::Table>& Table, const std::string& TableName,
                     const std::string& StructTable, bool Exclusive) {
    // The template's fields come from the firm's DBStruct through the server.
    data::CheckIdentifier(StructTable);
    std::unique_ptr<data::MemTable> layout;
    // WHERE 1 = 0 matches no row, so the answer carries the template's fields and no data.
    if (!ServerSqlTable("SELECT * FROM DBStruct." + data::QuoteIdentifier(StructTable) +
                            " WHERE 1 = 0",
                        {}, 1, layout))
        throw core::Error("Липсва шаблонът " + StructTable);
    data::CheckIdentifier(TableName);
    // A table left under this name would block the creation. The drop comes after the template has
    // been read, so a missing template leaves the old table in place.
    WorkSession().Db().Execute("DROP TABLE IF EXISTS temp." + data::QuoteIdentifier(TableName));
    // This object serves the creation only and is freed on return; the caller gets a separate one
    // from OpenTable.
    std::unique_ptr<data::Table> made;
    data::CreateTableFromClientDataSet(WorkSession(), made, TableName, *layout, true, "", false,
                                       false, "Temp");
    OpenTable(Table, "TEMP", TableName, Exclusive);
}

bool TableHasValue(const std::string& DatabaseName, const std::string& TableName,
                   const std::string& FieldName, const std::string& Value) {
    const std::string alias = data::Session::CheckAlias(DatabaseName);
    data::CheckIdentifier(TableName);
    data::CheckIdentifier(FieldName);
    std::string res;
    // Names cannot be bound as parameters, so they are checked and quoted, while Value travels as
    // :v. A matching row yields the text of the constant 1, so an empty res means that no row was
    // found.
    return ServerSqlFields("SELECT 1 AS Found FROM " + alias + "." +
                               data::QuoteIdentifier(TableName) + " WHERE " +
                               data::QuoteIdentifier(FieldName) + " = :v COLLATE BINARY LIMIT 1",
                           {{"v", Value}}, "Found", res) &&
           !res.empty();
}

int LoadTableKeyList(ui::StringList& List, const std::string& Table, const std::string& KeyField,
                     const std::string& ValueField, bool /*OnlyListed*/, bool WithValue) {
    List.Clear();
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    if (!ConnectedServer().GetSQLResultTb("SELECT * FROM " + data::QuoteIdentifier(Table), stream,
                                          size, idx, 1))
        return 0;
    std::unique_ptr<data::MemTable> rows;
    if (!data::StreamToMemTable(stream, rows, size, true) || !rows)
        return 0;
    // Both fields are looked up once and follow the current row, so the loop reads new values
    // after each Next.
    data::Field& key = rows->FieldByName(KeyField);
    // ValueField is looked up only when it is wanted, so without WithValue its name does not
    // matter.
    data::Field* value = WithValue ? &rows->FieldByName(ValueField) : nullptr;
    int count = 0;
    List.BeginUpdate();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        // With key 12 and value Main the entry is "12 = Main", or just "12" without WithValue.
        List.Add(value ? key.AsString() + " = " + value->AsString() : key.AsString());
        ++count;
    }
    List.EndUpdate();
    return count;
}

} // namespace common
