// The journal of entered documents: its filters' grammar, its statement over SYS_VD_A and
// SYS_VD_D, the personal mode decided on the server and the operation ExportExpert.
#include "exchange/posting/EnteredJournal.h"

#include <cmath>
#include <optional>
#include <string_view>

#include "platform/core/Format.h"
#include "platform/core/Refusal.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/RowStore.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/OperationRights.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/UserRestrictions.h"

namespace exchange {

namespace {

// Answers a filtered request for the journal of entered documents over two arrays of tables, A and
// D. ExportExpert gathers the filter texts, ParseJournalFilter checks them and turns them into
// typed values, and ApplyPersonalMode then adds the limits of the calling user.
// JournalRowsStatement builds one statement with bound values from the result, and ReadJournalRows
// runs it into a memory table that goes back as bytes. Text that does not fit the grammar stops
// the call with a RefusalError before the journal is queried. The statement's columns, the cell
// codes and the table's fields are matched by position alone.
constexpr int kMaxFilterItems = 500;
constexpr int kMaxDocNumber = 20;
constexpr int kMaxAccount = 20;
constexpr int kMaxLevel = 30;
constexpr int kMaxJournalRows = 2000000;

[[noreturn]] void BadFilter(const std::string& text) {
    throw core::RefusalError("Невалиден филтър: " + text);
}

// Blank text means no filter and gives an empty list. Otherwise every part must hold something, so
// "1,,2" and "1," are refused. The 501st item is refused too, which bounds the number of values
// bound into the statement.
std::vector<std::string> FilterItems(const std::string& text) {
    std::vector<std::string> items;
    if (core::Trim(text).empty())
        return items;
    for (const std::string& part : core::Split(text, ',')) {
        const std::string item = core::Trim(part);
        if (item.empty() || static_cast<int>(items.size()) >= kMaxFilterItems)
            BadFilter(text);
        items.push_back(item);
    }
    return items;
}

// The second test admits digits and minus signs only, so any other notation the conversion might
// accept is refused. The whole filter text is passed along for the message, not just the bad item.
std::int64_t WholeOrRefuse(const std::string& item, const std::string& text) {
    const auto n = core::TryStrToInt64(item);
    if (!n || item.find_first_not_of("0123456789-") != std::string::npos)
        BadFilter(text);
    return *n;
}

// A value that parses but is not finite is refused as well. The time of day is cut off, so both
// ends of the period are plain days.
core::DateTime PeriodDate(const std::string& text) {
    const auto d = core::TryStrToDate(core::Trim(text));
    if (!d || !std::isfinite(d->value))
        throw core::RefusalError("Неправилен формат на периода");
    return core::DateOf(*d);
}

// Takes three forms: ">100" and "<100" compare the first archive number, and "12-15" asks for Arh1
// 12 together with Arh2 15, which is a pair and not a range. Blank text leaves ArchiveKind
// untouched. A dash in first place is refused, as there would be no first number.
void ParseArchive(const std::string& text, JournalFilter& f) {
    const std::string t = core::Trim(text);
    if (t.empty())
        return;
    const char first = t[0];
    if (first == '>' || first == '<') {
        f.ArchiveKind = first;
        f.Arh1 = WholeOrRefuse(core::Trim(t.substr(1)), text);
        return;
    }
    const auto dash = t.find('-');
    if (dash == std::string::npos || dash == 0)
        BadFilter(text);
    f.ArchiveKind = '-';
    f.Arh1 = WholeOrRefuse(core::Trim(t.substr(0, dash)), text);
    f.Arh2 = WholeOrRefuse(core::Trim(t.substr(dash + 1)), text);
}

// The form is an account followed by up to five levels, separated by slashes. "411/12//7" gives
// account 411 and the levels 12, empty and 7. The empty level is kept, because a level's position
// decides which column it is compared with.
void ParseAccount(const std::string& text, JournalFilter& f) {
    if (core::Trim(text).empty())
        return;
    const std::vector<std::string> parts = core::Split(text, '/');
    if (parts.size() > 6)
        BadFilter(text);
    f.Account = core::Trim(parts[0]);
    if (f.Account.empty() || core::Length(f.Account) > kMaxAccount)
        BadFilter(text);
    for (std::size_t i = 1; i < parts.size(); ++i) {
        const std::string level = core::Trim(parts[i]);
        if (core::Length(level) > kMaxLevel)
            BadFilter(text);
        f.Levels.push_back(level);
    }
}

// The values of a statement, each under its own number.
class Bound {
public:
    // Returns the placeholder that belongs to the value just stored. Because the number is
    // explicit, it does not matter in which order C++ evaluates the Add calls within one
    // expression, and a placeholder can be repeated in the SQL without binding its value twice.
    std::string Add(data::Value v) {
        values_.push_back(std::move(v));
        return "?" + std::to_string(values_.size());
    }
    std::string List(const std::vector<std::int64_t>& numbers) {
        std::string out;
        for (std::int64_t n : numbers)
            out += (out.empty() ? "" : ", ") + Add(data::Value(n));
        return out;
    }
    // Empties the object, so it may be called only after the last placeholder has been handed out.
    std::vector<data::Value> Take() { return std::move(values_); }

private:
    std::vector<data::Value> values_;
};

// A number list's condition on the column; "IN ()" of an empty "Only" list matches nothing.
std::string InList(Bound& b, const char* column, const std::vector<std::int64_t>& numbers,
                   bool out) {
    if (numbers.empty())
        return out ? "" : std::string(" AND 0 = 1");
    return std::string(out ? " AND NOT (" : " AND (") + column + " IN (" + b.List(numbers) + "))";
}

std::string DocCondition(Bound& b, const JournalFilter& f) {
    if (f.Docs.empty())
        return "";
    // The alternatives are joined by OR and need the outer brackets, since AND binds tighter.
    // "5,10-20" becomes one equality or one pair of bounds, and NOT in front then excludes all of
    // them together.
    std::string any;
    for (const JournalDocItem& item : f.Docs) {
        any += any.empty() ? "" : " OR ";
        if (item.Range)
            any += "(V.NDoc >= " + b.Add(data::Value(item.From)) +
                   " AND V.NDoc <= " + b.Add(data::Value(item.To)) + ")";
        else
            any += "V.NDoc = " + b.Add(data::Value(item.From));
    }
    return std::string(f.DocsOut ? " AND NOT (" : " AND (") + any + ")";
}

std::string ArchiveCondition(Bound& b, const JournalFilter& f) {
    // For a pair both numbers must match; the two comparisons look at SAR1 alone. Without a kind
    // no condition is added.
    switch (f.ArchiveKind) {
    case '-':
        return " AND V.SAR1 = " + b.Add(data::Value(f.Arh1)) +
               " AND V.SAR2 = " + b.Add(data::Value(f.Arh2));
    case '>':
        return " AND V.SAR1 > " + b.Add(data::Value(f.Arh1));
    case '<':
        return " AND V.SAR1 < " + b.Add(data::Value(f.Arh1));
    default:
        return "";
    }
}

// The postings' side of the account filter: the account and each level given.
std::string AccountSide(const char* account, const char* level, const std::string& accountParam,
                        const std::vector<std::string>& levelParams) {
    std::string side = std::string("S.") + account + " = " + accountParam;
    // An empty level adds no condition but still counts: with the levels 12, empty and 7, the
    // columns numbered 1 and 3 are compared and 2 is left open.
    for (std::size_t i = 0; i < levelParams.size(); ++i)
        if (!levelParams[i].empty())
            side += std::string(" AND S.") + level + std::to_string(i + 1) + " = " + levelParams[i];
    return "(" + side + ")";
}

// The arm of one array; the account filter's numbers are shared by both arms.
std::string ArrayArm(char suffix, const std::string& conditions, const std::string& accountParam,
                     const std::vector<std::string>& levelParams) {
    const std::string s(1, suffix);
    const std::string alias = "DbSys" + s;
    const std::string vd = alias + ".SYS_VD_" + s, vs = alias + ".SYS_VS_" + s;
    // The order of these 24 columns is a contract: ORDER BY, kCells, EntryMoment and JournalTable
    // all refer to it by position. A column added or moved here must be changed in each of them.
    std::string sql =
        "SELECT V.Godina, V.Mesec, V.NED, V.SAR1, V.SAR2, V.SPOT, V.DataW, V.TimeW, V.KWidDoc, "
        "V.NDoc, V.DataDoc, V.DataSch, V.NPapka, V.BelStorno, V.KStopOp, V.StopOp, V.KVidVal, "
        "V.VKurs, V.Star1, V.Star2, '" +
        s + "' AS Mas, V.ImpExpInd, V.DataImpexp, V.ImpExpUsr FROM " + vd + " V WHERE " +
        conditions;
    // EXISTS and not a join, so a document with several matching postings is listed once. The
    // account and its levels must all match on the same side, debit or credit, of one posting row.
    if (!accountParam.empty())
        sql += " AND EXISTS (SELECT 1 FROM " + vs +
               " S WHERE S.Godina = V.Godina AND S.Mesec = V.Mesec AND S.NED = V.NED AND "
               "S.SAR1 = V.SAR1 AND S.SAR2 = V.SAR2 AND (" +
               AccountSide("DtSm", "DtAN", accountParam, levelParams) + " OR " +
               AccountSide("KtSm", "KtAn", accountParam, levelParams) + "))";
    return sql;
}

// The field names differ from the columns they hold, for example UserID for SPOT and Real_DT for
// DataW, since rows are stored by index. The fields must stand in the order of the SELECT list.
std::unique_ptr<data::MemTable> JournalTable() {
    auto t = std::make_unique<data::MemTable>();
    using data::FieldType;
    for (const char* name : {"Godina", "Mesec", "Ned"})
        t->AddFieldDef(name, FieldType::Integer);
    t->AddFieldDef("Sar1", FieldType::LargeInt);
    t->AddFieldDef("Sar2", FieldType::LargeInt);
    t->AddFieldDef("UserID", FieldType::Integer);
    t->AddFieldDef("Real_DT", FieldType::DateTime);
    t->AddFieldDef("TimeW", FieldType::String, 8);
    t->AddFieldDef("VidDoc", FieldType::Integer);
    t->AddFieldDef("NDoc", FieldType::String, 20);
    t->AddFieldDef("DataDoc", FieldType::Date);
    t->AddFieldDef("DataSch", FieldType::Date);
    t->AddFieldDef("NPapka", FieldType::Integer);
    t->AddFieldDef("Storno", FieldType::Integer);
    t->AddFieldDef("KStopOp", FieldType::String, 20);
    t->AddFieldDef("StopOp", FieldType::String, 250);
    t->AddFieldDef("VidVal", FieldType::Integer);
    t->AddFieldDef("VKurs", FieldType::Float);
    t->AddFieldDef("Star1", FieldType::LargeInt);
    t->AddFieldDef("Star2", FieldType::LargeInt);
    t->AddFieldDef("Mas", FieldType::String, 1);
    t->AddFieldDef("ImpExpInd", FieldType::Integer);
    t->AddFieldDef("DataImpExp", FieldType::DateTime);
    t->AddFieldDef("ImpExpUsr", FieldType::Integer);
    t->CreateDataSet();
    return t;
}

// A missing day and a text that cannot be read both become null, so one bad date leaves an empty
// cell and does not stop the whole journal.
data::Value StoredDay(const data::Statement& q, int i) {
    if (q.ColumnIsNull(i))
        return {};
    const auto d = core::FromIso(q.ColumnText(i));
    return d ? data::Value(*d) : data::Value();
}

// The entry's date and time: DataW with the time of TimeW.
data::Value EntryMoment(const data::Statement& q) {
    if (q.ColumnIsNull(6))
        return {};
    const std::string time = q.ColumnIsNull(7) ? "" : core::Trim(q.ColumnText(7));
    // Takes the first ten characters of DataW and adds TimeW: "2024-03-05" with "14:07:30" gives
    // that moment. If the joined text cannot be read, DataW is tried alone, so a bad time does not
    // lose the date.
    auto d =
        core::FromIso(core::Trim(q.ColumnText(6)).substr(0, 10) + (time.empty() ? "" : " " + time));
    if (!d)
        d = core::FromIso(q.ColumnText(6));
    return d ? data::Value(*d) : data::Value();
}

std::string JournalSetting(data::Session& db, int kind) {
    const data::Value v = db.Db().QueryValue(
        "SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 5 AND SubRab = 50 AND Nomer = 555 AND "
        "VidNastr = ?",
        {data::Value(static_cast<std::int64_t>(kind))});
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

// "True" in any letter case and any whole number but 0 mean on. A missing setting, "0" and any
// other text mean off.
bool JournalSettingOn(data::Session& db, int kind) {
    const std::string t = JournalSetting(db, kind);
    const auto n = core::TryStrToInt64(t);
    return core::SameText(t, "True") || (n && *n != 0);
}

} // namespace

std::vector<std::int64_t> ParseWholeNumberList(const std::string& text) {
    std::vector<std::int64_t> out;
    for (const std::string& item : FilterItems(text))
        out.push_back(WholeOrRefuse(item, text));
    return out;
}

std::vector<JournalDocItem> ParseDocumentNumberList(const std::string& text) {
    std::vector<JournalDocItem> out;
    for (const std::string& item : FilterItems(text)) {
        // A dash always means a range: "10-20" gives From 10 and To 20. "5-", "-5" and "1-2-3" are
        // refused. The bounds stay text and are not converted to numbers.
        const auto dash = item.find('-');
        JournalDocItem d;
        if (dash == std::string::npos) {
            d.From = item;
        } else {
            d.Range = true;
            d.From = core::Trim(item.substr(0, dash));
            d.To = core::Trim(item.substr(dash + 1));
            if (d.From.empty() || d.To.empty() || d.To.find('-') != std::string::npos)
                BadFilter(text);
        }
        if (core::Length(d.From) > kMaxDocNumber || core::Length(d.To) > kMaxDocNumber)
            BadFilter(text);
        out.push_back(d);
    }
    return out;
}

// Parts are checked in a fixed order, so the first bad one determines the message. When an account
// is given, the archive text is not even parsed, so a malformed one is not refused then.
JournalFilter ParseJournalFilter(const JournalFilterTexts& t) {
    JournalFilter f;
    f.From = PeriodDate(t.FromDate);
    f.To = PeriodDate(t.ToDate);
    // The field name from the request is only compared with two known words and kept as a flag.
    // The column names in the SQL are constants chosen by that flag.
    const std::string sort = core::UpperCase(core::Trim(t.SortField));
    if (sort != "DATASCH" && sort != "DATAW")
        BadFilter(t.SortField);
    f.ByEntryDate = sort == "DATAW";
    f.Neds = ParseWholeNumberList(t.Neds);
    f.NedsOut = t.NedsOut;
    f.Docs = ParseDocumentNumberList(t.Docs);
    f.DocsOut = t.DocsOut;
    f.Users = ParseWholeNumberList(t.Users);
    f.UsersOut = t.UsersOut;
    ParseAccount(t.Account, f);
    // With an account filter no archive filter is taken.
    if (f.Account.empty())
        ParseArchive(t.Archive, f);
    return f;
}

JournalStatement JournalRowsStatement(const JournalFilter& f) {
    Bound b;
    const char* day = f.ByEntryDate ? "V.DataW" : "V.DataSch";
    // The period takes the first two placeholders. The same column is used for the period and as
    // the first sort key.
    std::string conditions = std::string(day) + " BETWEEN " +
                             b.Add(data::Value(core::ToIsoDate(f.From))) + " AND " +
                             b.Add(data::Value(core::ToIsoDate(f.To)));
    if (!f.Neds.empty())
        conditions += InList(b, "V.NED", f.Neds, f.NedsOut);
    // The personal list comes on top of the requested one: with 1,2,3 requested and 2,3,4 allowed,
    // only 2 and 3 remain.
    if (f.PersonalNeds)
        conditions += InList(b, "V.NED", f.OnlyNeds, false);
    conditions += DocCondition(b, f);
    // For users the personal list takes the place of the requested one, so in this mode the
    // request's own user filter has no effect.
    if (f.PersonalUsers)
        conditions += InList(b, "V.SPOT", f.OnlyUsers, false);
    else if (!f.Users.empty())
        conditions += InList(b, "V.SPOT", f.Users, f.UsersOut);
    conditions += ArchiveCondition(b, f);
    std::string accountParam;
    std::vector<std::string> levelParams;
    if (!f.Account.empty()) {
        accountParam = b.Add(data::Value(f.Account));
        // An empty level binds no value but keeps its slot in the list, so that AccountSide still
        // numbers the later columns correctly.
        for (const std::string& level : f.Levels)
            levelParams.push_back(level.empty() ? std::string() : b.Add(data::Value(level)));
    }
    // The sort applies to the whole UNION ALL and refers to columns by position: 7 and 8 are DataW
    // and TimeW, 12 is DataSch, 10 is NDoc, 4 and 5 are SAR1 and SAR2.
    const std::string order = f.ByEntryDate ? " ORDER BY 7, 8, 10, 4, 5" : " ORDER BY 12, 10, 4, 5";
    // Both arms repeat the same placeholders, so each value is bound once for the two arrays. Take
    // comes last, and a braced list is evaluated from left to right.
    return {ArrayArm('A', conditions, accountParam, levelParams) + " UNION ALL " +
                ArrayArm('D', conditions, accountParam, levelParams) + order,
            b.Take()};
}

std::unique_ptr<data::MemTable> ReadJournalRows(data::Session& db, const JournalFilter& filter) {
    const JournalStatement st = JournalRowsStatement(filter);
    auto q = db.Db().Prepare(st.Sql);
    q.Bind(st.Values);
    auto out = JournalTable();
    // The row store is filled directly with the table's own field definitions and handed over
    // whole at the end, instead of appending to the table record by record.
    std::vector<data::FieldDef> fields = out->FieldDefs();
    data::RowStore rows;
    rows.Reset(fields);
    // How each column of the statement is kept: whole numbers, texts, dates, the rate.
    enum Cell : char { W = 'w', T = 't', D = 'd', F = 'f', M = 'm' };
    // One letter a column, in SELECT order. The seventh is "m", the moment made from columns 7 and
    // 8, and the eighteenth is "f", the rate. There must be as many letters as the loop below has
    // steps.
    static const char kCells[] = "wwwwwwmtwtddwwttwfwwtwdw";
    while (q.Step()) {
        // Checked before a row is added, so exactly 2,000,000 rows pass and one more refuses the
        // request. A list cut short without notice would look complete.
        if (static_cast<int>(rows.Size()) >= kMaxJournalRows)
            throw core::RefusalError("Твърде много документи за периода: стеснете филтъра!");
        const std::size_t r = rows.AddRow();
        for (int i = 0; i < 24; ++i) {
            const std::size_t c = static_cast<std::size_t>(i);
            switch (kCells[i]) {
            case W:
                if (!q.ColumnIsNull(i))
                    rows.SetInt(r, c, q.ColumnInt(i));
                break;
            case T: {
                // A null text is stored as empty text, while null numbers and dates are left
                // unset. The view is copied into the store before the next Step, which may
                // invalidate it.
                const std::string_view t = q.ColumnIsNull(i) ? "" : q.ColumnTextView(i);
                rows.SetText(r, c, t.data(), t.size());
                break;
            }
            case F:
                if (!q.ColumnIsNull(i))
                    rows.SetDouble(r, c, q.ColumnDouble(i));
                break;
            case M:
                if (const data::Value v = EntryMoment(q); !v.IsNull())
                    rows.SetDouble(r, c, v.AsDateTime().value);
                break;
            // Every letter without a case of its own is treated as a day, so "d" ends here. Dates
            // are kept as the double inside DateTime.
            default:
                if (const data::Value v = StoredDay(q, i); !v.IsNull())
                    rows.SetDouble(r, c, v.AsDateTime().value);
            }
        }
    }
    out->ReplaceContents(std::move(fields), {}, std::move(rows));
    out->First();
    return out;
}

// Must run after the filter is parsed and before the statement is built. The limits come from the
// call context and the database, not from the request. No value from VisibleUsers means that the
// caller is not limited, and the filter stays as it was.
void ApplyPersonalMode(const server::CallContext& ctx, data::Session& db, JournalFilter& f) {
    const auto visible = server::VisibleUsers(ctx, db);
    if (!visible)
        return;
    if (ctx.UserId > 0 && JournalSettingOn(db, 105)) {
        const data::Value v =
            db.Db().QueryValue("SELECT VisibleUsers FROM DBPelva.FiltUsrSkl WHERE UsrId = ?",
                               {data::Value(static_cast<std::int64_t>(ctx.UserId))});
        // Parts that are not whole numbers are passed over here, not refused as in the request's
        // lists. The numbers found are compared with V.NED, despite the column's name.
        std::vector<std::int64_t> types;
        if (!v.IsNull())
            for (const std::string& part : core::Split(v.AsString(), ','))
                if (const auto n = core::TryStrToInt64(core::Trim(part)))
                    types.push_back(*n);
        if (!types.empty()) {
            f.PersonalNeds = true;
            f.OnlyNeds = types;
        }
        return;
    }
    // An empty set is kept as an empty list with the flag on, and InList then matches no rows; it
    // does not mean "no limit".
    f.PersonalUsers = true;
    f.OnlyUsers.assign(visible->begin(), visible->end());
}

namespace {

bool ExportExpert(const server::CallContext& ctx, server::FirmSession& firm,
                  const std::string& FromDate, const std::string& ToDate, const std::string& SField,
                  const bool& /*NedIn*/, const bool& NedOut, const std::string& NedFilt,
                  const bool& /*DocIn*/, const bool& DocOut, const std::string& DocFilt,
                  const bool& /*UserIn*/, const bool& UserOut, const std::string& UserFilt,
                  const std::string& ArhFilt, const std::string& SMFilt,
                  const std::int32_t& /*SmAnBr*/, data::Bytes& RStream, std::int64_t& RSize,
                  std::int64_t& RIdx) {
    // The outputs are reset first, so a call that finds nothing returns false with an empty
    // stream, size 0 and index -1. Index 0 goes with a filled stream.
    RStream.clear();
    RSize = 0;
    RIdx = -1;
    JournalFilterTexts t;
    t.FromDate = FromDate;
    t.ToDate = ToDate;
    t.SortField = SField;
    t.Neds = NedFilt;
    // Only the Out flags are used; the In flags of the signature are ignored. With Out false a
    // list selects, with Out true it excludes, and an empty list does neither.
    t.NedsOut = NedOut;
    t.Docs = DocFilt;
    t.DocsOut = DocOut;
    t.Users = UserFilt;
    t.UsersOut = UserOut;
    t.Archive = ArhFilt;
    t.Account = SMFilt;
    JournalFilter f = ParseJournalFilter(t);
    ApplyPersonalMode(ctx, firm.Data(), f);
    const auto rows = ReadJournalRows(firm.Data(), f);
    if (rows->IsEmpty())
        return false;
    RStream = data::SaveDataSetToBytes(*rows);
    RSize = static_cast<std::int64_t>(RStream.size());
    RIdx = 0;
    return true;
}

} // namespace

// Ties the operation to the rights of the feature TExpertExport_Frm at registration; ExportExpert
// itself makes no check of that right.
void RegisterEnteredJournal(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::ExportExpert>(
        &ExportExpert, server::RightsOfFeatures({"TExpertExport_Frm"}));
}

} // namespace exchange
