// The journal replay over checked tables, with bound values.
#include "appserver/JournalReplay.h"

#include <string>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Table.h"

namespace appserver {

namespace {

// A count above this is refused before any journal row is loaded, because the replay holds the
// whole journal in memory.
constexpr std::int64_t kMaxJournalRows = 1000000;

// One journal entry. Sud holds a row's field values, one per text line in the table's field order;
// Existed is false when SKods is 0, and the replay then deletes the row instead of restoring it.
struct JournalRow {
    std::string Table, Alias, Sud;
    bool Existed = false;
};

// A journalled line as the stored value of its field: a date from its day number (0: none),
// anything else converted from its text.
data::Value StoredValue(const data::FieldDef& f, const std::string& line) {
    using data::FieldType;
    if (f.Type == FieldType::Date || f.Type == FieldType::DateTime || f.Type == FieldType::Time) {
        // Day number 0 becomes null, so an empty date is not stored as a real day.
        const double days = core::StrToFloat(core::Trim(line));
        if (days == 0)
            return data::Value();
        return data::ToStoredValue(data::Value(core::DateTime(days)), f.Type);
    }
    return data::ToStoredValue(data::ConvertToFieldType(f.Type, data::Value(line)), f.Type);
}

void Replay(data::Session& s, const catalogs::CardTable& table, const JournalRow& j) {
    const auto fields = data::Table::ReadFieldDefs(s, j.Alias, table.Name);
    const auto lines = core::SplitLines(j.Sud);
    std::string where;
    std::vector<data::Value> key;
    for (const auto& k : table.Order()) {
        // A key field's position among the fields is also its line in Sud: a key on the second of
        // three fields takes lines[1].
        std::size_t pos = 0;
        while (pos < fields.size() && !core::SameText(fields[pos].Name, k))
            ++pos;
        if (pos >= fields.size() || pos >= lines.size())
            throw core::Error("Непълен ключ в SAVAR за " + table.Name);
        where += (where.empty() ? "" : " AND ") + data::QuoteIdentifier(fields[pos].Name) + " = ?";
        key.push_back(StoredValue(fields[pos], lines[pos]));
    }
    const data::Value rowid =
        s.Db().QueryValue("SELECT rowid FROM " + table.Qualified + " WHERE " + where, key);
    if (!j.Existed) {
        if (!rowid.IsNull())
            s.Db().Execute("DELETE FROM " + table.Qualified + " WHERE rowid = ?", {rowid});
        return;
    }
    std::vector<std::string> cols;
    std::vector<data::Value> vals;
    // The shorter list sets the end: with five fields and three lines, an update leaves the last
    // two columns as they are and an insert leaves them to their defaults.
    for (std::size_t i = 0; i < fields.size() && i < lines.size(); ++i) {
        cols.push_back(data::QuoteIdentifier(fields[i].Name));
        vals.push_back(StoredValue(fields[i], lines[i]));
    }
    if (!rowid.IsNull()) {
        std::string set;
        for (const auto& c : cols)
            set += (set.empty() ? "" : ", ") + c + " = ?";
        // The rowid is bound last, to match the final placeholder after those of the SET list.
        vals.push_back(rowid);
        s.Db().Execute("UPDATE " + table.Qualified + " SET " + set + " WHERE rowid = ?", vals);
        return;
    }
    std::string list, marks;
    for (const auto& c : cols) {
        list += (list.empty() ? "" : ", ") + c;
        marks += marks.empty() ? "?" : ", ?";
    }
    s.Db().Execute("INSERT INTO " + table.Qualified + " (" + list + ") VALUES (" + marks + ")",
                   vals);
}

} // namespace

JournalReplay ReplayJournal(data::Session& db,
                            const std::function<void(const catalogs::CardTable&)>& mayWrite) {
    const std::string savar = db.QualifiedName("DBSys", "SAVAR");
    // Immediate takes the write lock before the count, so no other connection can add journal rows
    // between the reading and the DELETE that empties the journal.
    data::Transaction tx(db.Db(), data::Transaction::Mode::Immediate);
    if (db.Db().QueryValue("SELECT count(*) FROM " + savar).AsLargeInt() > kMaxJournalRows)
        throw core::Error("Журналът SAVAR е твърде голям");
    std::vector<JournalRow> journal;
    {
        auto st =
            db.Db().Prepare("SELECT STName, STAlias, Sud, SKods FROM " + savar + " ORDER BY No");
        while (st.Step())
            journal.push_back({core::Trim(st.ColumnText(0)), core::Trim(st.ColumnText(1)),
                               st.ColumnText(2), st.ColumnInt(3) != 0});
    }
    std::vector<catalogs::CardTable> tables;
    // Every table is resolved and passed to mayWrite before the first row changes; a throw here
    // leaves the data untouched.
    for (auto& j : journal) {
        j.Alias = data::Session::CheckAlias(j.Alias);
        tables.push_back(catalogs::ResolveCardTable(db, j.Alias, j.Table));
        mayWrite(tables.back());
    }
    // Newest first, so the oldest entry has the last word: if a value went from 1 to 2 to 3, the
    // entries hold 1 and 2, and undoing 2 then 1 ends at 1.
    for (std::size_t i = journal.size(); i-- > 0;)
        Replay(db, tables[i], journal[i]);
    // Emptied in the same transaction as the restored rows, so a failure keeps the journal for
    // another replay.
    db.Db().Execute("DELETE FROM " + savar);
    tx.Commit();
    return journal.empty() ? JournalReplay::Empty : JournalReplay::Restored;
}

} // namespace appserver
