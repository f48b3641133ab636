// The daily processing on the server: the copy of the archive taken before a day is added, then
// the day's turnovers, chronology and documents added into the archive, a copy of the day kept
// for the day's reports and the daily array emptied.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "ledger/posting/DayState.h"
#include "ledger/posting/LedgerOperations.h"
#include "ledger/posting/TurnoverAccumulation.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

constexpr int kTurnoversStarted = 806;
constexpr int kChronologyDone = 8065;
constexpr int kDayCopiesDone = 80612;
constexpr int kArchiveComplete = 807; // only the daily array is left to empty

// The turnover tables in the order of the processing; the state after the k-th is 806 followed
// by k (8061..8064).
constexpr std::array<const char*, 4> kTurnoverTables{"S_OV", "S_GK", "S_AMS", "S_AMK"};
// Every table of an array, in the order the daily array is emptied.
constexpr std::array<const char*, 8> kArrayTables{"S_OV",  "S_GK",   "S_AMS",  "S_AMK",
                                                  "S_MST", "SYS_VD", "SYS_VR", "SYS_VS"};
constexpr std::array<const char*, 3> kDocumentTables{"SYS_VD", "SYS_VR", "SYS_VS"};
// The copy of the day: the copy's name and the daily table it is taken from.
constexpr std::array<std::array<const char*, 2>, 4> kDayCopies{{{"S_OV_DK", "S_OV_D"},
                                                                {"S_VS_DK", "SYS_VS_D"},
                                                                {"S_VD_DK", "SYS_VD_D"},
                                                                {"S_VR_DK", "SYS_VR_D"}}};

constexpr const char* kDayOperation = "NatrupDayToArh";

// Every table the run drops, makes anew or empties, each with its alias.
std::vector<server::TableName> ChangedTables() {
    std::vector<server::TableName> out;
    for (const std::string stem : kArrayTables) {
        out.push_back({"DbSysA", stem + "_K"}); // the copy of the archive
        out.push_back({"DbSysD", stem + "_D"}); // the daily array, emptied
    }
    for (const auto& [copy, daily] : kDayCopies)
        out.push_back({"DbSysD", copy});
    out.push_back({"DbSysA", "ArchiveChanges"}); // emptied as the copy takes the changes
    return out;
}

class StepFailed : public core::Error {
public:
    using core::Error::Error;
};

std::string Qualified(data::Session& db, const char* alias, const std::string& table) {
    return db.QualifiedName(alias, table);
}

std::vector<std::string> ColumnNames(data::Database& d, const std::string& schema,
                                     const std::string& table) {
    auto st = d.Prepare("SELECT name FROM pragma_table_info(?, ?) ORDER BY cid");
    st.Bind({data::Value(table), data::Value(schema)});
    std::vector<std::string> out;
    while (st.Step())
        out.push_back(st.ColumnText(0));
    if (out.empty())
        throw StepFailed("липсва таблица " + schema + "." + table);
    return out;
}

std::string JoinQuoted(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names)
        out += (out.empty() ? "" : ", ") + data::QuoteIdentifier(n);
    return out;
}

std::string CreateSqlTail(data::Session& db, const char* alias, const std::string& table) {
    data::Database& d = db.Db();
    const data::Value create =
        d.QueryValue("SELECT sql FROM " + data::QuoteIdentifier(db.SchemaName(alias)) +
                         ".sqlite_master WHERE type = 'table' AND name = ? COLLATE NOCASE",
                     {table});
    const std::string sql = create.IsNull() ? std::string() : create.AsString();
    const auto open = sql.find('(');
    return open == std::string::npos ? std::string() : sql.substr(open);
}

