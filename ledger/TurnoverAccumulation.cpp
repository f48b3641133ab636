// The day's turnover rows added into the archive's, key by key, in one transaction.
#include "ledger/TurnoverAccumulation.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"

namespace ledger {

namespace {

// Merges one table's rows into another by the destination's primary key, building its SQL from the
// columns the two tables really have. Columns reads both layouts, Has matches names between them,
// and AccumulateTurnoverTables derives the key, the month columns to add and the columns to copy.
// Each source row then updates the row with its key or is appended, and a database error undoes
// the whole run.
struct Column {
    std::string Name;
    int Pk = 0; // position in the key from 1; 0 outside it
};

std::vector<Column> Columns(data::Database& db, const std::string& schema,
                            const std::string& table) {
    auto st = db.Prepare("SELECT name, pk FROM pragma_table_info(?, ?) ORDER BY cid");
    st.Bind({table, schema});
    std::vector<Column> out;
    while (st.Step())
        out.push_back(
            {st.ColumnValue(0).AsString(), static_cast<int>(st.ColumnValue(1).AsLargeInt())});
    return out;
}

bool Has(const std::vector<Column>& cols, const std::string& name) {
    // SQLite ignores case in column names, so the comparison does too.
    return std::any_of(cols.begin(), cols.end(),
                       [&](const Column& c) { return core::SameText(c.Name, name); });
}

} // namespace

AccumulationResult AccumulateTurnoverTables(data::Database& db, const std::string& dstSchema,
                                            const std::string& dstTable,
                                            const std::string& srcSchema,
                                            const std::string& srcTable) {
    // Identifiers cannot be bound as parameters, so the names are checked before they are joined
    // into the SQL.
    for (const auto* n : {&dstSchema, &dstTable, &srcSchema, &srcTable})
        data::CheckIdentifier(*n);
    const std::string dst =
        data::QuoteIdentifier(dstSchema) + "." + data::QuoteIdentifier(dstTable);
    const std::string src =
        data::QuoteIdentifier(srcSchema) + "." + data::QuoteIdentifier(srcTable);
    AccumulationResult result;
    // An empty source counts as success before the key is looked at, so the layout of the tables
    // does not matter then.
    if (db.QueryValue("SELECT COUNT(*) FROM " + src).AsLargeInt() == 0) {
        result.Ok = true;
        return result;
    }
    auto dstCols = Columns(db, dstSchema, dstTable);
    const auto srcCols = Columns(db, srcSchema, srcTable);
    std::vector<Column> key;
    for (const auto& c : dstCols)
        if (c.Pk > 0)
            key.push_back(c);
    // Columns come in table order; sorting by Pk restores the order of the key. Without a key, or
    // with a key column absent from the source, rows cannot be matched and the function returns
    // before writing.
    std::sort(key.begin(), key.end(), [](const Column& a, const Column& b) { return a.Pk < b.Pk; });
    if (key.empty())
        return result;
    for (const auto& k : key)
        if (!Has(srcCols, k.Name))
            return result;

    // The update of an existing key and the append of a new one, both fed from a source row.
    std::vector<std::string> sums;
    // Candidates run DtM1, KtM1, DtM2 up to KtM12. A month column missing from either table is
    // left out of the sums.
    for (int m = 1; m <= 12; ++m)
        for (const char* side : {"Dt", "Kt"}) {
            const std::string f = std::string(side) + "M" + std::to_string(m);
            if (Has(dstCols, f) && Has(srcCols, f))
                sums.push_back(f);
        }
    const bool lDate = Has(dstCols, "LDate") && Has(srcCols, "LDate");
    const bool fDate = Has(srcCols, "FDate");
    std::string set;
    for (const auto& f : sums)
        set += (set.empty() ? "" : ", ") + data::QuoteIdentifier(f) + " = " +
               data::QuoteIdentifier(f) + " + ?";
    // LDate is replaced by the source row's value, not added to.
    if (lDate)
        set += std::string(set.empty() ? "" : ", ") + "LDate = ?";
    std::string where;
    for (const auto& k : key)
        where += (where.empty() ? "" : " AND ") + data::QuoteIdentifier(k.Name) + " = ?";
    // An append copies every column the tables share, while an update touches only the month sums
    // and LDate.
    std::string shared;
    for (const auto& c : srcCols)
        if (Has(dstCols, c.Name))
            shared += (shared.empty() ? "" : ", ") + data::QuoteIdentifier(c.Name);
    std::string read = "rowid";
    for (const auto& k : key)
        read += ", " + data::QuoteIdentifier(k.Name);
    for (const auto& f : sums)
        read += ", " + data::QuoteIdentifier(f);
    // NULL stands in for a missing date so that the positions read below hold. With 2 key columns
    // and 24 sums, rowid is 0, the key 1 to 2, the sums 3 to 26, LDate 27 and FDate 28.
    read += lDate ? ", LDate" : ", NULL";
    read += fDate ? ", FDate" : ", NULL";

    data::Transaction tx(db);
    auto rows = db.Prepare("SELECT " + read + " FROM " + src + " ORDER BY rowid");
    while (rows.Step()) {
        const std::int64_t rowid = rows.ColumnValue(0).AsLargeInt();
        int c = 1;
        std::vector<data::Value> k;
        for (std::size_t i = 0; i < key.size(); ++i)
            k.push_back(rows.ColumnValue(c++));
        std::vector<data::Value> params;
        for (std::size_t i = 0; i < sums.size(); ++i)
            params.push_back(rows.ColumnValue(c++));
        const data::Value last = rows.ColumnValue(c++);
        const data::Value first = rows.ColumnValue(c++);
        if (lDate)
            params.push_back(last);
        // Parameters follow the UPDATE's placeholders: sums, then LDate if present, then the key
        // for the WHERE.
        params.insert(params.end(), k.begin(), k.end());
        bool appending = false;
        try {
            // The lookup is made per row, so a key repeated in the source also works: if it is new
            // and its rows carry 10 and 5 in DtM3, the first is appended with 10 and the second
            // raises it to 15.
            const bool found =
                db.QueryValue("SELECT COUNT(*) FROM " + dst + " WHERE " + where, k).AsLargeInt() >
                0;
            if (found) {
                // With no shared sums and no LDate there is nothing to set, and an UPDATE with an
                // empty SET would not parse.
                if (!set.empty())
                    db.Execute("UPDATE " + dst + " SET " + set + " WHERE " + where, params);
            } else {
                appending = true;
                db.Execute("INSERT INTO " + dst + " (" + shared + ") SELECT " + shared + " FROM " +
                               src + " WHERE rowid = ?",
                           {rowid});
            }
        } catch (const core::Error&) {
            // The reading statement is still open on the source, so it is reset before the
            // rollback.
            rows.Reset();
            tx.Rollback();
            // The source row's FDate is reported only for a failed append, not for a failed lookup
            // or update.
            if (appending && Has(dstCols, "LDate") && !first.IsNull())
                result.FailedFDate = first.AsString();
            return result;
        }
    }
    tx.Commit();
    result.Ok = true;
    return result;
}

} // namespace ledger
