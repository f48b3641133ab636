// Reading pick-list rows: the workstation's work tables or the server.
#include "common/HelpListRows.h"

#include "common/HelpListQuery.h"
#include "common/WorkSession.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"

namespace common {

// Chooses where a statement runs and turns either answer into a table in memory. Work tables are
// queried directly with named parameters; other aliases send the statement and its values to the
// server and unpack the returned stream. Column names come through the same path, so they match
// what the list itself will read.
bool HelpListReadsLocally(const std::string& Alias) {
    return core::SameText(Alias, "Temp");
}

HelpListRead ReadHelpListRows(const std::string& Alias, const std::string& SQL,
                              const SqlValues& Values, std::unique_ptr<data::MemTable>& Rows) {
    if (HelpListReadsLocally(Alias)) {
        data::Query q(WorkSession());
        q.SetSQL(SQL);
        for (const auto& [name, value] : Values)
            q.ParamByName(name) = value;
        q.Open();
        auto rows = std::make_unique<data::MemTable>();
        rows->CopyDataSet(q, true);
        rows->First();
        // Rows is replaced only after loading has succeeded; an error or another result leaves the
        // caller's table as it was.
        Rows = std::move(rows);
        return HelpListRead::Loaded;
    }
    const bool fbData = core::SameText(Alias, "FBDATA");
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = fbData ? 100 : 0;
    if (!ServerSqlTable(SQL, Values, fbData ? 1 : 0, stream, size, idx))
        return HelpListRead::NoData;
    std::unique_ptr<data::MemTable> rows;
    if (!data::StreamToClientDataSet(stream, rows, size, idx, true))
        return HelpListRead::TransferError;
    // Both paths leave the table on its first row.
    rows->First();
    Rows = std::move(rows);
    return HelpListRead::Loaded;
}

std::vector<std::string> HelpListTableColumns(const std::string& Alias, const std::string& Table) {
    std::unique_ptr<data::MemTable> rows;
    // The condition is false for every row, yet the result still carries the fields.
    const std::string sql = "SELECT * FROM " + HelpListTableName(Alias, Table) + " WHERE 1 = 0";
    if (ReadHelpListRows(Alias, sql, {}, rows) != HelpListRead::Loaded)
        throw core::Error("Таблицата " + Table + " не може да бъде прочетена");
    std::vector<std::string> names;
    for (int i = 0; i < rows->FieldCount(); ++i)
        names.push_back(rows->Fields(i).FieldName());
    return names;
}

} // namespace common
