// Document counters handed out by the server.
#include "catalogs/posting/DocumentCounters.h"

#include <limits>
#include <optional>
#include <set>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/DotFormat.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace catalogs {

namespace {

// Measured in bytes, on the name after trimming.
constexpr std::size_t kMaxNameLength = 40;

// The counter table's own spelling in DBSys when it has the counter fields, else "".
std::string CounterTable(data::Session& db, const std::string& name) {
    const auto v = db.Db().QueryValue("SELECT name FROM DBSys.sqlite_master WHERE type = 'table' "
                                      "AND lower(name) = lower(?)",
                                      {name});
    if (v.IsNull())
        return "";
    const std::string table = v.AsString();
    // A table qualifies only when it has both NUMFakt and NUM1. With just one of them the result
    // is "", the same as for a missing table, and TakeDocumentNumber treats the two cases alike.
    auto st = db.Db().Prepare("SELECT name FROM pragma_table_info(?, 'DBSys')");
    st.Bind({data::Value(table)});
    bool numFakt = false, num1 = false;
    while (st.Step()) {
        const std::string c = st.ColumnText(0);
        numFakt = numFakt || core::SameText(c, "NUMFakt");
        num1 = num1 || core::SameText(c, "NUM1");
    }
    return numFakt && num1 ? table : "";
}

// "dd.mm.yyyy" or "yyyy-mm-dd" as ISO; "" for an empty text; refused otherwise.
std::string IsoDocumentDate(const std::string& text) {
    // The ISO form matters because TakeDocumentNumber compares dates as strings, and only
    // year-month-day text sorts by time. An empty result means "no date": no order check, and the
    // stored date stays.
    const std::string t = core::Trim(text);
    if (t.empty())
        return "";
    // Anything longer than ten characters, such as a date with a time, is refused without trying
    // to parse it.
    if (t.size() <= 10) {
        if (const auto iso = core::FromIso(t))
            return core::ToIsoDate(*iso);
        if (const auto d = core::TryStrToDate(t, core::DotFormatSettings()))
            return core::ToIsoDate(*d);
    }
    throw core::Error("Невалидна дата на документа: \"" + t.substr(0, 20) + "\"");
}

// The archive counter of an account text "#n", when it is one.
std::optional<std::int64_t> ArchiveCounter(const std::string& sm) {
    // "#12" gives 12 and "#0" gives 0, while "12", "#" and "#1a" give nothing. The length limit
    // leaves at most nine digits, so the sum below cannot overflow.
    const std::string t = core::Trim(sm);
    if (t.size() < 2 || t.size() > 10 || t[0] != '#')
        return std::nullopt;
    std::int64_t n = 0;
    for (std::size_t i = 1; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9')
            return std::nullopt;
        n = n * 10 + (t[i] - '0');
    }
    return n;
}

// Items that are not plain digits are skipped, not refused, and the set sorts and removes
// duplicates: "7, x, 5, 7" gives {5, 7}. Up to 18 digits fit in 64 bits, so stoll cannot go out of
// range.
std::set<std::int64_t> NumberList(const std::string& text) {
    std::set<std::int64_t> out;
    for (const auto& item : core::Split(text, ',')) {
        const std::string s = core::Trim(item);
        if (s.empty() || s.size() > 18 || s.find_first_not_of("0123456789") != std::string::npos)
            continue;
        out.insert(std::stoll(s));
    }
    return out;
}

} // namespace

std::int64_t NextNamedCounter(data::Session& db, const std::string& name, int alt,
                              const std::string& sm) {
    const std::string n = core::Trim(name);
    if (n.empty())
        throw core::Error("Липсва име на брояч");
    if (n.size() > kMaxNameLength)
        throw core::Error("Името на брояча е твърде дълго");
    data::Transaction tr(db.Db(), data::Transaction::Mode::Immediate);
    // One statement both creates and advances the counter: the first call for a (Name, Alt, Sm)
    // inserts 1, the next ones return 2, 3 and so on. Different Sm texts therefore count
    // separately.
    const auto v = db.Db().QueryValue(
        "INSERT INTO DBSys.DocCounters (Name, Alt, Sm, LastNum) VALUES (?, ?, ?, 1) "
        "ON CONFLICT (Name, Alt, Sm) DO UPDATE SET LastNum = LastNum + 1 RETURNING LastNum",
        {n, alt, core::Trim(sm)});
    tr.Commit();
    return v.AsLargeInt();
}

