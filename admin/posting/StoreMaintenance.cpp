// MaintainStore, StoreDatabases and ResetSavar: the maintenance of the firm's store on the
// server, on the firm's writer connection (F109's commit records completed before it starts),
// with the firm in maintenance so that logins wait for its end.
#include "admin/posting/StoreMaintenance.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "admin/posting/TableRebuild.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/TServerMethods1Ops.h"
#include "server/api/TableWriteRights.h"

namespace admin {

namespace {

// Turns a maintenance request into a Plan, runs the plan on the writer and answers with log lines
// and a closing message. Lines meant for the user go into the log, while the texts of caught
// database exceptions gather in a details vector that MaintainStore writes to the event log
// whether the run ends or throws. StoreDatabases supplies the names such a request can use, and
// ResetSavar works apart from the plan. RegisterStoreMaintenance binds the three operations and
// declares the table changes that their checks ask about.
constexpr const char* kMaintainOperation = "MaintainStore";
constexpr const char* kResetOperation = "ResetSavar";
// The check stops after this many problems, so a longer list of damage is cut at 20 lines.
constexpr int kMostProblems = 20;

// A log entry must stay on one line: a line break inside it would make SplitMaintenanceLog read
// the rest as a new entry and take its first character for the error mark.
std::string FlatProblem(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// The schema is spliced into the SQL, so it must come already quoted. A sound database answers
// with the single row "ok", which is dropped, so an empty result means that no problem was found.
std::vector<std::string> IntegrityProblems(data::Database& d, const std::string& schema) {
    std::vector<std::string> out;
    auto st =
        d.Prepare("PRAGMA " + schema + ".integrity_check(" + std::to_string(kMostProblems) + ")");
    while (st.Step())
        if (st.ColumnText(0) != "ok")
            out.push_back(st.ColumnText(0));
    return out;
}

// The '!' escape makes the underscore literal; without it LIKE would also drop a user table such
// as "sqliteX". The names are gathered first, so the reading statement is finished before the
// caller changes anything.
std::vector<std::string> TablesOf(data::Database& d, const std::string& schema) {
    std::vector<std::string> out;
    auto st = d.Prepare("SELECT name FROM " + schema +
                        ".sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite!_%' "
                        "ESCAPE '!' ORDER BY name");
    while (st.Step())
        out.push_back(st.ColumnText(0));
    return out;
}

// Gives back the session's own alias, not the caller's text, so later comparisons and SQL work
// with one spelling. A temporary database is refused just like an unknown name.
std::string DatabaseAlias(const std::string& name) {
    const auto own = data::Session::FindAlias(core::Trim(name));
    if (!own || data::Session::IsTempAlias(*own))
        throw core::Error("Непозната база данни: " + core::Trim(name));
    return *own;
}

// What MaintainStore was asked: the databases and their steps, or one table's rebuild or merge.
struct Plan {
    // Filled for the database steps only, without duplicates and in the order of first mention.
    std::vector<std::string> Aliases;
    bool Reindex = false, Pack = false;
    std::string TableStep; // kRebuildStep, kMergeStep or empty
    // Alias and table: one pair for a rebuild, source then target for a merge, none for the
    // database steps.
    std::vector<std::pair<std::string, std::string>> Tables;
};

// Splits at the first dot, so "DBSys.SAVAR" gives the alias DBSys and the table "SAVAR", while
// ".SAVAR" and "DBSys." are refused. Only the database is looked up here, not the table.
std::pair<std::string, std::string> TableOfText(const std::string& text) {
    const std::string t = core::Trim(text);
    const std::size_t dot = t.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == t.size())
        throw core::Error("Таблицата се посочва като база.таблица: " + t);
    return {DatabaseAlias(t.substr(0, dot)), t.substr(dot + 1)};
}

// Returns only a plan that can be run as it stands: either one table step with its exact number of
// tables, or at least one database step with at least one alias. Anything else throws core::Error
// with the text for the user.
Plan ReadPlan(const std::string& aliases, const std::string& steps) {
    Plan p;
    for (const std::string& raw : core::Split(steps, ',')) {
        const std::string step = core::Trim(raw);
        // A second table step fails the empty() test and ends as an unknown step, so
        // "ReFill,MergeTables" is refused, while "Idx,Idx" merely sets its flag twice. TableStep
        // takes the constant's spelling because later code compares it with ==, which minds the
        // case.
        if (core::SameText(step, kReindexStep))
            p.Reindex = true;
        else if (core::SameText(step, kPackStep))
            p.Pack = true;
        else if ((core::SameText(step, kRebuildStep) || core::SameText(step, kMergeStep)) &&
                 p.TableStep.empty())
            p.TableStep = core::SameText(step, kRebuildStep) ? kRebuildStep : kMergeStep;
        else if (!step.empty())
            throw core::Error("Непозната стъпка на поддръжката: " + step);
    }
    if (!p.TableStep.empty() && (p.Reindex || p.Pack))
        throw core::Error("Обновяването на таблица не се съчетава с други стъпки.");
    if (p.TableStep.empty() && !p.Reindex && !p.Pack)
        throw core::Error("Не е посочено какво да се извърши.");
    for (const std::string& raw : core::Split(aliases, ',')) {
        if (core::Trim(raw).empty())
            continue;
        // Table entries keep their order and are not reduced to distinct ones, since the place in
        // the list tells the source from the target.
        if (!p.TableStep.empty()) {
            p.Tables.push_back(TableOfText(raw));
            continue;
        }
        const std::string alias = DatabaseAlias(raw);
        if (std::find(p.Aliases.begin(), p.Aliases.end(), alias) == p.Aliases.end())
            p.Aliases.push_back(alias);
    }
    // The database steps never add to Tables, so their expected count of 0 always holds and the
    // second message below can only concern a rebuild.
    const std::size_t tables = p.TableStep == kMergeStep ? 2 : p.TableStep.empty() ? 0 : 1;
    if (p.Tables.size() != tables)
        throw core::Error(p.TableStep == kMergeStep
                              ? "Посочете таблицата източник и таблицата приемник."
                              : "Посочете една таблица за обновяване.");
    if (p.TableStep.empty() && p.Aliases.empty())
        throw core::Error("Не е избрана база данни.");
    return p;
}

void Append(std::vector<MaintenanceLine>& to, std::vector<MaintenanceLine> lines) {
    to.insert(to.end(), std::make_move_iterator(lines.begin()),
              std::make_move_iterator(lines.end()));
}

// Needs a plan from ReadPlan, which guarantees the entries of Tables read here. Only a
// DatabaseError is reworded, its own text going to details; other exceptions reach MaintainStore
// with their message unchanged.
std::vector<MaintenanceLine> RunTableStep(data::Session& db, const Plan& p,
                                          std::vector<std::string>& details) {
    const auto& [alias, table] = p.Tables[0];
    const std::string name = alias + "." + table;
    try {
        if (p.TableStep == kRebuildStep) {
            const std::int64_t rows = RebuildTable(db, alias, table);
            return {{false, name + " - Копирани редове: " + std::to_string(rows)},
                    {false, name + " - Обновяването завърши успешно!"}};
        }
        const auto& [toAlias, toTable] = p.Tables[1];
        const std::int64_t rows = MergeTable(db, alias, table, toAlias, toTable);
        return {{false, name + " -> " + toAlias + "." + toTable +
                            " - Добавени редове: " + std::to_string(rows)},
                {false, name + " - Обновяването завърши успешно!"}};
    } catch (const data::DatabaseError& e) {
        details.push_back(e.what());
        throw core::Error("Грешка при обновяването на " + name + "; нищо не е променено.");
    }
}

// Finishes both steps on one database before the next. A failing SQL step comes back as an error
// line, not an exception, so the remaining databases still get their turn.
std::vector<MaintenanceLine> RunPlan(data::Session& db, const Plan& p,
                                     std::vector<std::string>& details) {
    if (!p.TableStep.empty())
        return RunTableStep(db, p, details);
    std::vector<MaintenanceLine> lines;
    for (const std::string& alias : p.Aliases) {
        if (p.Reindex)
            Append(lines, ReindexDatabase(db, alias, details));
        if (p.Pack)
            Append(lines, PackDatabase(db, alias, details));
    }
    return lines;
}

// False means refused or broken off; true means the plan ran to its end, even if some lines are
// errors, so a caller must also look at Msg or Log. Without a login both stay empty.
bool MaintainStore(const server::CallContext&, server::FirmSession& firm,
                   const std::string& Aliases, const std::string& Steps, std::string& Log,
                   std::string& Msg) {
    Log.clear();
    Msg.clear();
    if (!firm.LoggedIn())
        return false;
    if (!firm.IsAdmin()) {
        Msg = "Поддръжката на данните е разрешена само на администратора!";
        return false;
    }
    std::vector<MaintenanceLine> lines;
    std::vector<std::string> details;
    try {
        // Parsing and the table checks come before the hold, so a mistyped request fails without
        // putting the firm into maintenance. For database steps the loop has nothing to check.
        const Plan plan = ReadPlan(Aliases, Steps);
        for (const auto& [alias, table] : plan.Tables)
            firm.CheckTableChange(kMaintainOperation, server::TableKind::StoreMaintenance, alias,
                                  table);
        // Declared before the writer and so destroyed after it: the writer goes first, then the
        // hold ends, on an exception too.
        const auto maintenance = firm.HoldFirmForMaintenance();
        const auto writer = firm.TakeWriter();
        lines = RunPlan(writer->Data(), plan, details);
    } catch (const std::exception& e) {
        // The details were filled by reference and survive the exception, but the assignment to
        // lines never took place, so the log will hold just the one error line added below.
        for (const auto& d : details)
            firm.LogEvent(kMaintainOperation, d);
        Msg = e.what();
        lines.push_back({true, FlatProblem(Msg)});
        Log = JoinMaintenanceLog(lines);
        return false;
    }
    for (const auto& d : details)
        firm.LogEvent(kMaintainOperation, d);
    // The request is recorded for each run that reached its end, for example "Idx,Pack DBSys",
    // including one with error lines.
    firm.LogEvent(kMaintainOperation, Steps + " " + Aliases);
    Log = JoinMaintenanceLog(lines);
    const bool failed =
        std::any_of(lines.begin(), lines.end(), [](const MaintenanceLine& l) { return l.Error; });
    Msg = failed ? "Обработката завърши с грешки: вижте редовете в червено в „Мониторинг“."
                 : "Обработката завърши успешно!";
    return true;
}

// Databases gets a line of alias, tab and file path for each database that is not temporary;
// Tables gets one rebuildable table a line. Nothing is written, so the firm's ordinary session
// serves and no writer is taken.
bool StoreDatabases(const server::CallContext&, server::FirmSession& firm, std::string& Databases,
                    std::string& Tables, std::string& Msg) {
    Databases.clear();
    Tables.clear();
    Msg.clear();
    if (!firm.LoggedIn())
        return false;
    if (!firm.IsAdmin()) {
        Msg = "Поддръжката на данните е разрешена само на администратора!";
        return false;
    }
    data::Session& db = firm.Data();
    for (const std::string& alias : data::Session::Aliases())
        if (!data::Session::IsTempAlias(alias))
            Databases += alias + "\t" + FlatProblem(db.FilePath(alias)) + "\n";
    for (const std::string& t : RebuildableTables(db))
        Tables += t + "\n";
    return true;
}

// Open to administrators and also to holders of the right 2/850/861. On failure the user gets a
// general message and the reason goes to the event log.
bool ResetSavar(const server::CallContext&, server::FirmSession& firm, std::string& Msg) {
    Msg.clear();
    if (!firm.LoggedIn())
        return false;
    if (!firm.IsAdmin() && !firm.HasRight(2, 850, 861)) {
        Msg = "Нямате права за нулиране на таблицата SAVAR!";
        return false;
    }
    try {
        firm.CheckTableChange(kResetOperation, server::TableKind::DataJournal, "DBSys", "SAVAR");
        const auto writer = firm.TakeWriter();
        writer->Data().Db().Execute("DELETE FROM DBSys.SAVAR");
    } catch (const std::exception& e) {
        firm.LogEvent(kResetOperation, e.what());
        Msg = "Грешка!!!";
        return false;
    }
    firm.LogEvent(kResetOperation, "DBSys.SAVAR");
    Msg = "Обработката завърши успешно!";
    return true;
}

} // namespace

// The first character carries the error flag: an error "x" becomes "!x", an ordinary "x" becomes "
// x". The space is needed, or an ordinary text starting with '!' would be read back as an error.
std::string JoinMaintenanceLog(const std::vector<MaintenanceLine>& lines) {
    std::string out;
    for (const auto& l : lines)
        out += (l.Error ? "!" : " ") + FlatProblem(l.Text) + "\n";
    return out;
}

// Reverses JoinMaintenanceLog. The piece after the last line break is empty and skipped, which
// also keeps line[0] valid; an entry with empty text survives, as its mark is still there.
std::vector<MaintenanceLine> SplitMaintenanceLog(const std::string& log) {
    std::vector<MaintenanceLine> out;
    for (const std::string& line : core::Split(log, '\n'))
        if (!line.empty())
            out.push_back({line[0] == '!', line.substr(1)});
    return out;
}

// An unknown alias throws, since it is resolved before the try; failures of the check or the
// re-index become an error line, with the reason in details.
std::vector<MaintenanceLine> ReindexDatabase(data::Session& db, const std::string& alias,
                                             std::vector<std::string>& details) {
    const std::string own = DatabaseAlias(alias);
    const std::string file = db.FilePath(own);
    const std::string schema = data::QuoteIdentifier(db.SchemaName(own));
    data::Database& d = db.Db();
    std::vector<MaintenanceLine> lines{{false, file + " - Начало на индексирането"}};
    try {
        // Listed as ordinary lines, because the re-index may still cure them; only what the second
        // check finds counts as an error.
        const auto found = IntegrityProblems(d, schema);
        for (const auto& p : found)
            lines.push_back({false, file + " - Проблем: " + p});
        // With the schema in front, the name can only mean a table or index there; a bare name
        // could also be taken for a collation. The first failure ends the loop.
        for (const auto& table : TablesOf(d, schema))
            d.Execute("REINDEX " + schema + "." + data::QuoteIdentifier(table));
        // The check reads through the whole database, so it is repeated only when the first one
        // found something; otherwise the empty list is reused.
        const auto left = found.empty() ? found : IntegrityProblems(d, schema);
        for (const auto& p : left)
            lines.push_back({true, file + " - Остава проблем: " + p});
        if (!left.empty()) {
            lines.push_back({true, file + " - Грешка при реиндексирането"});
            return lines;
        }
        lines.push_back({false, file + " - Индексирането приключи успешно!"});
    } catch (const std::exception& e) {
        details.push_back(file + ": " + e.what());
        lines.push_back({true, file + " - Грешка при реиндексирането"});
    }
    return lines;
}

// VACUUM fails inside a transaction, so none may be open on this connection. An error line can
// also come from the checkpoint, after the VACUUM itself has finished.
std::vector<MaintenanceLine> PackDatabase(data::Session& db, const std::string& alias,
                                          std::vector<std::string>& details) {
    const std::string own = DatabaseAlias(alias);
    const std::string file = db.FilePath(own);
    data::Database& d = db.Db();
    std::vector<MaintenanceLine> lines{{false, file + " - Начало на компресирането"}};
    try {
        d.Execute("VACUUM " + data::QuoteIdentifier(db.SchemaName(own)));
        // The log copied back, so that the file itself is cut to its new size.
        d.Checkpoint(db.SchemaName(own));
        lines.push_back({false, file + " - Компресирането приключи успешно!"});
    } catch (const std::exception& e) {
        details.push_back(file + ": " + e.what());
        lines.push_back({true, file + " - Грешка при компресирането"});
    }
    return lines;
}

void RegisterStoreMaintenance(server::TServerMethods1Registry& registry,
                              server::TableWriteRights& writes) {
    namespace op = server::TServerMethods1Ops;
    registry.Register<op::MaintainStore>(&MaintainStore);
    registry.Register<op::StoreDatabases>(&StoreDatabases);
    registry.Register<op::ResetSavar>(&ResetSavar);
    auto& tables = writes.WholeTables();
    // The same name and kind are passed to CheckTableChange in MaintainStore, as the journal's are
    // in ResetSavar; change both places together.
    tables.Operation(kMaintainOperation, server::TableKind::StoreMaintenance);
    tables.AllowDeclaredIn(server::TableKind::StoreMaintenance, RebuildAliases());
    // The journal keeps its schema and is emptied, as its replay leaves it.
    tables.Operation(kResetOperation, server::TableKind::DataJournal);
}

} // namespace admin
