// Card arrays, catalogue lookups and document counters over the calling session's firm data.
#include "appserver/CardOperations.h"

#include <algorithm>

#include "appserver/AppServer.h"
#include "appserver/CardTables.h"
#include "appserver/ReadPolicy.h"
#include "appserver/SqlGuard.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"

namespace appserver {

namespace {

// "(c1, c2) <op> (?, ?)" over the first n columns; "" when n is 0.
std::string KeyCondition(const std::vector<std::string>& cols, std::size_t n, const char* op,
                         const std::string& param = "?") {
    // Compares whole rows, column by column from the left: with two columns and ">=", both (1, 5)
    // and (2, 0) lie after (1, 3). The default gives positional parameters; a param of ":k" gives
    // :k0, :k1 and so on, which can be repeated in one statement.
    if (n == 0)
        return "";
    // n must not exceed the number of columns; callers take the smaller of the two or pass the
    // full list's size.
    std::vector<std::string> first(cols.begin(), cols.begin() + static_cast<std::ptrdiff_t>(n));
    std::string params;
    for (std::size_t i = 0; i < n; ++i)
        params += (i ? ", " : "") + (param == "?" ? "?" : param + std::to_string(i));
    return "(" + QuotedList(first) + ") " + op + " (" + params + ")";
}

// Takes the first n keys in order, so value i meets parameter i of KeyCondition built with the
// same n. n must not exceed the number of keys.
std::vector<data::Value> BindValues(const std::vector<TypedKeyValue>& keys, std::size_t n) {
    std::vector<data::Value> out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(BindValueOf(keys[i]));
    return out;
}

// Blanks count as empty, and so does a list with no keys at all.
bool AllEmpty(const std::vector<TypedKeyValue>& keys) {
    return std::all_of(keys.begin(), keys.end(),
                       [](const TypedKeyValue& k) { return core::Trim(k.Text).empty(); });
}

// The row of t with the typed key on the given columns (exact, or nearest), its fields joined.
bool FindByKey(data::Session& db, const CardTable& t, const std::vector<std::string>& cols,
               const std::vector<TypedKeyValue>& keys, std::size_t count,
               const std::vector<std::string>& ret, bool nearest, std::string& res) {
    // Compares only as many columns as were asked for, have a value and exist: a count of 3 with 2
    // values on 4 columns compares the first 2.
    const std::size_t n = std::min({count, keys.size(), cols.size()});
    const std::string select = "SELECT " + QuotedList(ret) + " FROM " + t.Qualified;
    // With no column to compare, the first row in the order of cols answers for a table without a
    // key, for no values and for blank ones.
    if (n == 0 && (t.Key.empty() || keys.empty() || AllEmpty(keys)))
        return ReadJoinedRow(db, select + " ORDER BY " + QuotedList(cols) + " LIMIT 1", {}, res);
    const auto values = BindValues(keys, n);
    // A partial key can match several rows; the ORDER BY fixes which one is returned.
    if (!nearest)
        return ReadJoinedRow(db,
                             select + " WHERE " + KeyCondition(cols, n, "=") + " ORDER BY " +
                                 QuotedList(cols) + " LIMIT 1",
                             values, res);
    // With the keys 10, 20 and 30, a search for 15 returns 20. A search for 35 finds nothing here
    // and falls to the query below, which reads in descending order and returns 30.
    if (ReadJoinedRow(db,
                      select + " WHERE " + KeyCondition(cols, n, ">=") + " ORDER BY " +
                          QuotedList(cols) + " LIMIT 1",
                      values, res))
        return true;
    return ReadJoinedRow(db, select + " ORDER BY " + QuotedList(cols, " DESC") + " LIMIT 1", {},
                         res);
}

// Names and values of a text locate: names at ";" or ",", values at ";" when there are several.
std::vector<std::string> SplitValues(const std::string& values, std::size_t names) {
    // A single value is kept whole, so it may itself contain ";": "a;b" is one value for one name,
    // but "a" and "b" for two.
    if (names <= 1)
        return {values};
    return core::Split(values, ';');
}

} // namespace

// Methods that query keep the returned handle in a local until they are done, as the session they
// use is reached through it.
FirmHandle CardOperations::FirmData(const CallContext& ctx) const {
    if (ctx.FirmId <= 0)
        throw core::Error("Няма избрана фирма");
    return server_.Firms().Open(ctx.FirmId);
}

// Looks the user up on each call and keeps nothing, so a changed right counts from the next call.
// A user not found is no administrator.
bool CardOperations::IsAdminUser(const CallContext& ctx) const {
    const auto me = server_.Store().FindUser(ctx.UserId);
    return me && me->IsAdmin;
}

// The alias and name are resolved first because the rights are checked on the resolved table.
// Either step can end the call with an error, so callers get a table they may read.
CardTable CardOperations::ReadableTable(data::Session& db, const CallContext& ctx,
                                        const std::string& alias, const std::string& table) const {
    CardTable t = ResolveCardTable(db, alias, table);
    CheckMayReadTable(t, IsAdminUser(ctx));
    return t;
}

// Looks the array up by session and number together, and returns a copy, so later changes to the
// stored array do not reach a search in progress. An unknown number and a closed array give
// different errors.
CardArray CardOperations::ArrayOf(const CallContext& ctx, int id) const {
    const auto a = arrays_.Get(ctx.SessionId, id);
    if (!a)
        throw core::Error("Несъществуващ картотечен масив " + std::to_string(id));
    if (!a->Open)
        throw core::Error("Картотечният масив " + std::to_string(id) + " е затворен");
    return *a;
}

void CardOperations::DropCardSession(const std::string& sessionId) {
    arrays_.DropSession(sessionId);
}

std::int32_t CardOperations::RemKartArray_OpenKart(const CallContext& ctx, const std::string& Alias,
                                                   const std::string& KartName,
                                                   const bool& NewInstance) {
    const auto db = FirmData(ctx);
    ReadableTable(*db, ctx, Alias, KartName); // refuses unknown catalogues and the rights
    // Reached only when the table was resolved and the rights allow it, so a refused table takes
    // up no array.
    return arrays_.Open(ctx.SessionId, Alias, KartName, NewInstance);
}

// Goes straight to the stored arrays and not through ArrayOf, which refuses a closed array and
// would make reopening impossible.
bool CardOperations::RemKartArray_Open_Kart(const CallContext& ctx, const std::int32_t& RKId) {
    return arrays_.SetOpen(ctx.SessionId, RKId, true);
}

// Only marks the array closed: its entry stays and can be opened again under the same number,
// until CloseAndFreeKart frees it.
bool CardOperations::RemKartArray_CloseKart(const CallContext& ctx, const std::int32_t& RKId) {
    return arrays_.SetOpen(ctx.SessionId, RKId, false);
}

bool CardOperations::RemKartArray_CloseAndFreeKart(const CallContext& ctx,
                                                   const std::int32_t& RKId) {
    return arrays_.Free(ctx.SessionId, RKId);
}

bool CardOperations::RemKartArray_SetIndex(const CallContext& ctx, const std::int32_t& KartIndex,
                                           const std::string& IndexName) {
    const auto a = ArrayOf(ctx, KartIndex);
    const auto db = FirmData(ctx);
    const auto t = ResolveCardTable(*db, a.Alias, a.Table);
    // Stores the index as its list of columns, not its name; later searches on this array use that
    // list in place of the table's own order.
    return arrays_.SetIndex(ctx.SessionId, KartIndex, IndexColumns(*db, t, IndexName));
}

bool CardOperations::RemKartArray_FindKey(const CallContext& ctx, const std::int32_t& KartIndex,
                                          const std::string& IndexValue,
                                          const std::int32_t& IdxFieldCount,
                                          const std::string& ReturnField, std::string& Res,
                                          const bool& FFindNearest) {
    // Cleared before anything can fail, so a false result or an error never leaves an earlier
    // answer in Res.
    Res.clear();
    const auto a = ArrayOf(ctx, KartIndex);
    const auto db = FirmData(ctx);
    // The rights are checked on every search and not just at opening, since they may have changed
    // while the array stayed open.
    const auto t = ReadableTable(*db, ctx, a.Alias, a.Table);
    // Until SetIndex has stored columns, the table's own order serves both for comparing the key
    // and for sorting.
    const auto cols = a.Index.empty() ? t.Order() : a.Index;
    const auto keys = ParseTypedKey(IndexValue);
    // Lives to the end of the method, so the search below runs within it; the table and its rights
    // are settled before.
    ReadPolicyScope policy(*db, IsAdminUser(ctx));
    // A negative count must become 0 before the cast, which would otherwise make it a huge number
    // and compare every column that has a value.
    return FindByKey(*db, t, cols, keys, static_cast<std::size_t>(std::max(0, IdxFieldCount)),
                     CheckedColumns(t, ReturnField), FFindNearest, Res);
}

bool CardOperations::RemKartArray_FindKeyRCDS(const CallContext& ctx, const std::int32_t& KartIndex,
                                              const std::int32_t& IdxFieldCount,
                                              const std::string& Index, data::Bytes& RStream,
                                              std::int64_t& RSize, std::int64_t& RIdx,
                                              const std::int32_t& RowOffset,
                                              const std::int32_t& RowCount) {
    // The outputs are reset first, so a false return means an empty stream of size 0.
    RStream.clear();
    RSize = 0;
    RIdx = 0;
    const auto a = ArrayOf(ctx, KartIndex);
    const auto db = FirmData(ctx);
    const auto t = ReadableTable(*db, ctx, a.Alias, a.Table);
    const auto cols = a.Index.empty() ? t.Order() : a.Index;
    const auto keys = ParseTypedKey(Index);
    ReadPolicyScope policy(*db, IsAdminUser(ctx));
    // Zero columns is a valid case here: the key condition is then left out and the rows are
    // counted from the start of the table.
    const std::size_t n =
        std::min({static_cast<std::size_t>(std::max(0, IdxFieldCount)), keys.size(), cols.size()});
    // SQLite reads a negative LIMIT as no limit at all, so a negative RowCount is raised to 0,
    // which returns no rows; the upper bound caps one answer at 100000 rows.
    const int count = std::clamp(RowCount, 0, 100000);
    const std::string order = " ORDER BY " + QuotedList(cols);
    const std::string from = "SELECT * FROM " + t.Qualified;
    // Named parameters are used because the query for a negative offset repeats the key in both of
    // its halves, while each value is set once below.
    const std::string at = n ? " WHERE " + KeyCondition(cols, n, ">=", ":k") : "";
    std::string sql;
    // With the keys 10 to 50 in tens, key 20, offset 1 and count 2, the rows from 20 on lose their
    // first and 30 and 40 come back.
    if (RowOffset >= 0) {
        sql = from + at + order + " LIMIT " + std::to_string(count) + " OFFSET " +
              std::to_string(RowOffset);
    } else {
        // Without a key the start is the first row, and nothing lies before it, so this half is
        // made to return no rows.
        const std::string before = n ? " WHERE " + KeyCondition(cols, n, "<", ":k") : " WHERE 0";
        // Joins the nearest rows before the key, read backwards, with those from the key on, then
        // sorts and cuts the whole. With the keys 10 to 50 in tens, key 30, offset -2 and count 3,
        // it joins 20, 10 and 30, 40, 50 and returns 10, 20, 30. If fewer rows lie before the key,
        // the window starts at the first row. The inner SELECTs are wrapped because SQLite allows
        // no ORDER BY or LIMIT on a single part of a UNION ALL.
        sql = "SELECT * FROM (SELECT * FROM (" + from + before + " ORDER BY " +
              QuotedList(cols, " DESC") + " LIMIT " + std::to_string(-RowOffset) +
              ") UNION ALL SELECT * FROM (" + from + at + order + " LIMIT " +
              std::to_string(count) + "))" + order + " LIMIT " + std::to_string(count);
    }
    data::Query q(*db);
    q.SetSQL(sql);
    // Names run from k0 to match KeyCondition; with n 0 the statement has no parameters and
    // nothing is set.
    for (std::size_t i = 0; i < n; ++i)
        q.ParamByName("k" + std::to_string(i)).SetValue(BindValueOf(keys[i]));
    q.Open();
    if (q.RecordCount() == 0)
        return false;
    RStream = data::SaveDataSetToBytes(q);
    RSize = static_cast<std::int64_t>(RStream.size());
    return true;
}

bool CardOperations::RemKartArray_Locate(const CallContext& ctx, const std::int32_t& KartIndex,
                                         const std::string& LocateFields,
                                         const std::string& LocateValues,
                                         const std::string& ReturnField, std::string& Res) {
    Res.clear();
    const auto a = ArrayOf(ctx, KartIndex);
    const auto db = FirmData(ctx);
    const auto t = ReadableTable(*db, ctx, a.Alias, a.Table);
    // Column names become part of the SQL text and cannot be bound, so the client's names go
    // through CheckedColumns; the values are passed as parameters.
    const auto fields = CheckedColumns(t, LocateFields);
    const auto keys = ParseTypedKey(LocateValues);
    ReadPolicyScope policy(*db, IsAdminUser(ctx));
    // The condition has one parameter per field, so two fields with one value could not be bound;
    // the mismatch is reported before any search runs.
    if (keys.size() != fields.size())
        throw core::Error("Броят на стойностите не отговаря на полетата за търсене");
    // The array's index does not take part in the match here; it only decides which of several
    // matching rows comes first.
    const auto cols = a.Index.empty() ? t.Order() : a.Index;
    return ReadJoinedRow(*db,
                         "SELECT " + QuotedList(CheckedColumns(t, ReturnField)) + " FROM " +
                             t.Qualified + " WHERE " + KeyCondition(fields, fields.size(), "=") +
                             " ORDER BY " + QuotedList(cols) + " LIMIT 1",
                         BindValues(keys, keys.size()), Res);
}

bool CardOperations::NoToName(const CallContext& ctx, const std::string& Alias,
                              const std::string& TName, const std::string& TField,
                              const std::string& KeyStr, std::string& FText) {
    FText.clear();
    const auto db = FirmData(ctx);
    const auto t = ReadableTable(*db, ctx, Alias, TName);
    // The plain text is wrapped as a one-part typed key so that FindByKey can serve this lookup
    // too.
    const std::vector<TypedKeyValue> keys = {{17, KeyStr}};
    ReadPolicyScope policy(*db, IsAdminUser(ctx));
    // A count of 1 compares the first key column alone, so on a table with a longer key the first
    // matching row in key order is returned.
    return FindByKey(*db, t, t.Order(), keys, t.Key.empty() ? 0 : 1, CheckedColumns(t, TField),
                     false, FText);
}

bool CardOperations::RemNoToNameV(const CallContext& ctx, const std::string& Alias,
                                  const std::string& KartName, const std::string& ReturnField,
                                  const std::string& IndexValue, std::string& Res) {
    Res.clear();
    const auto db = FirmData(ctx);
    const auto t = ReadableTable(*db, ctx, Alias, KartName);
    const auto keys = ParseTypedKey(IndexValue);
    ReadPolicyScope policy(*db, IsAdminUser(ctx));
    // Passes every value given, and FindByKey drops those beyond the table's columns. Unlike
    // NoToName, a key of two parts is matched on both.
    return FindByKey(*db, t, t.Order(), keys, t.Key.empty() ? 0 : keys.size(),
                     CheckedColumns(t, ReturnField), false, Res);
}

bool CardOperations::AFind(const CallContext& ctx, const std::string& AliasName,
                           const std::string& TableName, const std::string& LocateFieldNames,
                           const std::string& LocateFieldValues,
                           const std::string& ReturnFieldNames, std::string& STemp) {
    STemp.clear();
    const auto db = FirmData(ctx);
    const auto t = ReadableTable(*db, ctx, AliasName, TableName);
    const auto fields = CheckedColumns(t, LocateFieldNames);
    // The values are plain text here, not the typed key text that Locate parses, so the number of
    // names decides whether they are split.
    const auto values = SplitValues(LocateFieldValues, fields.size());
    if (values.size() != fields.size())
        throw core::Error("Броят на стойностите не отговаря на полетата за търсене");
    // Each text becomes one parameter in the order of the names; the sizes are known to be equal
    // by now.
    std::vector<data::Value> params(values.begin(), values.end());
    ReadPolicyScope policy(*db, IsAdminUser(ctx));
    return ReadJoinedRow(*db,
                         "SELECT " + QuotedList(CheckedColumns(t, ReturnFieldNames)) + " FROM " +
                             t.Qualified + " WHERE " + KeyCondition(fields, fields.size(), "=") +
                             " ORDER BY " + QuotedList(t.Order()) + " LIMIT 1",
                         params, STemp);
}

bool CardOperations::SetKartName(const CallContext& ctx, const std::string& Alias,
                                 const std::string& KartName, std::string& IdxFields,
                                 const std::string& /*StartPos*/) {
    IdxFields.clear();
    const auto db = FirmData(ctx);
    const auto t = ResolveCardTable(*db, Alias, KartName);
    // The separator goes before each name but the first, so the columns A and B give "A;B" with
    // none at the end.
    for (const auto& c : t.Order())
        IdxFields += (IdxFields.empty() ? "" : ";") + c;
    return true;
}

bool CardOperations::CloseKart(const CallContext& ctx, const std::string& /*Alias*/,
                               const std::string& Action) {
    // Every card write commits on its own; nothing stays open between calls.
    FirmData(ctx);
    // SameText ignores case, so "commit_retaining" is accepted as well; any other action returns
    // false without an error.
    return Action.empty() || core::SameText(Action, "COMMIT_RETAINING");
}

// Each combination of name, alt and sm has its own sequence. A number once returned is used up: if
// the caller drops it, the sequence keeps a gap.
std::int64_t CardOperations::NextCounter(const CallContext& ctx, const std::string& name, int alt,
                                         const std::string& sm) {
    // Trimmed, as sm is below, so that " F " and "F" share one counter.
    const std::string n = core::Trim(name);
    if (n.empty())
        throw core::Error("Липсва име на брояч");
    const auto db = FirmData(ctx);
    // Immediate takes SQLite's write lock at the start, so calls that number at the same moment
    // follow one another.
    data::Transaction tr(db->Db(), data::Transaction::Mode::Immediate);
    // One statement both creates and advances the counter: the first call inserts 1 and returns
    // it, the second hits the conflict and returns 2. There is no separate read between which
    // another call could take the same number.
    const auto v = db->Db().QueryValue(
        "INSERT INTO DBSys.DocCounters (Name, Alt, Sm, LastNum) VALUES (?, ?, ?, 1) "
        "ON CONFLICT (Name, Alt, Sm) DO UPDATE SET LastNum = LastNum + 1 RETURNING LastNum",
        {n, alt, core::Trim(sm)});
    // The number is handed out only after the commit; if that fails, the caller gets the error and
    // no number.
    tr.Commit();
    return v.AsLargeInt();
}

std::int64_t CardOperations::GetNumDoc(const CallContext& ctx, const std::string& tbName,
                                       const std::int32_t& /*ActCnt*/, const bool& /*Res*/,
                                       const std::string& Sm, const std::string& /*DataDoc*/) {
    // The 0 selects the ordinary sequence, and Sm divides it further: the same name with two
    // different Sm values counts separately for each.
    return NextCounter(ctx, tbName, 0, Sm);
}

std::int64_t CardOperations::GetConsecutiveNumDoc(const CallContext& ctx, const std::string& ADoc,
                                                  const bool& AltNum) {
    // AltNum switches to a second sequence under the same name, so drawing an alternative number
    // does not advance the ordinary one.
    return NextCounter(ctx, ADoc, AltNum ? 1 : 0, "");
}

} // namespace appserver