std::int64_t TakeDocumentNumber(data::Session& db, const std::string& tbName, int ActCnt, bool Res,
                                const std::string& Sm, const std::string& DataDoc,
                                const ContinuousCounter* continuous, const std::string& holder) {
    const std::string name = core::Trim(tbName);
    if (name.empty())
        throw core::Error("Липсва име на брояч");
    if (name.size() > kMaxNameLength)
        throw core::Error("Името на брояча е твърде дълго");
    // An immediate transaction takes SQLite's write lock before the counter is read, so two
    // callers cannot both see the same last number.
    data::Transaction tr(db.Db(), data::Transaction::Mode::Immediate);
    const std::string table = CounterTable(db, name);
    if (table.empty()) {
        // A continuous counter needs a row in a real counter table, so the DocCounters fallback is
        // not open to it.
        if (continuous)
            throw core::Error("Липсва таблицата на брояча " + name);
        // Ended here because NextNamedCounter starts a transaction of its own. On this path
        // ActCnt, Res and DataDoc play no part.
        tr.Commit();
        return NextNamedCounter(db, name, 0, Sm);
    }
    if (ActCnt != 0 && ActCnt != 1)
        throw core::Error("Невалиден брояч " + std::to_string(ActCnt) + " на " + name);
    const std::string date = IsoDocumentDate(DataDoc);
    const std::string q = "DBSys." + data::QuoteIdentifier(table);
    // Each counter row holds two independent counters; ActCnt picks the number, reserved list and
    // last date that belong together.
    const char* numField = ActCnt == 0 ? "NUMFakt" : "NUM1";
    const char* resField = ActCnt == 0 ? "REs1" : "REs2";
    const char* dateField = ActCnt == 0 ? "LastDate1" : "LastDate2";

    std::optional<std::int64_t> row;
    // The archive number is a zero-based offset in rowid order: "#2" picks the third row. When
    // there is no such row, or Sm is not of this form, the first row is used.
    if (const auto archive = ArchiveCounter(Sm)) {
        const auto v = db.Db().QueryValue(
            "SELECT rowid FROM " + q + " ORDER BY rowid LIMIT 1 OFFSET ?", {*archive});
        if (!v.IsNull())
            row = v.AsLargeInt();
    }
    if (!row) {
        const auto v = db.Db().QueryValue("SELECT rowid FROM " + q + " ORDER BY rowid LIMIT 1");
        if (v.IsNull()) {
            // An empty counter table gets its first row here, so max(rowid) is the row just added.
            db.Db().Execute("INSERT INTO " + q + " DEFAULT VALUES");
            row = db.Db().QueryValue("SELECT max(rowid) FROM " + q).AsLargeInt();
        } else {
            row = v.AsLargeInt();
        }
    }
    auto st = db.Db().Prepare("SELECT " + std::string(numField) + ", " + resField + ", " +
                              dateField + " FROM " + q + " WHERE rowid = ?");
    st.Bind({data::Value(*row)});
    st.Step();
    // A NULL number counts as 0, which makes 1 the first number given out.
    const std::int64_t last = st.ColumnIsNull(0) ? 0 : st.ColumnInt(0);
    const std::string reserved = st.ColumnText(1);
    const std::string lastDate = core::Trim(st.ColumnText(2));
    // Ends the read on the row before the same table is updated.
    st.Reset();
    // -1 tells the caller that the document is dated before the last numbered one, e.g. 2024-03-01
    // against a stored 2024-03-05. The same day passes, and the number stays as it was.
    if (!date.empty() && !lastDate.empty() && date < lastDate)
        return -1;
    // Leaves room for last + 1 and the full run of skipped numbers, so the additions below cannot
    // overflow.
    if (last < 0 || last > std::numeric_limits<std::int64_t>::max() - kMaxSkippedNumbers - 1)
        throw core::Error("Броячът " + name + " е извън допустимите стойности");
    if (continuous) {
        std::vector<std::int64_t> skip;
        // Without Res the list stays empty and no reserved numbers are passed on. With it they go
        // over in ascending order, without duplicates.
        if (Res) {
            const auto listed = NumberList(reserved);
            skip.assign(listed.begin(), listed.end());
        }
        const std::int64_t held =
            HoldNextNumber(db, *continuous, {table, *row, ActCnt}, last, skip, holder);
        // Only the date is written here; the number itself is left to HoldNextNumber. The date is
        // bound twice, once for the test and once as the value, and an empty one keeps the stored
        // date.
        db.Db().Execute("UPDATE " + q + " SET " + dateField + " = CASE WHEN ? = '' THEN " +
                            dateField + " ELSE ? END WHERE rowid = ?",
                        {date, date, *row});
        tr.Commit();
        return held;
    }
    std::int64_t next = last + 1;
    if (Res) {
        const auto skip = NumberList(reserved);
        int skipped = 0;
        // With last = 10 and the reserved list "11,12,14", 11 and 12 are passed over and 13 is
        // returned; the next call starts from 13 and gives 15. The limit stops a long reserved run
        // with an error.
        while (skip.count(next)) {
            if (++skipped > kMaxSkippedNumbers)
                throw core::Error("Не може да се получи свободен номер от брояча " + name);
            ++next;
        }
    }
    // The number and its date change in one statement, and the number is returned only after the
    // commit.
    db.Db().Execute("UPDATE " + q + " SET " + numField + " = ?, " + dateField +
                        " = CASE WHEN ? = '' THEN " + dateField + " ELSE ? END WHERE rowid = ?",
                    {next, date, date, *row});
    tr.Commit();
    return next;
}

} // namespace catalogs