// The table `to` in toAlias made anew with the layout of `from` in fromAlias and all its rows,
// each under the rowid it has in `from`.
void CopyTable(data::Session& db, const char* fromAlias, const std::string& from,
               const char* toAlias, const std::string& to) {
    data::Database& d = db.Db();
    const std::string layout = CreateSqlTail(db, fromAlias, from);
    if (layout.empty())
        throw StepFailed("липсва таблица " + db.SchemaName(fromAlias) + "." + from);
    const std::string target = Qualified(db, toAlias, to);
    const std::string list = JoinQuoted(ColumnNames(d, db.SchemaName(fromAlias), from));
    d.Execute("DROP TABLE IF EXISTS " + target);
    d.Execute("CREATE TABLE " + target + " " + layout);
    d.Execute("INSERT INTO " + target + " (rowid, " + list + ") SELECT rowid, " + list + " FROM " +
              Qualified(db, fromAlias, from));
}

// The archive table's triggers that note every changed row in ArchiveChanges.
const std::array<std::array<const char*, 2>, 3> kChangeTriggers{{
    {"_Ins", "AFTER INSERT ON @T BEGIN INSERT INTO ArchiveChanges (Tbl, Rid) "
             "VALUES ('@S', NEW.rowid); END"},
    {"_Upd", "AFTER UPDATE ON @T BEGIN INSERT INTO ArchiveChanges (Tbl, Rid) "
             "VALUES ('@S', OLD.rowid), ('@S', NEW.rowid); END"},
    {"_Del", "AFTER DELETE ON @T BEGIN INSERT INTO ArchiveChanges (Tbl, Rid) "
             "VALUES ('@S', OLD.rowid); END"},
}};

std::string TriggerName(const std::string& stem, const char* suffix) {
    return stem + "_A_Changes" + suffix;
}

bool HasChangeTriggers(data::Session& db, const std::string& stem) {
    for (const auto& [suffix, body] : kChangeTriggers)
        if (db.Db()
                .QueryValue("SELECT 1 FROM " + data::QuoteIdentifier(db.SchemaName("DbSysA")) +
                                ".sqlite_master WHERE type = 'trigger' AND name = ? COLLATE "
                                "NOCASE",
                            {TriggerName(stem, suffix)})
                .IsNull())
            return false;
    return true;
}

void CreateChangeTriggers(data::Session& db, const std::string& stem) {
    for (const auto& [suffix, body] : kChangeTriggers) {
        std::string sql = body;
        sql = core::StringReplace(sql, "@T", data::QuoteIdentifier(stem + "_A"));
        sql = core::StringReplace(sql, "@S", stem);
        db.Db().Execute("CREATE TRIGGER IF NOT EXISTS " +
                        Qualified(db, "DbSysA", TriggerName(stem, suffix)) + " " + sql);
    }
}

// The copy step: the archive as it is before the day is added, kept beside it (S_OV_K ...).
// A copy kept in step with its archive table takes only the rows changed since the last copy
// (noted by the archive table's triggers); any other (the first copy, an archive table made
// anew or with another layout) is copied whole and the triggers are put on the archive table.
void CopyArchive(data::Session& db) {
    data::Database& d = db.Db();
    const std::string changes = Qualified(db, "DbSysA", "ArchiveChanges");
    for (const std::string stem : kArrayTables) {
        const std::string archive = stem + "_A", copy = stem + "_K";
        const std::string layout = CreateSqlTail(db, "DbSysA", archive);
        if (layout.empty())
            throw StepFailed("липсва таблица " + db.SchemaName("DbSysA") + "." + archive);
        const std::string changed = "(SELECT Rid FROM " + changes + " WHERE Tbl = ?)";
        if (HasChangeTriggers(db, stem) && CreateSqlTail(db, "DbSysA", copy) == layout) {
            const std::string list = JoinQuoted(ColumnNames(d, db.SchemaName("DbSysA"), archive));
            d.Execute("DELETE FROM " + Qualified(db, "DbSysA", copy) + " WHERE rowid IN " + changed,
                      {stem});
            // A row the archive replaced on its key left no note of its own: its successor
            // replaces it in the copy on the same key.
            d.Execute("INSERT OR REPLACE INTO " + Qualified(db, "DbSysA", copy) + " (rowid, " +
                          list + ") SELECT rowid, " + list + " FROM " +
                          Qualified(db, "DbSysA", archive) + " WHERE rowid IN " + changed,
                      {stem});
        } else {
            CopyTable(db, "DbSysA", archive, "DbSysA", copy);
            CreateChangeTriggers(db, stem);
        }
        d.Execute("DELETE FROM " + changes + " WHERE Tbl = ?", {stem});
    }
}

