// The day's turnover rows added into the archive's, key by key, in one transaction: one
// INSERT ... SELECT ... ON CONFLICT DO UPDATE over the source; only when it fails is the source
// walked row by row to name the row that could not be written.
#include "ledger/posting/TurnoverAccumulation.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"

namespace ledger {

namespace {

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
    return std::any_of(cols.begin(), cols.end(),
                       [&](const Column& c) { return core::SameText(c.Name, name); });
}

// The statements of one accumulation, built from the two tables' columns.
struct Plan {
    std::string Dst, Src;
    std::vector<Column> DstCols, SrcCols, Key;
    std::vector<std::string> Sums; // DtM1..KtM12 present in both
    bool LDate = false;            // both have LDate: a matched key takes the source's
    bool FDate = false;            // the source has FDate
    std::string Shared;            // the columns both tables have, in the source's order
};

std::string Join(const std::vector<std::string>& parts, const char* sep) {
    std::string out;
    for (const auto& p : parts)
        out += (out.empty() ? "" : sep) + p;
    return out;
}

// The source rows in their order, each added to the row of its key or appended as a new row:
// a key met twice in the source adds up in the destination as the rows come.
std::string UpsertSql(const Plan& p) {
    std::vector<std::string> keys, set;
    for (const auto& k : p.Key)
        keys.push_back(data::QuoteIdentifier(k.Name));
    for (const auto& f : p.Sums) {
        const std::string q = data::QuoteIdentifier(f);
        set.push_back(q + " = " + q + " + excluded." + q);
    }
    if (p.LDate)
        set.push_back("LDate = excluded.LDate");
    return "INSERT INTO " + p.Dst + " (" + p.Shared + ") SELECT " + p.Shared + " FROM " + p.Src +
           " WHERE true ORDER BY rowid ON CONFLICT (" + Join(keys, ", ") + ") DO " +
           (set.empty() ? "NOTHING" : "UPDATE SET " + Join(set, ", "));
}

// Replays the accumulation row by row inside the caller's transaction and returns the FDate of
// the first source row whose append fails ("" when the failing write is an update, the row
// has no FDate or the destination no LDate).
std::string FailedRowDate(data::Database& db, const Plan& p) {
    std::string set;
    for (const auto& f : p.Sums)
        set += (set.empty() ? "" : ", ") + data::QuoteIdentifier(f) + " = " +
               data::QuoteIdentifier(f) + " + ?";
    if (p.LDate)
        set += std::string(set.empty() ? "" : ", ") + "LDate = ?";
    std::string where;
    for (const auto& k : p.Key)
        where += (where.empty() ? "" : " AND ") + data::QuoteIdentifier(k.Name) + " = ?";
    std::string read = "rowid";
    for (const auto& k : p.Key)
        read += ", " + data::QuoteIdentifier(k.Name);
    for (const auto& f : p.Sums)
        read += ", " + data::QuoteIdentifier(f);
    read += p.LDate ? ", LDate" : ", NULL";
    read += p.FDate ? ", FDate" : ", NULL";

    auto rows = db.Prepare("SELECT " + read + " FROM " + p.Src + " ORDER BY rowid");
    while (rows.Step()) {
        const std::int64_t rowid = rows.ColumnInt(0);
        int c = 1;
        std::vector<data::Value> k;
        for (std::size_t i = 0; i < p.Key.size(); ++i)
            k.push_back(rows.ColumnValue(c++));
        std::vector<data::Value> params;
        for (std::size_t i = 0; i < p.Sums.size(); ++i)
            params.push_back(rows.ColumnValue(c++));
        const data::Value last = rows.ColumnValue(c++);
        const data::Value first = rows.ColumnValue(c++);
        if (p.LDate)
            params.push_back(last);
        params.insert(params.end(), k.begin(), k.end());
        bool appending = false;
        try {
            const bool found =
                !db.QueryValue("SELECT 1 FROM " + p.Dst + " WHERE " + where + " LIMIT 1", k)
                     .IsNull();
            if (found) {
                if (!set.empty())
                    db.Execute("UPDATE " + p.Dst + " SET " + set + " WHERE " + where, params);
            } else {
                appending = true;
                db.Execute("INSERT INTO " + p.Dst + " (" + p.Shared + ") SELECT " + p.Shared +
                               " FROM " + p.Src + " WHERE rowid = ?",
                           {rowid});
            }
        } catch (const core::Error&) {
            rows.Reset();
            if (appending && Has(p.DstCols, "LDate") && !first.IsNull())
                return first.AsString();
            return "";
        }
    }
    return "";
}

} // namespace

AccumulationResult AccumulateTurnoverTables(data::Database& db, const std::string& dstSchema,
                                            const std::string& dstTable,
                                            const std::string& srcSchema,
                                            const std::string& srcTable) {
    for (const auto* n : {&dstSchema, &dstTable, &srcSchema, &srcTable})
        data::CheckIdentifier(*n);
    Plan p;
    p.Dst = data::QuoteIdentifier(dstSchema) + "." + data::QuoteIdentifier(dstTable);
    p.Src = data::QuoteIdentifier(srcSchema) + "." + data::QuoteIdentifier(srcTable);
    AccumulationResult result;
    if (db.QueryValue("SELECT 1 FROM " + p.Src + " LIMIT 1").IsNull()) {
        result.Ok = true;
        return result;
    }
    p.DstCols = Columns(db, dstSchema, dstTable);
    p.SrcCols = Columns(db, srcSchema, srcTable);
    for (const auto& c : p.DstCols)
        if (c.Pk > 0)
            p.Key.push_back(c);
    std::sort(p.Key.begin(), p.Key.end(),
              [](const Column& a, const Column& b) { return a.Pk < b.Pk; });
    if (p.Key.empty())
        return result;
    for (const auto& k : p.Key)
        if (!Has(p.SrcCols, k.Name))
            return result;
    for (int m = 1; m <= 12; ++m)
        for (const char* side : {"Dt", "Kt"}) {
            const std::string f = std::string(side) + "M" + std::to_string(m);
            if (Has(p.DstCols, f) && Has(p.SrcCols, f))
                p.Sums.push_back(f);
        }
    p.LDate = Has(p.DstCols, "LDate") && Has(p.SrcCols, "LDate");
    p.FDate = Has(p.SrcCols, "FDate");
    std::vector<std::string> shared;
    for (const auto& c : p.SrcCols)
        if (Has(p.DstCols, c.Name))
            shared.push_back(data::QuoteIdentifier(c.Name));
    p.Shared = Join(shared, ", ");

    data::Transaction tx(db);
    try {
        db.Execute(UpsertSql(p));
    } catch (const core::Error&) {
        tx.Rollback();
        data::Transaction replay(db);
        result.FailedFDate = FailedRowDate(db, p);
        replay.Rollback();
        return result;
    }
    tx.Commit();
    result.Ok = true;
    return result;
}

} // namespace ledger
