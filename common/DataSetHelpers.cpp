// Local tables and queries, and the key list of a server table.
#include "common/DataSetHelpers.h"

#include "common/LocalSession.h"
#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "platform/data/TableHelpers.h"
#include "platform/ui/StringList.h"
#include "server/TServerMethods1Client.h"

namespace common {

namespace {

data::Session& LocalData() {
    data::Session* local = LocalSession();
    if (!local)
        throw core::Error("Няма отворена локална база данни");
    return *local;
}

} // namespace

void OpenTable(std::unique_ptr<data::Table>& Table, const std::string& DatabaseName,
               const std::string& TableName, bool /*Exclusive*/) {
    Table = std::make_unique<data::Table>(LocalData());
    Table->SetDatabaseName(data::Session::CheckAlias(DatabaseName));
    Table->SetTableName(TableName);
    Table->Open();
}

void CreateQuery(std::unique_ptr<data::Query>& Query, const std::string& DatabaseName,
                 const std::string& SQLText, bool OpenNow) {
    data::Session::CheckAlias(DatabaseName);
    Query = std::make_unique<data::Query>(LocalData());
    Query->SetSQL(SQLText);
    if (OpenNow)
        Query->Open();
}

void DeleteTempTable(std::unique_ptr<data::Table>& Table) {
    if (!Table)
        return;
    try {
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
    data::CreateTempTableFromStruct(LocalData(), TableName, StructTable);
    OpenTable(Table, "TEMP", TableName, Exclusive);
}

bool TableHasValue(const std::string& DatabaseName, const std::string& TableName,
                   const std::string& FieldName, const std::string& Value) {
    data::Session& s = LocalData();
    data::CheckIdentifier(TableName);
    if (!s.TableExists(DatabaseName, TableName))
        return false;
    const data::Value found =
        s.Db().QueryValue("SELECT 1 FROM " + s.QualifiedName(DatabaseName, TableName) + " WHERE " +
                              data::QuoteIdentifier(FieldName) + " = ? COLLATE BINARY LIMIT 1",
                          {Value});
    return !found.IsNull();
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
    data::Field& key = rows->FieldByName(KeyField);
    data::Field* value = WithValue ? &rows->FieldByName(ValueField) : nullptr;
    int count = 0;
    List.BeginUpdate();
    for (rows->First(); !rows->Eof(); rows->Next()) {
        List.Add(value ? key.AsString() + " = " + value->AsString() : key.AsString());
        ++count;
    }
    List.EndUpdate();
    return count;
}

} // namespace common
