// The check of a table write (the administrator's rules, the never-written tables, the rights
// the owners registered) and the generic row writes of the workstation, with checked names and
// bound values.
#include "appserver/DataWrites.h"

#include "admin/posting/TableEditorRights.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "platform/data/StoreErrors.h"
#include "server/api/ProtectedSettings.h"

namespace appserver {

namespace {

// A table the generic table editor opens: the right of a feature that opens it, or being the
// administrator, lets the user write it.
bool MayWriteInTableEditor(data::Session& db, const Writer& who, const catalogs::CardTable& t) {
    // Several entries may name the same table, and one that passes is enough. The cheap name test
    // comes first, so an alias is resolved only for entries whose table name already matches.
    for (const auto& r : admin::TableEditorRights()) {
        if (!core::SameText(t.Name, r.Table))
            continue;
        std::string schema;
        try {
            schema = catalogs::ResolveCardTable(db, r.Alias, r.Table).Schema;
        } catch (const core::Error&) {
            // An alias that doesn't resolve drops only this entry. The remaining entries can still
            // grant the write, and the error doesn't reach the caller.
            continue;
        }
        // The schema has to match too: a table of the same name in another schema gains nothing
        // from this entry. Being the administrator replaces the right, not the match.
        if (core::SameText(schema, t.Schema) &&
            (who.IsAdmin || HasRight(db, who.UserId, r.L1, r.L2, r.L3)))
            return true;
    }
    return false;
}

// Whether the generic table editor opens the table (whoever may write it).
bool IsTableEditorTable(data::Session& db, const catalogs::CardTable& t) {
    // Follows the same matching as MayWriteInTableEditor but asks for no user. ApplyRows uses it
    // to choose the wording of a refused delete.
    for (const auto& r : admin::TableEditorRights()) {
        if (!core::SameText(t.Name, r.Table))
            continue;
        try {
            if (core::SameText(catalogs::ResolveCardTable(db, r.Alias, r.Table).Schema, t.Schema))
                return true;
        } catch (const core::Error&) {
        }
    }
    return false;
}

// Users, rights, password hashes and the settings only administrators read (written through
// SetNastrX alone, with its checks): never read or written through the generic access.
bool IsSecret(const catalogs::CardTable& t) {
    // Name and schema are tested together, so a table named like one of these in a different
    // schema is not caught here.
    return (core::SameText(t.Schema, "DBPelva") &&
            (core::SameText(t.Name, "SPOTR") || core::SameText(t.Name, "Prava"))) ||
           (core::SameText(t.Schema, "DBSys") &&
            core::SameText(t.Name, server::kAdminSettingsTable));
}

// Empty pieces are kept, because PostFields pairs values with fields by position: "a;;b" with ";"
// gives "a", "" and "b", "a;" gives "a" and "", and an empty text gives one empty value. An empty
// separator returns the whole text as a single piece, since searching for it would never advance.
std::vector<std::string> SplitBy(const std::string& text, const std::string& sep) {
    std::vector<std::string> out;
    if (sep.empty())
        return {text};
    std::size_t from = 0;
    for (;;) {
        const auto at = text.find(sep, from);
        if (at == std::string::npos) {
            out.push_back(text.substr(from));
            return out;
        }
        out.push_back(text.substr(from, at - from));
        from = at + sep.size();
    }
}

// "a" = ? AND "b" = ? over the columns.
std::string KeyWhere(const std::vector<std::string>& columns) {
    std::string w;
    for (const auto& c : columns) {
        if (!w.empty())
            w += " AND ";
        w += data::QuoteIdentifier(c) + " = ?";
    }
    return w;
}

// The key columns the typed key's values address, with the values to bind.
void KeyOf(const catalogs::CardTable& t, const std::string& idx, std::size_t wanted,
           std::vector<std::string>& columns, std::vector<data::Value>& values) {
    const auto keys = catalogs::ParseTypedKey(idx);
    // Zero for wanted means all the values the key carries; otherwise it is an upper limit. With
    // three values in idx, wanted 2 takes the first two, while wanted 5 still takes three, so a
    // caller that needs an exact number must check it afterwards, as WriteBlob does.
    const std::size_t n = wanted > 0 ? std::min(wanted, keys.size()) : keys.size();
    if (n > t.Key.size())
        throw core::Error("Ключът има повече стойности от ключовите полета на " + t.Name);
    // Values pair with the leading key columns, so a short key addresses a prefix of the table's
    // key. Both lists are appended to, not cleared: WriteBlob relies on this to keep its blob as
    // the first parameter.
    for (std::size_t i = 0; i < n; ++i) {
        columns.push_back(t.Key[i]);
        values.push_back(catalogs::BindValueOf(keys[i]));
    }
}

} // namespace

bool HasRight(data::Session& db, int userId, int l1, int l2, int l3) {
    // A first level of 0 stands for "no right needed" and passes without a query, whatever the
    // other two levels are.
    if (l1 == 0)
        return true;
    return db.Db()
               .QueryValue("SELECT count(*) FROM DBPelva.Prava WHERE Spotr_Id = ? AND Spotr_L1 = ? "
                           "AND Spotr_L2 = ? AND Spotr_L3 = ?",
                           {userId, l1, l2, l3})
               .AsLargeInt() > 0;
}

void CheckMayRead(const catalogs::CardTable& t) {
    if (IsSecret(t))
        throw core::Error("Таблицата " + t.Name + " не се предава");
}

// An empty column asks whether the user may edit at least one registered column of the table; a
// given name narrows the search to the entries for that column. Without registered entries even
// the administrator gets false, because the administrator's pass is tested inside the loop.
bool MayEditColumn(data::Session& db, const server::TableWriteRights& rights, const Writer& who,
                   const catalogs::CardTable& t, const std::string& column) {
    if (who.UserId <= 0)
        return false;
    for (const auto& r : rights.ColumnEditsOf(t.Schema, t.Name)) {
        if (!column.empty() && !core::SameText(r.Column, column))
            continue;
        if (who.IsAdmin || HasRight(db, who.UserId, r.L1, r.L2, r.L3))
            return true;
    }
    return false;
}

// The print history (S_PRN_A) does not come here: every user of the firm writes it, under its
// own rules (PrintHistoryWrites).
void CheckMayWrite(data::Session& db, const server::TableWriteRights& rights, const Writer& who,
                   const catalogs::CardTable& t) {
    // The order of the checks matters. The secret tables are refused before the administrator's
    // pass, so that no later rule can open them. The administrator then passes for two schemas
    // only; in other schemas an entry of the table editor or a registered right must allow the
    // write.
    if (who.UserId <= 0)
        throw core::Error("Няма потребител");
    if (IsSecret(t))
        throw core::Error("Таблицата " + t.Name + " не се променя оттук");
    if (who.IsAdmin && (core::SameText(t.Schema, "DBKart") || core::SameText(t.Schema, "DBSys")))
        return;
    if (MayWriteInTableEditor(db, who, t))
        return;
    for (const auto& r : rights.Of(t.Schema, t.Name, db))
        if (HasRight(db, who.UserId, r.L1, r.L2, r.L3))
            return;
    throw core::Error("Нямате право на запис в таблица " + t.Name);
}

namespace {

// ApplyRows also calls this before it turns a value into text, so that only this column pays for
// the conversion.
bool IsReportTemplate(const catalogs::CardTable& t, const std::string& column) {
    return core::SameText(t.Schema, "DBSys") && core::SameText(t.Name, "FastReports") &&
           core::SameText(column, "Layout");
}

} // namespace

// A size equal to the limit is accepted. Columns other than the report layout have no limit here.
void CheckStoredSize(const catalogs::CardTable& t, const std::string& column, std::size_t bytes) {
    if (bytes > kMaxReportTemplateBytes && IsReportTemplate(t, column))
        throw core::Error("Шаблонът на справката е по-голям от " +
                          std::to_string(kMaxReportTemplateBytes / (1024 * 1024)) +
                          " MB и не се записва");
}

// Updates the addressed row or inserts one, and returns false only when a key was given, no row
// was found and append is off. Names, count, refusal and sizes are all checked before the
// transaction opens.
bool PostFields(data::Session& db, const catalogs::CardTable& t, const std::string& idx,
                const std::string& fieldNames, const std::string& fieldValues, bool append,
                const std::string& vdlm, const server::TableWriteRights* writes) {
    // These names are built into the SQL text, so they have to come from the table's own column
    // check and not straight from the caller. The values stay bound.
    const auto names = catalogs::CheckedColumns(t, fieldNames);
    const auto values = SplitBy(fieldValues, vdlm.empty() ? std::string(";") : vdlm);
    if (names.empty() || names.size() != values.size())
        throw core::Error("Броят на полетата и на стойностите се различава");
    // Callers may pass null for writes, and then the registered refusals are not consulted. An
    // empty text from WriteRefusal means the write is allowed.
    if (writes) {
        const std::vector<data::Value> typed(values.begin(), values.end());
        if (const std::string why = writes->WriteRefusal(t.Schema, t.Name, db, names, typed);
            !why.empty())
            throw core::Error(why);
    }
    for (std::size_t i = 0; i < names.size(); ++i)
        CheckStoredSize(t, names[i], values[i].size());
    const bool keyGiven = !idx.empty();
    std::vector<std::string> keyCols;
    std::vector<data::Value> keyVals;
    if (keyGiven && !t.Key.empty()) // without a key the row counts as not found
        KeyOf(t, idx, 0, keyCols, keyVals);

    data::Transaction tx(db.Db());
    std::string where;
    std::vector<data::Value> whereVals;
    if (!keyGiven) {
        // Without a key every row is written: the workstation sends no key for its single-row
        // tables and for the settings that go into every row of a table.
        if (!db.Db().QueryValue("SELECT 1 FROM " + t.Qualified + " LIMIT 1").IsNull())
            where = "1 = 1";
    } else if (!keyCols.empty()) {
        // The lookup fixes one row by its rowid. A key shorter than the table's key can match
        // several rows, and LIMIT 1 with the rowid keeps the update to one of them. It also keeps
        // addressing the row when the SET list changes key columns.
        const auto rowid = db.Db().QueryValue("SELECT rowid FROM " + t.Qualified + " WHERE " +
                                                  KeyWhere(keyCols) + " LIMIT 1",
                                              keyVals);
        if (!rowid.IsNull()) {
            where = "rowid = ?";
            whereVals.push_back(rowid);
        }
    }
    // An empty where means no row was found and leads to the insert branch.
    if (!where.empty()) {
        std::string set;
        std::vector<data::Value> params;
        for (std::size_t i = 0; i < names.size(); ++i) {
            set += (set.empty() ? "" : ", ") + data::QuoteIdentifier(names[i]) + " = ?";
            params.emplace_back(values[i]);
        }
        // Placeholders are numbered by position: the SET values come first in the statement, so
        // the rowid must be bound after them.
        params.insert(params.end(), whereVals.begin(), whereVals.end());
        db.Db().Execute("UPDATE " + t.Qualified + " SET " + set + " WHERE " + where, params);
    } else {
        // A keyless call goes on to insert even with append off, so an empty single-row table gets
        // its row. Only lookups have run before this return.
        if (!append && keyGiven)
            return false;
        // The insert starts from the key values, and a posted field that is also a key column
        // replaces its value instead of listing the column twice. With key Id = 5 and fields
        // Id;Name posted as 7;x, the new row gets Id 7 and Name x. A field name sent twice is
        // merged likewise, and its last value stays.
        std::vector<std::string> cols = keyCols;
        std::vector<data::Value> params = keyVals;
        for (std::size_t i = 0; i < names.size(); ++i) {
            bool isKey = false;
            for (std::size_t k = 0; k < cols.size() && !isKey; ++k)
                if (core::SameText(cols[k], names[i])) {
                    params[k] = data::Value(values[i]);
                    isKey = true;
                }
            if (!isKey) {
                cols.push_back(names[i]);
                params.emplace_back(values[i]);
            }
        }
        std::string marks;
        for (std::size_t i = 0; i < cols.size(); ++i)
            marks += i ? ", ?" : "?";
        db.Db().Execute("INSERT INTO " + t.Qualified + " (" + catalogs::QuotedList(cols) +
                            ") VALUES (" + marks + ")",
                        params);
    }
    // Both the update and the insert take effect here; an exception thrown earlier skips this
    // line.
    tx.Commit();
    return true;
}

// Only updates: a missing row gives false and is not created. The key count is explicit, and a
// count below the full key addresses each row that shares those leading values.
bool WriteBlob(data::Session& db, const catalogs::CardTable& t, const std::string& column,
               const std::string& idx, int keyFieldCount, const data::Bytes& bytes) {
    const std::string col = catalogs::CheckedColumn(t, column);
    CheckStoredSize(t, col, bytes.size());
    std::vector<std::string> keyCols;
    // The blob fills the first placeholder, in SET; KeyOf then appends the key values for WHERE.
    std::vector<data::Value> params{data::Value(bytes)};
    // Zero has to be refused here, because KeyOf would read it as "all values".
    if (keyFieldCount <= 0)
        throw core::Error("Липсва ключ на реда");
    KeyOf(t, idx, static_cast<std::size_t>(keyFieldCount), keyCols, params);
    // KeyOf takes fewer values when idx is short, which would widen the WHERE to more rows, so the
    // count must match exactly. Surplus values in idx are ignored.
    if (keyCols.size() != static_cast<std::size_t>(keyFieldCount))
        throw core::Error("Ключът няма " + std::to_string(keyFieldCount) + " стойности");
    return db.Db().Execute("UPDATE " + t.Qualified + " SET " + data::QuoteIdentifier(col) +
                               " = ? WHERE " + KeyWhere(keyCols),
                           params) > 0;
}

data::Bytes FetchRows(data::Session& db, const catalogs::CardTable& t) {
    data::Query q(db);
    q.SetSQL("SELECT * FROM " + t.Qualified + " ORDER BY " + catalogs::QuotedList(t.Order()));
    q.Open();
    return data::SaveDataSetToBytes(q);
}

namespace {

// The table's key as the stream's primary index; none when it declares no key.
std::vector<data::IndexDef> KeyIndexes(const catalogs::CardTable& t) {
    // Field names are joined with semicolons, so a key of columns A and B becomes "A;B".
    std::vector<data::IndexDef> indexes;
    if (!t.Key.empty()) {
        data::IndexDef key;
        key.Name = "Primary";
        for (const auto& k : t.Key)
            key.Fields += (key.Fields.empty() ? "" : ";") + k;
        key.Primary = key.Unique = true;
        indexes.push_back(std::move(key));
    }
    return indexes;
}

} // namespace

data::Bytes FetchKeyedRows(data::Session& db, const catalogs::CardTable& t) {
    // The rows go into the stream as they are read: the receiver builds the key's index.
    data::Query q(db);
    q.SetSQL("SELECT * FROM " + t.Qualified + " ORDER BY " + catalogs::QuotedList(t.Order()));
    return q.SaveResultToBytes(KeyIndexes(t));
}

// Returns the total bytes handed over, over all parts.
std::uint64_t SendKeyedRows(data::Session& db, const catalogs::CardTable& t,
                            const std::function<void(data::Bytes& part)>& send,
                            std::size_t partBytes) {
    data::Query q(db);
    q.SetSQL("SELECT * FROM " + t.Qualified + " ORDER BY " + catalogs::QuotedList(t.Order()));
    std::uint64_t sent = 0;
    q.SendResultInParts(KeyIndexes(t), partBytes, [&](data::Bytes& part) {
        // Counted before the call, because send gets the part by non-const reference and may empty
        // it.
        sent += part.size();
        send(part);
    });
    return sent;
}

// Applies a stream of changed rows: a row flagged _Delete is deleted, one flagged _Insert is only
// inserted, and the others are updated, or inserted when their key isn't found. The single commit
// comes after the last row, so one refused row stops the whole set.
void ApplyRows(data::Session& db, const catalogs::CardTable& t, const std::string& keyFields,
               const data::Bytes& changes, const server::TableWriteRights& writes) {
    const auto keys = catalogs::CheckedColumns(t, keyFields);
    if (keys.empty())
        throw core::Error("Липсват ключови полета");
    data::MemTable rows;
    data::LoadDataSetFromBytes(changes, rows);
    // The stream's columns may come in a different order from the table's, so each checked name
    // keeps its field index. The two flag fields are left out, since they are not columns to
    // store.
    std::vector<std::pair<int, std::string>> cols; // stream field index, column
    int deleteField = -1, insertField = -1;
    for (int i = 0; i < rows.FieldCount(); ++i) {
        const std::string name = rows.Fields(i).FieldName();
        if (core::SameText(name, "_Delete"))
            deleteField = i;
        else if (core::SameText(name, "_Insert"))
            insertField = i;
        else
            cols.emplace_back(i, catalogs::CheckedColumn(t, name));
    }
    // Runs parallel to keys, which gives each row's key values the order that KeyWhere(keys)
    // expects.
    std::vector<int> keyIdx;
    for (const auto& k : keys) {
        int found = -1;
        for (const auto& c : cols)
            if (c.second == k)
                found = c.first;
        if (found < 0)
            throw core::Error("Липсва ключовото поле " + k);
        keyIdx.push_back(found);
    }
    // A flag field that is absent from the stream or null in the row counts as not set.
    const auto flagged = [&rows](int field) {
        return field >= 0 && !rows.Fields(field).IsNull() && rows.Fields(field).AsBoolean();
    };
    data::Transaction tx(db.Db());
    for (rows.First(); !rows.Eof(); rows.Next()) {
        std::vector<data::Value> keyVals;
        for (int k : keyIdx)
            keyVals.push_back(rows.Fields(k).AsValue());
        // Deletion is tested first, so a row carrying both flags is deleted. Such a row skips the
        // write checks below, as its other values are not stored.
        if (flagged(deleteField)) {
            // For tables of the table editor the specific reason is replaced by a general message
            // that the code is in use; other tables report the reason itself.
            const std::string why = writes.DeleteRefusal(t.Schema, t.Name, db, keyVals);
            if (!why.empty())
                throw core::Error(IsTableEditorTable(db, t)
                                      ? std::string("Кодът се използва и не може да бъде изтрит!")
                                      : why);
            db.Db().Execute("DELETE FROM " + t.Qualified + " WHERE " + KeyWhere(keys), keyVals);
            continue;
        }
        std::string set;
        std::vector<data::Value> params;
        std::vector<std::string> names;
        for (const auto& c : cols) {
            set += (set.empty() ? "" : ", ") + data::QuoteIdentifier(c.second) + " = ?";
            params.push_back(rows.Fields(c.first).AsValue());
            names.push_back(c.second);
            if (IsReportTemplate(t, c.second) && !params.back().IsNull())
                CheckStoredSize(t, c.second, params.back().AsString().size());
        }
        // A copy is needed: the update branch appends key values to params, while the insert
        // further down needs a list that still matches names one to one.
        const std::vector<data::Value> values = params;
        if (const std::string why = writes.WriteRefusal(t.Schema, t.Name, db, names, values);
            !why.empty())
            throw core::Error(why);
        if (flagged(insertField)) {
            // A row sent as new never writes over the row of its key.
            if (!db.Db()
                     .QueryValue("SELECT 1 FROM " + t.Qualified + " WHERE " + KeyWhere(keys) +
                                     " LIMIT 1",
                                 keyVals)
                     .IsNull())
                throw core::Error("Дублиране на кода!");
        } else {
            params.insert(params.end(), keyVals.begin(), keyVals.end());
            // SQLite counts a matched row as changed even when the new values equal the old, so
            // zero here means the key has no row, and the row is inserted instead.
            if (db.Db().Execute(
                    "UPDATE " + t.Qualified + " SET " + set + " WHERE " + KeyWhere(keys), params) >
                0)
                continue;
        }
        // A new row leaves out its empty fields, so that the columns' defaults apply.
        std::vector<std::string> given;
        // Filled in step with given, so each kept name has its value at the same position. With
        // names A, B, C and a null B, the statement lists A and C with two marks.
        std::vector<data::Value> givenValues;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (!values[i].IsNull()) {
                given.push_back(names[i]);
                givenValues.push_back(values[i]);
            }
        std::string marks;
        for (std::size_t i = 0; i < given.size(); ++i)
            marks += i ? ", ?" : "?";
        db.Db().Execute("INSERT INTO " + t.Qualified + " (" + catalogs::QuotedList(given) +
                            ") VALUES (" + marks + ")",
                        givenValues);
    }
    tx.Commit();
}

// Goes from the most specific text to the least: a known store error gets its own message, another
// database error a general sentence that leaves out the engine's wording, and the rest, such as
// the refusals thrown above, keep their own text.
std::string WriteFailureText(const std::exception& e) {
    if (auto message = data::StoreErrorMessage(e))
        return std::move(*message);
    if (dynamic_cast<const data::DatabaseError*>(&e))
        return "Записът не е направен: грешка при запис в базата данни.";
    return e.what();
}

// Builds one text of name@fields@options entries separated by "#". A key on Id and a unique index
// ByName on Name and City give "Primary@Id@PU#ByName@Name;City@U"; an index that is not unique
// ends with an empty options part.
std::string IndexList(data::Session& db, const catalogs::CardTable& t) {
    std::string out;
    auto add = [&out](const std::string& name, const std::vector<std::string>& fields,
                      const std::string& options) {
        // A table without a key therefore gets no Primary entry at all.
        if (fields.empty())
            return;
        std::string f;
        for (const auto& c : fields)
            f += (f.empty() ? "" : ";") + c;
        if (!out.empty())
            out += '#';
        out += name + "@" + f + "@" + options;
    };
    add("Primary", t.Key, "PU");
    // The word unique is an SQL keyword and has to be quoted to be read as a column name.
    auto list = db.Db().Prepare("SELECT name, \"unique\", origin FROM pragma_index_list(?, ?)");
    list.Bind({data::Value(t.Name), data::Value(t.Schema)});
    std::vector<std::pair<std::string, bool>> indexes;
    while (list.Step())
        if (list.ColumnText(2) != "pk")
            indexes.emplace_back(list.ColumnText(0), list.ColumnInt(1) != 0);
    for (const auto& [name, unique] : indexes) {
        // The order by seqno keeps the columns as they stand in the index, which matters for an
        // index of several columns.
        auto info = db.Db().Prepare("SELECT name FROM pragma_index_info(?, ?) ORDER BY seqno");
        info.Bind({data::Value(name), data::Value(t.Schema)});
        std::vector<std::string> fields;
        while (info.Step())
            fields.push_back(info.ColumnText(0));
        add(name, fields, unique ? "U" : "");
    }
    return out;
}

} // namespace appserver
