// Batch moves between the alias tables of one session, matched on the destination's key.
#include "common/TableCopy.h"

#include <filesystem>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/ui/MessageDialog.h"

namespace common {

namespace {

struct Columns {
    std::vector<std::string> All, Key;
};

Columns Describe(data::Session& db, const std::string& alias, const std::string& table) {
    auto st = db.Db().Prepare("SELECT name, pk FROM pragma_table_info(?, ?) ORDER BY pk, cid");
    st.Bind({table, db.SchemaName(data::Session::CheckAlias(alias))});
    Columns c;
    while (st.Step()) {
        c.All.push_back(st.ColumnValue(0).AsString());
        if (st.ColumnValue(1).AsLargeInt() > 0)
            c.Key.push_back(st.ColumnValue(0).AsString());
    }
    if (c.All.empty())
        throw core::Error("Липсва таблица " + alias + "." + table);
    return c;
}

void BatchMove(data::Session& db, const std::string& dstTable, const std::string& dstAlias,
               const std::string& srcTable, const std::string& srcAlias, BatchMode mode) {
    const std::string dst = db.QualifiedName(dstAlias, dstTable);
    const std::string src = db.QualifiedName(srcAlias, srcTable);
    const Columns d = Describe(db, dstAlias, dstTable);
    const Columns s = Describe(db, srcAlias, srcTable);
    std::string shared;
    for (const auto& c : s.All)
        for (const auto& x : d.All)
            if (core::SameText(c, x))
                shared += (shared.empty() ? "" : ", ") + data::QuoteIdentifier(x);
    std::string match;
    for (const auto& k : d.Key)
        match += (match.empty() ? "" : " AND ") + dst + "." + data::QuoteIdentifier(k) + " = S." +
                 data::QuoteIdentifier(k);
    if (match.empty() && (mode == BatchMode::batUpdate || mode == BatchMode::batDelete))
        throw core::Error("Таблицата " + dstTable + " няма ключ");
    const std::string exists = "EXISTS (SELECT 1 FROM " + dst + " WHERE " + match + ")";
    const std::string copy =
        "INSERT INTO " + dst + " (" + shared + ") SELECT " + shared + " FROM " + src + " AS S";
    data::Transaction tx(db.Db());
    switch (mode) {
    case BatchMode::batAppend:
        db.Db().Execute("INSERT OR IGNORE INTO " + dst + " (" + shared + ") SELECT " + shared +
                        " FROM " + src);
        break;
    case BatchMode::batUpdate:
        db.Db().Execute("INSERT OR REPLACE INTO " + dst + " (" + shared + ") SELECT " + shared +
                        " FROM " + src + " AS S WHERE " + exists);
        break;
    case BatchMode::batAppendUpdate:
        db.Db().Execute("INSERT OR REPLACE INTO " + dst + " (" + shared + ") SELECT " + shared +
                        " FROM " + src);
        break;
    case BatchMode::batDelete:
        db.Db().Execute("DELETE FROM " + dst + " WHERE EXISTS (SELECT 1 FROM " + src +
                        " AS S WHERE " + match + ")");
        break;
    case BatchMode::batCopy:
        db.Db().Execute("DELETE FROM " + dst);
        db.Db().Execute(copy);
        break;
    }
    tx.Commit();
}

} // namespace

void GetDatabaseDirectory(data::Session& Db, const std::string& DatabaseName, std::string& Dir) {
    Dir.clear();
    const auto alias = data::Session::FindAlias(DatabaseName);
    if (!alias || data::Session::IsTempAlias(*alias))
        return;
    const std::string file = Db.FilePath(*alias);
    if (!file.empty())
        Dir = std::filesystem::path(file).parent_path().string();
}

void EmptyTable(data::Session& db, const std::string& TableName, const std::string& DatabaseName) {
    try {
        db.Db().Execute("DELETE FROM " + db.QualifiedName(DatabaseName, TableName));
    } catch (const core::Error& e) {
        ui::ShowMessageDialog(e.what(), ui::mtError, "PELVA '98", {ui::mbOK});
    }
}

void BatchMoveDailyToArchive(data::Session& Db, const std::string& ArchiveTable,
                             const std::string& DailyTable, BatchMode Mode) {
    BatchMove(Db, ArchiveTable, "DBSysA", DailyTable, "DBSysD", Mode);
}

void CopyTableByArchiveRange(data::Session& db, const std::string& DstTable,
                             const std::string& DstAlias, const std::string& SrcTable,
                             const std::string& SrcAlias, BatchMode Mode, std::int64_t SarFrom,
                             std::int64_t SarTo) {
    BatchMove(db, DstTable, DstAlias, SrcTable, SrcAlias, Mode);
    if (SarFrom == 0 || SarTo == 0)
        return;
    db.Db().Execute("DELETE FROM " + db.QualifiedName(DstAlias, DstTable) +
                        " WHERE NOT (sar1 >= ? AND Sar2 <= ?)",
                    {SarFrom, SarTo});
}

} // namespace common