void AccumulateTurnovers(data::Session& db, std::size_t from) {
    for (std::size_t k = from; k < kTurnoverTables.size(); ++k) {
        const std::string stem = kTurnoverTables[k];
        const auto r = AccumulateTurnoverTables(db.Db(), db.SchemaName("DbSysA"), stem + "_A",
                                                db.SchemaName("DbSysD"), stem + "_D");
        if (!r.Ok)
            throw StepFailed(stem + "_D не е натрупана" +
                             (r.FailedFDate.empty() ? "" : " (" + r.FailedFDate + ")"));
    }
}

// The day's journal lines appended to the archive's; within an account, its analytics, year
// and month they go on from the archive's highest number, in the daily table's order. The
// highest number is sought on the archive's key for the day's lines alone.
void AccumulateChronology(data::Session& db) {
    data::Database& d = db.Db();
    const auto columns = ColumnNames(d, db.SchemaName("DbSysD"), "S_MST_D");
    const std::string archive = Qualified(db, "DbSysA", "S_MST_A");
    std::string select;
    for (const auto& c : columns)
        select += std::string(select.empty() ? "" : ", ") +
                  (core::SameText(c, "No")
                       ? "COALESCE((SELECT MAX(a.\"No\") FROM " + archive +
                             " a WHERE a.Smetka = s.Smetka AND a.An1 = s.An1 AND a.An2 = s.An2 "
                             "AND a.An3 = s.An3 AND a.An4 = s.An4 AND a.An5 = s.An5 AND "
                             "a.Godina = s.Godina AND a.Mesec = s.Mesec), 0) + ROW_NUMBER() "
                             "OVER (PARTITION BY s.Smetka, s.An1, s.An2, s.An3, s.An4, s.An5, "
                             "s.Godina, s.Mesec ORDER BY s.rowid)"
                       : "s." + data::QuoteIdentifier(c));
    d.Execute("INSERT INTO " + archive + " (" + JoinQuoted(columns) + ") SELECT * FROM (SELECT " +
              select + " FROM " + Qualified(db, "DbSysD", "S_MST_D") + " s ORDER BY s.rowid)");
}

// The day's heads, rows and postings into the archive: a row whose key the archive has
// replaces it, any other is appended.
void MoveDocuments(data::Session& db) {
    data::Database& d = db.Db();
    for (const std::string stem : kDocumentTables) {
        const auto columns = ColumnNames(d, db.SchemaName("DbSysD"), stem + "_D");
        const std::string list = JoinQuoted(columns);
        d.Execute("INSERT OR REPLACE INTO " + Qualified(db, "DbSysA", stem + "_A") + " (" + list +
                  ") SELECT " + list + " FROM " + Qualified(db, "DbSysD", stem + "_D") +
                  " ORDER BY rowid");
    }
}

void CopyDay(data::Session& db) {
    for (const auto& [copy, daily] : kDayCopies)
        CopyTable(db, "DbSysD", daily, "DbSysD", copy);
}

void EmptyDailyArray(data::Session& db) {
    for (const std::string stem : kArrayTables)
        db.Db().Execute("DELETE FROM " + Qualified(db, "DbSysD", stem + "_D"));
}

// The steps a run at this state still has to do, in order.
struct RunPlan {
    std::optional<std::size_t> TurnoversFrom; // the first turnover table not yet added
    bool Chronology = false, Documents = false, Empty = false;
};

