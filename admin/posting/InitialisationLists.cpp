// The lists of the initialisation and the erasing of the marked catalogues.
#include "admin/posting/InitialisationLists.h"

#include <array>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"

namespace admin {

namespace {

// Never erased: without them nobody could log in or the lists themselves would be gone.
constexpr std::array<std::array<const char*, 2>, 11> kKept{{{"DBPelva", "SPOTR"},
                                                            {"DBPelva", "Prava"},
                                                            {"DBPelva", "SVIRAL1"},
                                                            {"DBPelva", "SVIRAL2"},
                                                            {"DBPelva", "SVIRAL3"},
                                                            {"DBPelva", "Firma"},
                                                            {"DBSys", "ASYS"},
                                                            {"DBSys", "AdminSettings"},
                                                            {"DBSys", "TbEmpt"},
                                                            {"DBSys", "TbNumInit"},
                                                            {"DBKart", "KARTMAS"}}};

// Serves three remote calls: reading a list, saving a list and emptying the marked catalogues.
// Each call first passes the administrator check; the two that change data then take a writer and
// hand its session to a function that knows nothing of users and asks a callback whether a table
// may be touched. Saving checks every row before it writes any, and the catalogue marks it stores
// are what the erasing later reads. When saving or erasing fails, the exception is logged and
// turned into false with a message for the user.
constexpr const char* kEraseOperation = "EraseCatalogues";
// Passed to CheckTableChange when a row of the erased list is saved with its mark set, so the
// right to empty a table is already asked for when it is marked.
constexpr const char* kEmptyOperation = "EmptyDataBase";
// Counts the rows kept so far: with 2000 of them collected, a further row stops the save before
// anything is written.
constexpr std::size_t kMaxListRows = 2000;
constexpr int kMaxTextChars = 100;

// Each list's table and the columns the window edits, in the order they are written.
struct ListTable {
    // Holds alias and table together and goes into the SQL unquoted, so it must stay a constant of
    // this code.
    const char* Table;
    // For the two lists that are rewritten, this order must match the values CheckedRow returns,
    // because InsertSql makes one placeholder per column. The KARTMAS columns are used for reading
    // only.
    std::vector<const char*> Columns;
};

// The entries must stand in the numeric order of InitList, since the enumerator is the index; at()
// throws on a value beyond the table.
const ListTable& TableOf(InitList list) {
    static const std::array<ListTable, 3> tables{{
        {"DBSys.TbEmpt", {"AliasName", "TableName", "DelFlag"}},
        {"DBSys.TbNumInit", {"AliasName", "TableName", "Text", "FirstValue"}},
        {"DBKart.KARTMAS", {"ID", "NAME", "Text", "TFields", "keyF", "T1", "T2", "T3", "DelFlag"}},
    }};
    return tables.at(static_cast<std::size_t>(list));
}

// A missing column and a null both read as empty, so callers decide whether empty is acceptable.
// Text that is too long is refused rather than cut, since a shortened table name could mean
// another table: 100 characters pass, 101 throw.
std::string Text(data::DataSet& rows, const char* name) {
    const data::Field* f = rows.FindField(name);
    const std::string text =
        f == nullptr || f->IsNull() ? std::string() : core::Trim(f->AsString());
    if (core::Length(text) > kMaxTextChars)
        throw core::Error("Полето " + std::string(name) + " е по-дълго от " +
                          std::to_string(kMaxTextChars) +
                          " знака: " + core::Copy(text, 1, kMaxTextChars));
    return text;
}

// Whatever is not clearly a yes counts as no, so a value such as "2" or "yes" leaves a table
// unmarked.
bool Flag(data::DataSet& rows, const char* name) {
    const data::Field* f = rows.FindField(name);
    if (f == nullptr || f->IsNull())
        return false;
    const std::string text = core::Trim(f->AsString());
    return text == "1" || core::SameText(text, "true") || core::SameText(text, "True");
}

// Empty gives 0, while text that is no whole number throws and names the table in where, so the
// user can find the row.
std::int64_t Number(data::DataSet& rows, const char* name, const std::string& where) {
    const std::string text = Text(rows, name);
    if (text.empty())
        return 0;
    const auto n = core::TryStrToInt64(text);
    if (!n)
        throw core::Error("Невалидно число в " + std::string(name) + " на " + where + ": " + text);
    return *n;
}

// One row of a list as the values its columns are written with.
std::vector<data::Value> CheckedRow(
    data::Session& db, InitList list, data::DataSet& rows,
    const std::function<void(const std::string& alias, const std::string& table)>& mayEmpty) {
    if (list == InitList::Catalogues) {
        // The list itself is the program's: only its marks change.
        const std::string id = Text(rows, "ID");
        const auto n = core::TryStrToInt64(id);
        // An UPDATE with an unknown ID would change no row and report nothing, so the ID is looked
        // up first.
        if (!n || db.Db().QueryValue("SELECT COUNT(*) FROM DBKart.KARTMAS WHERE ID = ?",
                                     {data::Value(*n)})
                          .AsLargeInt() == 0)
            throw core::Error("Няма такава картотека в списъка: " + Text(rows, "NAME") + " (" + id +
                              ")");
        // The mark comes before the ID because the UPDATE in SaveInitList binds them in that
        // order.
        return {data::Value(Flag(rows, "DelFlag")), data::Value(*n)};
    }
    const std::string alias = Text(rows, "AliasName"), table = Text(rows, "TableName");
    // Must come before the next line: it throws on an unknown alias, so the dereference there
    // always has a value.
    CheckListedTable(db, alias, table);
    const std::string known = *data::Session::FindAlias(alias);
    if (list == InitList::Erased) {
        const bool erase = Flag(rows, "DelFlag");
        // Only marked rows need the permission; a table can stay listed with its mark off.
        if (erase)
            mayEmpty(known, table);
        return {data::Value(known), data::Value(table), data::Value(erase)};
    }
    return {data::Value(known), data::Value(table), data::Value(Text(rows, "Text")),
            data::Value(Number(rows, "FirstValue", alias + "." + table))};
}

std::string InsertSql(const ListTable& t) {
    std::string names, marks;
    for (const char* c : t.Columns) {
        names += (names.empty() ? "" : ", ") + data::QuoteIdentifier(c);
        marks += marks.empty() ? "?" : ", ?";
    }
    return "INSERT INTO " + std::string(t.Table) + " (" + names + ") VALUES (" + marks + ")";
}

// Fills Msg whenever it returns false. A user without administrator rights is also recorded as an
// event, for example "EraseCataloguesRefused"; a missing login or firm is not.
bool IsAdministrator(const server::CallContext& ctx, server::FirmSession& firm,
                     const char* operation, std::string& Msg) {
    if (!firm.LoggedIn() || ctx.FirmId <= 0) {
        Msg = "няма избрана фирма";
        return false;
    }
    if (!firm.IsAdmin()) {
        firm.LogEvent(std::string(operation) + "Refused", "без права на администратор");
        Msg = "Само администратор може да променя данните за привеждане в експлоатация!";
        return false;
    }
    return true;
}

// The outputs are cleared first, so a refused call returns no bytes and size 0. It has no message
// parameter, so the refusal text is dropped.
bool ReadInitLists(const server::CallContext& ctx, server::FirmSession& firm,
                   const std::int32_t& List, data::Bytes& Rows, std::int64_t& RowsSize) {
    Rows.clear();
    RowsSize = 0;
    std::string refusal;
    if (List < 0 || List > 2 || !IsAdministrator(ctx, firm, "ReadInitLists", refusal))
        return false;
    const ListTable& t = TableOf(static_cast<InitList>(List));
    std::string names;
    for (const char* c : t.Columns)
        names += (names.empty() ? "" : ", ") + data::QuoteIdentifier(c);
    data::Query q(firm.Data());
    // Saving deletes and reinserts the first two lists, so rowid order gives them back in the
    // order they were saved.
    q.SetSQL("SELECT " + names + " FROM " + t.Table + " ORDER BY rowid");
    q.Open();
    Rows = data::SaveDataSetToBytes(q, true);
    RowsSize = static_cast<std::int64_t>(Rows.size());
    return true;
}

bool SaveInitLists(const server::CallContext& ctx, server::FirmSession& firm,
                   const std::int32_t& List, const data::Bytes& Rows, const std::int64_t&,
                   std::string& Msg) {
    Msg.clear();
    if (List < 0 || List > 2) {
        Msg = "Невалиден списък: " + std::to_string(List);
        return false;
    }
    if (!IsAdministrator(ctx, firm, "SaveInitLists", Msg))
        return false;
    try {
        // The received bytes are unpacked before the writer is taken, so a malformed stream fails
        // without occupying it.
        data::MemTable rows;
        data::LoadDataSetFromBytes(Rows, rows);
        firm.Data();
        const auto writer = firm.TakeWriter();
        SaveInitList(writer->Data(), static_cast<InitList>(List), rows,
                     [&](const std::string& alias, const std::string& table) {
                         firm.CheckTableChange(kEmptyOperation,
                                               server::TableKind::ErasedBeforeGoingLive, alias,
                                               table);
                     });
    } catch (const std::exception& e) {
        // The log gets the raw exception text, the user the wording from UserErrorText.
        firm.Log("SaveInitLists", e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
    firm.LogEvent("SaveInitLists", std::to_string(List));
    return true;
}

bool EraseCatalogues(const server::CallContext& ctx, server::FirmSession& firm,
                     const bool& DeleteFixedAssets, std::string& Msg) {
    Msg.clear();
    if (!IsAdministrator(ctx, firm, kEraseOperation, Msg))
        return false;
    try {
        firm.Data();
        const auto writer = firm.TakeWriter();
        // The callback adds the alias DBKart itself, because EraseMarkedCatalogues works on that
        // database alone.
        EraseMarkedCatalogues(writer->Data(), DeleteFixedAssets, [&](const std::string& table) {
            firm.CheckTableChange(kEraseOperation, server::TableKind::ErasedCatalogue, "DBKart",
                                  table);
        });
    } catch (const std::exception& e) {
        firm.Log(kEraseOperation, e.what());
        Msg = data::UserErrorText(e);
        return false;
    }
    firm.LogEvent(kEraseOperation, DeleteFixedAssets ? "с ДА" : "");
    return true;
}

} // namespace

// The tests run from left to right: the alias is dereferenced only once it is known, and the table
// is looked up only when its name is a valid identifier. Both table lists use this check, so a
// kept table cannot be entered in either, even unmarked.
void CheckListedTable(data::Session& db, const std::string& alias, const std::string& table) {
    const auto known = data::Session::FindAlias(alias);
    const std::string what = alias + "." + table;
    if (!known || data::Session::IsTempAlias(*known) || !data::IsValidIdentifier(table) ||
        !db.TableExists(*known, table))
        throw core::Error("Няма такава таблица: " + what);
    for (const auto& [keptAlias, keptTable] : kKept)
        if (core::SameText(*known, keptAlias) && core::SameText(table, keptTable))
            throw core::Error("Тази таблица не се изтрива при привеждане в експлоатация! (" + what +
                              ")");
}

// Works in two passes, so an error in the last row leaves the stored list as it was. The two table
// lists are replaced whole: a row the caller leaves out disappears, and empty input empties the
// list. Catalogues left out keep their marks.
void SaveInitList(
    data::Session& db, InitList list, data::DataSet& rows,
    const std::function<void(const std::string& alias, const std::string& table)>& mayEmpty) {
    const ListTable& t = TableOf(list);
    std::vector<std::vector<data::Value>> values;
    std::set<std::string> seen;
    for (rows.First(); !rows.Eof(); rows.Next()) {
        if (values.size() >= kMaxListRows)
            throw core::Error("Списъкът има повече от " + std::to_string(kMaxListRows) + " реда");
        // A row with only one of alias and table filled is not blank; it goes on to CheckedRow and
        // is refused there.
        const bool blank = list == InitList::Catalogues
                               ? Text(rows, "ID").empty()
                               : Text(rows, "AliasName").empty() && Text(rows, "TableName").empty();
        if (blank)
            continue;
        values.push_back(CheckedRow(db, list, rows, mayEmpty));
        const std::string key =
            core::UpperCase(values.back()[0].AsString() + "." + values.back()[1].AsString());
        // Upper-casing the key makes names that differ only in case count as one table. Catalogue
        // rows are exempt, as their first value is the mark and not a name; if an ID comes twice,
        // the later row wins.
        if (list != InitList::Catalogues && !seen.insert(key).second)
            throw core::Error("Таблицата " + key + " е посочена повече от веднъж");
    }
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    if (list == InitList::Catalogues) {
        for (const auto& row : values)
            d.Execute("UPDATE DBKart.KARTMAS SET DelFlag = ? WHERE ID = ?", row);
    } else {
        // Deleting and inserting share one transaction, so other sessions do not see a half-filled
        // list.
        d.Execute("DELETE FROM " + std::string(t.Table));
        const std::string insert = InsertSql(t);
        for (const auto& row : values)
            d.Execute(insert, row);
    }
    tx.Commit();
}

// All or nothing: if the third of three tables is refused, the first two keep their rows, because
// Commit comes last. The marks are read inside the same transaction, so they cannot change between
// reading and erasing.
void EraseMarkedCatalogues(data::Session& db, bool fixedAssets,
                           const std::function<void(const std::string& table)>& mayErase) {
    data::Database& d = db.Db();
    data::Transaction tx(d, data::Transaction::Mode::Immediate);
    std::vector<std::string> tables;
    {
        // The enclosing block ends the reading statement before the deletes begin.
        auto st = d.Prepare("SELECT NAME FROM DBKart.KARTMAS WHERE DelFlag ORDER BY ID");
        while (st.Step())
            tables.push_back(core::Trim(st.ColumnText(0)));
    }
    // DA_Main needs no mark, only the caller's flag, and then passes the same checks as the
    // others.
    if (fixedAssets)
        tables.push_back("DA_Main");
    for (const std::string& table : tables) {
        // The names come from table data and end up in SQL text, so each is checked before use.
        if (!data::IsValidIdentifier(table) || !db.TableExists("DBKart", table))
            throw core::Error("Няма такава таблица: DBKart." + table);
        mayErase(table);
        try {
            d.Execute("DELETE FROM " + db.QualifiedName("DBKart", table));
        } catch (const data::DatabaseError& e) {
            throw core::Error("Картотеката DBKart." + table + " не е изтрита" +
                              (e.Busy() ? ": заета е от друга сесия" : ""));
        }
    }
    tx.Commit();
}

// The right is registered with the same operation name and table kind that EraseCatalogues passes
// to CheckTableChange; change them together.
void RegisterInitialisationLists(server::TServerMethods1Registry& registry,
                                 server::TableWriteRights& writes) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::ReadInitLists>(&ReadInitLists);
    registry.Register<op::SaveInitLists>(&SaveInitLists);
    registry.Register<op::EraseCatalogues>(&EraseCatalogues);
    // The catalogues it empties are those their owners register as erasable.
    writes.WholeTables().Operation(kEraseOperation, server::TableKind::ErasedCatalogue);
}

} // namespace admin
