// Card arrays, catalogue lookups and document counters over the calling session's firm data.

#include <algorithm>

#include "catalogs/posting/CardArrays.h"
#include "catalogs/posting/CardTables.h"
#include "catalogs/posting/CatalogOperations.h"
#include "catalogs/posting/DocumentCounters.h"
#include "catalogs/posting/ReadPolicy.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/data/Session.h"
#include "server/api/SessionMark.h"
#include "server/api/SessionState.h"

namespace catalogs {

namespace {

// "(c1, c2) <op> (?, ?)" over the first n columns; "" when n is 0.
std::string KeyCondition(const std::vector<std::string>& cols, std::size_t n, const char* op,
                         const std::string& param = "?") {
    // Callers that pass 0 columns must leave the word WHERE out of their statement, as the key
    // window of RemKartArray_FindKeyRCDS does.
    if (n == 0)
        return "";
    // The columns are compared as one row value, so the condition follows the order of ORDER BY. A
    // row (2, 1) is >= (1, 5), while two separate tests joined by AND would drop it because 1 < 5.
    // The caller keeps n within cols.size().
    std::vector<std::string> first(cols.begin(), cols.begin() + static_cast<std::ptrdiff_t>(n));
    std::string params;
    // With the default param the marks are positional and the values go in by order. With ":k" and
    // n = 2 the result is "(:k0, :k1)", names that may be repeated in one statement and still be
    // bound once each.
    for (std::size_t i = 0; i < n; ++i)
        params += (i ? ", " : "") + (param == "?" ? "?" : param + std::to_string(i));
    return "(" + QuotedList(first) + ") " + op + " (" + params + ")";
}

// Gives the values in the order of the "?" marks made by KeyCondition, so both must be called with
// the same n. The caller makes sure that n does not exceed keys.size().
std::vector<data::Value> BindValues(const std::vector<TypedKeyValue>& keys, std::size_t n) {
    std::vector<data::Value> out;
    for (std::size_t i = 0; i < n; ++i)
        out.push_back(BindValueOf(keys[i]));
    return out;
}

// Also true for an empty list. Spaces alone count as empty.
bool AllEmpty(const std::vector<TypedKeyValue>& keys) {
    return std::all_of(keys.begin(), keys.end(),
                       [](const TypedKeyValue& k) { return core::Trim(k.Text).empty(); });
}

// The row of t with the typed key on the given columns (exact, or nearest), its fields joined.
bool FindByKey(data::Session& db, const CardTable& t, const std::vector<std::string>& cols,
               const std::vector<TypedKeyValue>& keys, std::size_t count,
               const std::vector<std::string>& ret, bool nearest, std::string& res) {
    // The shortest of the three wins: asking for 3 parts with 2 typed values on a 4-column index
    // compares the first 2 columns.
    const std::size_t n = std::min({count, keys.size(), cols.size()});
    const std::string select = "SELECT " + QuotedList(ret) + " FROM " + t.Qualified;
    // With no key part to compare, the first row in the order of cols is the answer when the table
    // has no key of its own or nothing was typed. This is how tables without a key are read by
    // NoToName and RemNoToNameV, which pass a count of 0 for them.
    if (n == 0 && (t.Key.empty() || keys.empty() || AllEmpty(keys)))
        return ReadJoinedRow(db, select + " ORDER BY " + QuotedList(cols) + " LIMIT 1", {}, res);
    // The same values serve the exact search and the first nearest search, since both conditions
    // have the same n marks.
    const auto values = BindValues(keys, n);
    if (!nearest)
        return ReadJoinedRow(db,
                             select + " WHERE " + KeyCondition(cols, n, "=") + " ORDER BY " +
                                 QuotedList(cols) + " LIMIT 1",
                             values, res);
    // Nearest means the first row at or after the key. With keys 10, 20 and 30 in the table, a
    // typed 15 finds 20.
    if (ReadJoinedRow(db,
                      select + " WHERE " + KeyCondition(cols, n, ">=") + " ORDER BY " +
                          QuotedList(cols) + " LIMIT 1",
                      values, res))
        return true;
    // The key lies past the last row, so the last row is taken by reversing the order: with keys
    // 10, 20 and 30, a typed 40 finds 30. The statement has no marks, hence the empty value list.
    return ReadJoinedRow(db, select + " ORDER BY " + QuotedList(cols, " DESC") + " LIMIT 1", {},
                         res);
}

// Names and values of a text locate: names at ";" or ",", values at ";" when there are several.
std::vector<std::string> SplitValues(const std::string& values, std::size_t names) {
    // A single field takes the text whole, so a value such as "A;B" is searched with its
    // semicolon. With no fields the one value returned makes the count check in AFind refuse the
    // call.
    if (names <= 1)
        return {values};
    return core::Split(values, ';');
}

// The arrays live in the state of the firm session, and the entries inside are told apart by the
// session id that each caller passes along with the number.
CardArrays& Arrays(server::FirmSession& firm) {
    return firm.State().Get<CardArrays>();
}

// The table resolved and checked against the read policy (ReadPolicy.h).
CardTable ReadableTable(data::Session& db, server::FirmSession& firm, const std::string& alias,
                        const std::string& table) {
    // The alias and name are resolved first because the policy is checked on the resolved table.
    // The check returns nothing that is looked at here, so a refusal has to arrive as an
    // exception. The lookups by array number call this on each request, not just when the array is
    // opened.
    CardTable t = ResolveCardTable(db, alias, table);
    CheckMayReadTable(t, firm.IsAdmin());
    return t;
}

// Returns a copy of the entry, so a handler works with the alias, table and index as they were
// when it asked. Throws for an unknown number and for a closed array, which is why the handlers
// that open, close or free an array do not come through here.
CardArray ArrayOf(const server::CallContext& ctx, server::FirmSession& firm, int id) {
    const auto a = Arrays(firm).Get(ctx.SessionId, id);
    if (!a)
        throw core::Error("Несъществуващ картотечен масив " + std::to_string(id));
    if (!a->Open)
        throw core::Error("Картотечният масив " + std::to_string(id) + " е затворен");
    return *a;
}

std::int32_t RemKartArray_OpenKart(const server::CallContext& ctx, server::FirmSession& firm,
                                   const std::string& Alias, const std::string& KartName,
                                   const bool& NewInstance) {
    return OpenCardArray(ctx, firm, Alias, KartName, NewInstance);
}

std::string RemKartArray_OpenKarts(const server::CallContext& ctx, server::FirmSession& firm,
                                   const std::string& Aliases, const std::string& KartNames) {
    constexpr std::size_t kMaxArrays = kLastPermanentArray; // the arrays a session keeps
    const std::vector<std::string> aliases = core::Split(Aliases, ';');
    const std::vector<std::string> tables = core::Split(KartNames, ';');
    // Checked before the loop, so a wrong list opens no array at all.
    if (aliases.size() != tables.size() || tables.size() > kMaxArrays)
        throw core::Error("Броят на псевдонимите не отговаря на картотеките (най-много " +
                          std::to_string(kMaxArrays) + ")");
    std::string numbers;
    for (std::size_t i = 0; i < tables.size(); ++i) {
        int number = 0;
        // Each table is tried on its own, so one failure does not lose the numbers of the others.
        // The answer keeps one place per table: if the second of three is refused, it has the form
        // "1;0;2".
        try {
            number = OpenCardArray(ctx, firm, aliases[i], tables[i], false);
        } catch (const std::exception&) {
            number = 0; // refused or unknown: the workstation asks it by itself
        }
        numbers += (i ? ";" : "") + std::to_string(number);
    }
    return numbers;
}

// Goes straight to SetOpen, because ArrayOf would throw for the closed array that this call is
// meant to open again.
bool RemKartArray_Open_Kart(const server::CallContext& ctx, server::FirmSession& firm,
                            const std::int32_t& RKId) {
    return Arrays(firm).SetOpen(ctx.SessionId, RKId, true);
}

// After this the lookups by this number throw in ArrayOf until the array is opened again.
bool RemKartArray_CloseKart(const server::CallContext& ctx, server::FirmSession& firm,
                            const std::int32_t& RKId) {
    return Arrays(firm).SetOpen(ctx.SessionId, RKId, false);
}

bool RemKartArray_CloseAndFreeKart(const server::CallContext& ctx, server::FirmSession& firm,
                                   const std::int32_t& RKId) {
    return Arrays(firm).Free(ctx.SessionId, RKId);
}

// The index is kept in the array as a list of column names. It sets the key columns and the row
// order of later FindKey and FindKeyRCDS calls, and in Locate just the order among the matches.
bool RemKartArray_SetIndex(const server::CallContext& ctx, server::FirmSession& firm,
                           const std::int32_t& KartIndex, const std::string& IndexName) {
    const auto a = ArrayOf(ctx, firm, KartIndex);
    data::Session* const db = &firm.Data();
    const auto t = ResolveCardTable(*db, a.Alias, a.Table);
    return Arrays(firm).SetIndex(ctx.SessionId, KartIndex, IndexColumns(*db, t, IndexName));
}

bool RemKartArray_FindKey(const server::CallContext& ctx, server::FirmSession& firm,
                          const std::int32_t& KartIndex, const std::string& IndexValue,
                          const std::int32_t& IdxFieldCount, const std::string& ReturnField,
                          std::string& Res, const bool& FFindNearest) {
    Res.clear();
    const auto a = ArrayOf(ctx, firm, KartIndex);
    data::Session* const db = &firm.Data();
    const auto t = ReadableTable(*db, firm, a.Alias, a.Table);
    // Until an index is chosen the table's own order serves as the key, so cols is never taken
    // from an empty index.
    const auto cols = a.Index.empty() ? t.Order() : a.Index;
    const auto keys = ParseTypedKey(IndexValue);
    // Kept in a named variable so that it lives until the read below is done; an unnamed result
    // would be destroyed at the end of this line.
    const auto policy = firm.GuardReads();
    // A negative count is raised to 0 before the cast. Cast directly, -1 would become a huge
    // unsigned number and FindByKey would then use every typed part.
    return FindByKey(*db, t, cols, keys, static_cast<std::size_t>(std::max(0, IdxFieldCount)),
                     CheckedColumns(t, ReturnField), FFindNearest, Res);
}

// Returns a window of whole rows placed relative to the typed key. RowOffset 0 starts at the first
// row at or after the key, a positive offset starts further on, and a negative one starts that
// many rows before it. The outputs are reset first, so they are empty when the answer is false;
// RIdx stays 0 in every case.
bool RemKartArray_FindKeyRCDS(const server::CallContext& ctx, server::FirmSession& firm,
                              const std::int32_t& KartIndex, const std::int32_t& IdxFieldCount,
                              const std::string& Index, data::Bytes& RStream, std::int64_t& RSize,
                              std::int64_t& RIdx, const std::int32_t& RowOffset,
                              const std::int32_t& RowCount) {
    RStream.clear();
    RSize = 0;
    RIdx = 0;
    const auto a = ArrayOf(ctx, firm, KartIndex);
    data::Session* const db = &firm.Data();
    const auto t = ReadableTable(*db, firm, a.Alias, a.Table);
    const auto cols = a.Index.empty() ? t.Order() : a.Index;
    const auto keys = ParseTypedKey(Index);
    const auto policy = firm.GuardReads();
    // Same limits as in FindByKey, worked out here because the window builds its own statement.
    // With n = 0 the window starts from the beginning of the table.
    const std::size_t n =
        std::min({static_cast<std::size_t>(std::max(0, IdxFieldCount)), keys.size(), cols.size()});
    // A negative count becomes 0, which reads no rows and gives false. The upper bound limits how
    // many rows one call can put in the stream.
    const int count = std::clamp(RowCount, 0, 100000);
    const std::string order = " ORDER BY " + QuotedList(cols);
    const std::string from = "SELECT * FROM " + t.Qualified;
    const std::string at = n ? " WHERE " + KeyCondition(cols, n, ">=", ":k") : "";
    std::string sql;
    if (RowOffset >= 0) {
        sql = from + at + order + " LIMIT " + std::to_string(count) + " OFFSET " +
              std::to_string(RowOffset);
    } else {
        // Without a key nothing can lie before the start, so "WHERE 0" leaves this half empty. The
        // tests "<" and ">=" split the rows at the key, so no row comes from both halves.
        const std::string before = n ? " WHERE " + KeyCondition(cols, n, "<", ":k") : " WHERE 0";
        // The rows before the key are read in descending order to get the nearest ones, and the
        // outer ORDER BY puts them back in sequence. With keys 10 to 50 in tens, key 30, offset -2
        // and count 3, the halves give 20, 10 and 30, 40, 50, and the outer LIMIT leaves 10, 20,
        // 30. Each half is wrapped in its own SELECT because ORDER BY and LIMIT cannot stand
        // directly on one side of a UNION ALL.
        sql = "SELECT * FROM (SELECT * FROM (" + from + before + " ORDER BY " +
              QuotedList(cols, " DESC") + " LIMIT " + std::to_string(-RowOffset) +
              ") UNION ALL SELECT * FROM (" + from + at + order + " LIMIT " +
              std::to_string(count) + "))" + order + " LIMIT " + std::to_string(count);
    }
    data::Query q(*db);
    q.SetSQL(sql);
    // With a negative offset each name stands twice in the text, once per half. Binding by name
    // fills both places, where positional marks would need the values twice.
    for (std::size_t i = 0; i < n; ++i)
        q.ParamByName("k" + std::to_string(i)).SetValue(BindValueOf(keys[i]));
    q.Open();
    if (q.RecordCount() == 0)
        return false;
    RStream = data::SaveDataSetToBytes(q);
    RSize = static_cast<std::int64_t>(RStream.size());
    return true;
}

// Searches by equality on freely chosen columns, not on the index. The values are typed keys as in
// FindKey, whereas AFind takes plain text.
bool RemKartArray_Locate(const server::CallContext& ctx, server::FirmSession& firm,
                         const std::int32_t& KartIndex, const std::string& LocateFields,
                         const std::string& LocateValues, const std::string& ReturnField,
                         std::string& Res) {
    Res.clear();
    const auto a = ArrayOf(ctx, firm, KartIndex);
    data::Session* const db = &firm.Data();
    const auto t = ReadableTable(*db, firm, a.Alias, a.Table);
    const auto fields = CheckedColumns(t, LocateFields);
    const auto keys = ParseTypedKey(LocateValues);
    const auto policy = firm.GuardReads();
    // KeyCondition makes one mark per field and BindValues one value per key, so the two counts
    // must agree before the statement is built.
    if (keys.size() != fields.size())
        throw core::Error("Броят на стойностите не отговаря на полетата за търсене");
    // When several rows match, this order decides which one is returned.
    const auto cols = a.Index.empty() ? t.Order() : a.Index;
    return ReadJoinedRow(*db,
                         "SELECT " + QuotedList(CheckedColumns(t, ReturnField)) + " FROM " +
                             t.Qualified + " WHERE " + KeyCondition(fields, fields.size(), "=") +
                             " ORDER BY " + QuotedList(cols) + " LIMIT 1",
                         BindValues(keys, keys.size()), Res);
}

bool NoToName(const server::CallContext& /*ctx*/, server::FirmSession& firm,
              const std::string& Alias, const std::string& TName, const std::string& TField,
              const std::string& KeyStr, std::string& FText) {
    FText.clear();
    data::Session* const db = &firm.Data();
    const auto t = ReadableTable(*db, firm, Alias, TName);
    // KeyStr becomes the one key part as it stands, without passing through ParseTypedKey.
    const std::vector<TypedKeyValue> keys = {{17, KeyStr}};
    const auto policy = firm.GuardReads();
    // No field asked: whether the row is there, answered with its key (the number prompts).
    const auto fields = core::Trim(TField).empty() ? std::vector<std::string>{t.Order().front()}
                                                   : CheckedColumns(t, TField);
    // For a table with a key the count is 1, so even a blank KeyStr is compared with the first key
    // column. For a table without a key the count is 0 and the first row is returned whatever
    // KeyStr holds.
    return FindByKey(*db, t, t.Order(), keys, t.Key.empty() ? 0 : 1, fields, false, FText);
}

bool RemNoToNameV(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                  const std::string& Alias, const std::string& KartName,
                  const std::string& ReturnField, const std::string& IndexValue, std::string& Res) {
    Res.clear();
    data::Session* const db = &firm.Data();
    const auto t = ReadableTable(*db, firm, Alias, KartName);
    const auto keys = ParseTypedKey(IndexValue);
    const auto policy = firm.GuardReads();
    // Unlike NoToName, the key may have several parts, compared with the leading columns of the
    // table's order. Parts beyond those columns are ignored by FindByKey, and an empty key on a
    // keyed table gives the first row.
    return FindByKey(*db, t, t.Order(), keys, t.Key.empty() ? 0 : keys.size(),
                     CheckedColumns(t, ReturnField), false, Res);
}

bool AFind(const server::CallContext& /*ctx*/, server::FirmSession& firm,
           const std::string& AliasName, const std::string& TableName,
           const std::string& LocateFieldNames, const std::string& LocateFieldValues,
           const std::string& ReturnFieldNames, std::string& STemp) {
    STemp.clear();
    data::Session* const db = &firm.Data();
    const auto t = ReadableTable(*db, firm, AliasName, TableName);
    const auto fields = CheckedColumns(t, LocateFieldNames);
    const auto values = SplitValues(LocateFieldValues, fields.size());
    // With several fields an empty value still needs its semicolon: two fields and "A;" are meant
    // as two parts, while "A" alone is refused here.
    if (values.size() != fields.size())
        throw core::Error("Броят на стойностите не отговаря на полетата за търсене");
    // The values are bound as text whatever the type of the column, since this call carries no
    // type with them.
    std::vector<data::Value> params(values.begin(), values.end());
    const auto policy = firm.GuardReads();
    return ReadJoinedRow(*db,
                         "SELECT " + QuotedList(CheckedColumns(t, ReturnFieldNames)) + " FROM " +
                             t.Qualified + " WHERE " + KeyCondition(fields, fields.size(), "=") +
                             " ORDER BY " + QuotedList(t.Order()) + " LIMIT 1",
                         params, STemp);
}

bool SetKartName(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                 const std::string& Alias, const std::string& KartName, std::string& IdxFields,
                 const std::string& /*StartPos*/) {
    IdxFields.clear();
    data::Session* const db = &firm.Data();
    const auto t = ResolveCardTable(*db, Alias, KartName);
    // Lists the columns that the lookups use while no index is set, joined as "A;B".
    for (const auto& c : t.Order())
        IdxFields += (IdxFields.empty() ? "" : ";") + c;
    return true;
}

bool CloseKart(const server::CallContext& /*ctx*/, server::FirmSession& firm,
               const std::string& /*Alias*/, const std::string& Action) {
    // Every card write commits on its own; nothing stays open between calls.
    firm.Data();
    // With nothing pending, an empty action and a commit are both already fulfilled. Any other
    // action is answered with false, not with an exception.
    return Action.empty() || core::SameText(Action, "COMMIT_RETAINING");
}

std::int64_t GetNumDoc(const server::CallContext& ctx, server::FirmSession& firm,
                       const std::string& tbName, const std::int32_t& ActCnt, const bool& Res,
                       const std::string& Sm, const std::string& DataDoc) {
    // Counters are written by the firm's writer in turn: a busy store waits in its queue.
    const auto continuous = FindContinuousCounter(tbName);
    // An ordinary counter needs no right here and carries no holder, so its numbers are not tied
    // to a session.
    if (!continuous) {
        // The writer is held by this variable until the method returns, so the number is taken
        // entirely within one turn.
        const auto writer = firm.TakeWriter();
        return TakeDocumentNumber(writer->Data(), tbName, ActCnt, Res, Sm, DataDoc);
    }
    // The numbers of a register the law keeps continuous: only for the users of its documents.
    const bool allowed =
        std::any_of(continuous->Rights.begin(), continuous->Rights.end(),
                    [&](const FeatureRight& r) { return firm.HasRight(r.L1, r.L2, r.L3); });
    // One of the listed rights is enough. A counter with an empty list is refused to everybody,
    // because any_of over nothing is false.
    if (!allowed)
        throw core::Error("Нямате права за документите, номерирани от брояча " +
                          core::Trim(tbName));
    // The extra condition is optional, and an empty text from it means that the number may be
    // drawn. Both this and the rights are checked before the writer is requested, so a refused
    // call does not wait in the queue or hold up others.
    if (continuous->DrawRefusal)
        if (const std::string why = continuous->DrawRefusal(firm.Data(), ctx.UserId, ActCnt);
            !why.empty())
            throw core::Error(why);
    // The mark goes with the number as its holder. GiveBackNumDoc gets its mark from the same
    // function, so the two must keep using the same source for a number to be matched to the
    // session that drew it.
    const std::string holder = server::SessionMarkOf(firm);
    const auto writer = firm.TakeWriter();
    return TakeDocumentNumber(writer->Data(), tbName, ActCnt, Res, Sm, DataDoc, &*continuous,
                              holder);
}

bool GiveBackNumDoc(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                    const std::string& tbName, const std::int64_t& NumDoc) {
    // Numbers of ordinary counters are not taken back; the answer is false and the writer is not
    // touched.
    if (!FindContinuousCounter(tbName))
        return false;
    const std::string holder = server::SessionMarkOf(firm);
    const auto writer = firm.TakeWriter();
    return GiveBackDocumentNumber(writer->Data(), tbName, NumDoc, holder);
}

std::int64_t GetConsecutiveNumDoc(const server::CallContext& /*ctx*/, server::FirmSession& firm,
                                  const std::string& ADoc, const bool& AltNum) {
    const auto writer = firm.TakeWriter();
    // The flag chooses between the counter variants 1 and 0 of the same name. The writer stays
    // held until the next number has been returned.
    return NextNamedCounter(writer->Data(), ADoc, AltNum ? 1 : 0, "");
}

} // namespace

int OpenCardArray(const server::CallContext& ctx, server::FirmSession& firm,
                  const std::string& alias, const std::string& table, bool newInstance) {
    data::Session* const db = &firm.Data();
    // Called for its exceptions alone; the resolved table is dropped. It must come before Open, so
    // that a refused table never receives an array number.
    ReadableTable(*db, firm, alias, table); // refuses unknown catalogues and the rights
    // The array keeps the alias and name as they were given, and each later lookup resolves them
    // again.
    return Arrays(firm).Open(ctx.SessionId, alias, table, newInstance);
}

void RegisterCatalogOperations(server::TServerMethods1Registry& registry,
                               server::TableWriteRights& writes) {
    namespace op = server::TServerMethods1Ops;
    // The handlers are local to this source file, so these registrations are what makes them
    // callable as server operations. A new handler has to be added here under its own operation
    // type.
    registry.Register<op::RemKartArray_OpenKart>(&RemKartArray_OpenKart);
    registry.Register<op::RemKartArray_OpenKarts>(&RemKartArray_OpenKarts);
    registry.Register<op::RemKartArray_Open_Kart>(&RemKartArray_Open_Kart);
    registry.Register<op::RemKartArray_CloseKart>(&RemKartArray_CloseKart);
    registry.Register<op::RemKartArray_CloseAndFreeKart>(&RemKartArray_CloseAndFreeKart);
    registry.Register<op::RemKartArray_SetIndex>(&RemKartArray_SetIndex);
    registry.Register<op::RemKartArray_FindKey>(&RemKartArray_FindKey);
    registry.Register<op::RemKartArray_FindKeyRCDS>(&RemKartArray_FindKeyRCDS);
    registry.Register<op::RemKartArray_Locate>(&RemKartArray_Locate);
    registry.Register<op::NoToName>(&NoToName);
    registry.Register<op::RemNoToNameV>(&RemNoToNameV);
    registry.Register<op::AFind>(&AFind);
    registry.Register<op::SetKartName>(&SetKartName);
    registry.Register<op::CloseKart>(&CloseKart);
    registry.Register<op::GetNumDoc>(&GetNumDoc);
    registry.Register<op::GiveBackNumDoc>(&GiveBackNumDoc);
    registry.Register<op::GetConsecutiveNumDoc>(&GetConsecutiveNumDoc);
    // These groups put their operations in the same registry; the numbering group holds the
    // free-code and batch operations.
    RegisterCardImport(registry);
    RegisterCardNumbering(registry);
    RegisterPriceOperations(registry);
    // Works on the write rights, not on the registry. The permissions for handling whole tables
    // are added to the same object after it.
    RegisterCatalogTableWrites(writes);
    // The named document counters start again with the documents when the firm goes live.
    writes.WholeTables().Allow(server::TableKind::ErasedBeforeGoingLive,
                               {{"DBSys", "DocCounters"}});
    // The catalogues of the list KARTMAS that the administrator may erase (6/75/749).
    writes.WholeTables().Allow(server::TableKind::ErasedCatalogue,
                               {{"DBKart", "Skld"},         {"DBKart", "Mat"},
                                {"DBKart", "Klienty"},      {"DBKart", "Banks"},
                                {"DBKart", "BankSSm"},      {"DBKart", "Mol"},
                                {"DBKart", "Zvena"},        {"DBKart", "Intrastat_3Strana"},
                                {"DBKart", "Strana"},       {"DBKart", "Region"},
                                {"DBKart", "Vid_Sdelka"},   {"DBKart", "StatProc"},
                                {"DBKart", "Usl_Dost"},     {"DBKart", "Vid_Transport"},
                                {"DBKart", "Content"},      {"DBKart", "DDSRejim"},
                                {"DBKart", "SvobodenText"}, {"DBKart", "DictWords"},
                                {"DBKart", "BarcodeType"},  {"DBKart", "Usl"},
                                {"DBKart", "Kart_Dilers"},  {"DBKart", "Dogovori"},
                                {"DBKart", "Color"},        {"DBKart", "Size"},
                                {"DBKart", "CustExtend"},   {"DBKart", "Akcizi"},
                                {"DBKart", "IzpZaiavki"},   {"DBKart", "MitnicheskiKod"},
                                {"DBKart", "Kart_EMail"}});
}

} // namespace catalogs