std::optional<RunPlan> PlanFor(int state) {
    RunPlan p;
    if (state == kArchiveCopied || state == kTurnoversStarted)
        p.TurnoversFrom = 0;
    for (std::size_t k = 1; k <= kTurnoverTables.size(); ++k)
        if (state == kTurnoversStarted * 10 + static_cast<int>(k))
            p.TurnoversFrom = k;
    p.Chronology = p.TurnoversFrom.has_value();
    // From 8065 the chronology is in; moving the documents and making the copies again is
    // harmless, as the daily tables still hold the day.
    const bool documentsLeft = state >= kChronologyDone && state <= kDayCopiesDone;
    p.Documents = p.Chronology || documentsLeft;
    p.Empty = p.Documents || state == kArchiveComplete;
    if (!p.Empty)
        return std::nullopt;
    return p;
}

// The daily processing's step that the firm's day state calls for: at 800 the copy of the
// archive (state 801); from 801 the whole accumulation of the day into the archive, the copy of
// the day and the emptying of the daily array (state 809). A run stopped at a state of its own
// goes on from there. Each run is one transaction: it answers True only when everything it had
// to do is done, and a failure leaves the data and the state as they were. At any other state
// (809, 810, a missing state) the answer is False with nothing changed. Needs the
// administrator or the right of one of the daily processing features (2/890/800, 2/890/831).
bool NatrupDayToArh(const server::CallContext& ctx, server::FirmSession& firm,
                    const bool& /*NoDlg*/) {
    if (!firm.IsAdmin() && !firm.HasRight(2, 890, 800) && !firm.HasRight(2, 890, 831)) {
        firm.LogEvent("NatrupDayToArhRefused", "без права за всекидневна обработка");
        return false;
    }
    try {
        for (const auto& t : ChangedTables())
            firm.CheckTableChange(kDayOperation, server::TableKind::DayProcessing, t.Alias,
                                  t.Table);
    } catch (const core::Error& e) {
        firm.Log("DayProcessing", "фирма " + std::to_string(ctx.FirmId) + ": " + e.what());
        return false;
    }
    // On the firm's writer in its turn: a busy store waits in its queue.
    const auto writer = firm.TakeWriter();
    data::Session& db = writer->Data();
    // Immediate: a second run waits here and then sees the state the first one left.
    data::Transaction tx(db.Db(), data::Transaction::Mode::Immediate);
    const auto state = ReadFirmDayState(db);
    if (!state)
        return false;
    const std::string firmText =
        "фирма " + std::to_string(ctx.FirmId) + ", състояние " + std::to_string(*state) + ": ";
    try {
        if (*state == kDayWaiting) {
            CopyArchive(db);
            WriteFirmDayState(db, kArchiveCopied);
        } else {
            const auto plan = PlanFor(*state);
            if (!plan)
                return false;
            if (plan->TurnoversFrom)
                AccumulateTurnovers(db, *plan->TurnoversFrom);
            if (plan->Chronology)
                AccumulateChronology(db);
            if (plan->Documents) {
                MoveDocuments(db);
                CopyDay(db);
            }
            EmptyDailyArray(db);
            WriteFirmDayState(db, kDayDone);
        }
        tx.Commit();
    } catch (const core::Error& e) {
        tx.Rollback();
        firm.Log("DayProcessing", firmText + e.what());
        return false;
    }
    firm.LogEvent("NatrupDayToArh", std::to_string(*state));
    return true;
}

} // namespace

void RegisterDailyAccumulation(server::TServerMethods1Registry& registry,
                               server::TableWriteRights& writes) {
    registry.Register<server::TServerMethods1Ops::NatrupDayToArh>(&NatrupDayToArh);
    auto& tables = writes.WholeTables();
    tables.Operation(kDayOperation, server::TableKind::DayProcessing);
    for (const auto& t : ChangedTables())
        tables.Allow(server::TableKind::DayProcessing, {t});
}

} // namespace ledger
