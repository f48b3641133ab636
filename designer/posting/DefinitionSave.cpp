// The save and the import of report definitions on the server (Import_GS_Spravka): the report
// rows, their borders, cells and operands arrive as four tables in one call sequence and are
// written at the last one in one transaction, after the operands and levels sent were derived
// again from each token grid.
#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "designer/posting/DefinitionRows.h"
#include "designer/posting/DesignerOperations.h"
#include "designer/posting/ReportDefinition.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/FirmSession.h"
#include "server/api/SessionState.h"

namespace designer {

namespace {

constexpr std::size_t kMaxSaveTableBytes = 64 * 1024 * 1024;
// Counts the border rows of one table 2 call over all its reports together, unlike the limits on
// cells and operands, which grow with the number of reports.
constexpr std::size_t kMaxSavedBorders = 200000;
constexpr std::size_t kMaxNameChars = 100;
constexpr std::size_t kMaxImportedReports = 1000;

// One report of the sequence: the action (0 skip, 1 replace under its own number, 2 store under
// Target) and its rows.
struct IncomingReport {
    // Id is the number the rows carry in ID and ID_Spr, so incoming rows are matched by it; Target
    // is the number written to the database. With Id 12, Target 40 and Action 2, the rows marked
    // 12 are stored as report 40.
    int Id = 0;
    int Target = 0;
    int Action = 0;
    std::string Name;
    int VidInfo = 0;
    std::string Spr, SprGB, SprAlt, Opz;
    std::vector<BorderRow> Borders;
    // Cells with their levels and, below, operands as the caller sent them. CheckedRows compares
    // them with the derived ones, and WriteDefinition takes the derived ones, so these are not
    // stored.
    std::vector<std::pair<std::string, int>> Kletki;
    std::vector<OperandEntry> Poleta;
};

// Tables 1 to 3 of the sequence in progress, held until table 4 comes.
struct PendingSave {
    // Import_GS_Spravka holds this from its first look at Lists until the call ends, the database
    // write included, so two calls on the same state cannot mix their tables. Clear does not lock
    // it and is called with it held.
    std::mutex Mutex;
    // The three list arguments of the call that sent table 1, joined by newlines. Empty means that
    // no sequence is open, and an empty optional differs from any string, so tables 2 to 4 are
    // then refused.
    std::optional<std::string> Lists;
    std::vector<IncomingReport> Reports;

    void Clear() {
        Lists.reset();
        Reports.clear();
    }
};

core::Error InvalidDefinition(const std::string& why) {
    return core::Error("Дефиницията на справката е невалидна: " + why);
}

// Digits only, so a sign is refused, and at most six of them after trimming, which keeps std::stoi
// in range and the result within 0 to 999999. Leading zeros count towards the six: "000012" gives
// 12, "0000012" throws.
int ReportNumberOf(const std::string& text) {
    const std::string t = core::Trim(text);
    if (t.empty() || t.size() > 6 || t.find_first_not_of("0123456789") != std::string::npos)
        throw core::Error("Невалиден номер на справка!");
    return std::stoi(t);
}

// Splits at "@@" and keeps empty pieces: "5@@7" gives two items, "5@@" gives "5" and an empty one,
// and an empty text gives one empty item. The result therefore has at least one entry, which the
// use of reports.front() in Import_GS_Spravka relies on.
std::vector<std::string> ListOf(const std::string& text) {
    std::vector<std::string> items;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find("@@", from);
        items.push_back(text.substr(from, at == std::string::npos ? at : at - from));
        if (items.size() > kMaxImportedReports)
            throw core::Error("Твърде много справки за запис");
        if (at == std::string::npos)
            return items;
        from = at + 2;
    }
}

// The reports of the lists, without their rows; a save is one report of action 1.
std::vector<IncomingReport> ReportsOf(const std::string& noSpr, const std::string& no,
                                      const std::string& vid) {
    const auto ids = ListOf(noSpr);
    const auto targets = ListOf(no);
    const auto actions = ListOf(vid);
    if (targets.size() != ids.size() || actions.size() != ids.size())
        throw core::Error("Списъците на справките не си отговарят");
    std::vector<IncomingReport> reports(ids.size());
    for (std::size_t i = 0; i < ids.size(); ++i) {
        IncomingReport& r = reports[i];
        r.Id = ReportNumberOf(ids[i]);
        r.Target = ReportNumberOf(targets[i]);
        if (actions[i] != "0" && actions[i] != "1" && actions[i] != "2")
            throw core::Error("Непознат вид на записа на справка: " + actions[i]);
        r.Action = actions[i][0] - '0';
        // Action 1 overwrites what is stored under the number, so it may not be pointed at another
        // report; a new number needs action 2, which WriteReports refuses when the number is
        // taken.
        if (r.Action == 1 && r.Target != r.Id)
            throw core::Error("Справката се записва под своя номер");
    }
    return reports;
}

void SavedTableOf(const data::Bytes& bytes, data::MemTable& t) {
    if (bytes.size() > kMaxSaveTableBytes)
        throw InvalidDefinition("таблицата е по-голяма от " +
                                std::to_string(kMaxSaveTableBytes / (1024 * 1024)) + " MB");
    if (bytes.empty())
        throw InvalidDefinition("празна таблица");
    data::LoadDataSetFromBytes(bytes, t);
}

// Returns the text exactly as sent; the grid that ReadGrid builds is dropped, since the call is
// there for the exception it raises on a malformed text. The size is tested first so that an
// oversized text is not parsed.
std::string SavedGridText(data::MemTable& t, const char* field) {
    std::string text = t.FieldByName(field).AsString();
    if (text.size() > report::kMaxGridBytes)
        throw InvalidDefinition(std::string("таблицата ") + field + " е твърде голяма");
    report::ReadGrid(text); // refused naming what is wrong
    return text;
}

void TakeReports(std::vector<IncomingReport>& reports, data::MemTable& t) {
    // Equal counts make reports[i] below valid for each row and leave no report of the lists
    // without one. Rows are paired by position, so they must come in the order of NoSpr, and a
    // report of action 0 needs its row too.
    if (static_cast<std::size_t>(t.RecordCount()) != reports.size())
        throw InvalidDefinition("очаква се един ред на справка");
    std::size_t i = 0;
    for (t.First(); !t.Eof(); t.Next(), ++i) {
        IncomingReport& r = reports[i];
        if (t.FieldByName("ID").AsInteger() != r.Id)
            throw InvalidDefinition("номерът на реда не е " + std::to_string(r.Id));
        r.Name = t.FieldByName("Name").AsString();
        if (core::ToU32(r.Name).size() > kMaxNameChars)
            throw core::Error("Името на справката е по-дълго от 100 знака!");
        r.VidInfo = t.FieldByName("VidInfo").AsInteger();
        r.Spr = SavedGridText(t, "Spr");
        r.SprGB = SavedGridText(t, "Spr_GB");
        r.SprAlt = SavedGridText(t, "Spr_Alt");
        r.Opz = SavedGridText(t, "OPZ");
    }
}

// The report a row of tables 2 to 4 belongs to, by its ID_Spr.
IncomingReport& OwnerOf(std::vector<IncomingReport>& reports, data::MemTable& t) {
    const int id = t.FieldByName("ID_Spr").AsInteger();
    for (IncomingReport& r : reports)
        if (r.Id == id)
            return r;
    throw InvalidDefinition("ред на непозната справка " + std::to_string(id));
}

void TakeBorders(std::vector<IncomingReport>& reports, data::MemTable& t) {
    if (static_cast<std::size_t>(t.RecordCount()) > kMaxSavedBorders)
        throw InvalidDefinition("твърде много редове с рамки");
    for (t.First(); !t.Eof(); t.Next()) {
        const BorderRow b{t.FieldByName("C").AsInteger(), t.FieldByName("R").AsInteger(),
                          t.FieldByName("Border").AsInteger(),
                          t.FieldByName("Border_Prn").AsInteger()};
        // Both bounds are inclusive, and 0 is accepted for column and row as well. One bad row
        // refuses the whole table, and with it the sequence.
        if (b.C < 0 || b.C > report::kMaxGridCols || b.R < 0 || b.R > report::kMaxGridRows ||
            b.Border < 0 || b.Border > 15 || b.Border_Prn < 0 || b.Border_Prn > 15)
            throw InvalidDefinition("невалидна рамка на клетка " + std::to_string(b.C) + ":" +
                                    std::to_string(b.R));
        OwnerOf(reports, t).Borders.push_back(b);
    }
}

void TakeCells(std::vector<IncomingReport>& reports, data::MemTable& t) {
    if (static_cast<std::size_t>(t.RecordCount()) > kMaxCellReferences * reports.size())
        throw InvalidDefinition("твърде много клетки");
    for (t.First(); !t.Eof(); t.Next())
        OwnerOf(reports, t)
            .Kletki.emplace_back(t.FieldByName("CLL").AsString(),
                                 t.FieldByName("Nivo").AsInteger());
}

void TakeOperands(std::vector<IncomingReport>& reports, data::MemTable& t) {
    // The limit is for the table as a whole, as in TakeCells: 3 reports allow 30000 rows, even if
    // all of them belong to one report. CheckedRows then applies the limit of 10000 to a single
    // report.
    if (static_cast<std::size_t>(t.RecordCount()) > kMaxOperands * reports.size())
        throw InvalidDefinition("твърде много операнди");
    for (t.First(); !t.Eof(); t.Next())
        OwnerOf(reports, t)
            .Poleta.push_back({t.FieldByName("Str").AsString(), t.FieldByName("Vid").AsString()});
}

// The operands and levels sent against those the token grid gives, in any order; the stored
// rows are the derived ones.
DefinitionRows CheckedRows(const IncomingReport& r) {
    if (r.Poleta.size() > kMaxOperands)
        throw InvalidDefinition("твърде много операнди");
    DefinitionRows rows;
    std::string ring;
    if (!CollectDefinitionRows(report::ReadGrid(r.Opz), rows, ring))
        throw InvalidDefinition(ring);
    std::vector<std::pair<std::string, std::string>> sent, derived;
    for (const OperandEntry& o : r.Poleta)
        sent.emplace_back(o.L, o.R);
    for (const OperandEntry& o : rows.Poleta)
        derived.emplace_back(o.L, o.R);
    // Sorting both sides makes the comparison independent of order while still counting repeats:
    // an operand sent twice but derived once is a mismatch, and so is the same text with another
    // class.
    std::sort(sent.begin(), sent.end());
    std::sort(derived.begin(), derived.end());
    if (sent != derived)
        throw InvalidDefinition("операндите не отговарят на формулите");
    auto cells = r.Kletki;
    auto derivedCells = rows.Kletki;
    std::sort(cells.begin(), cells.end());
    std::sort(derivedCells.begin(), derivedCells.end());
    if (cells != derivedCells)
        throw InvalidDefinition("нивата на клетките не отговарят на формулите");
    return rows;
}

// Runs inside the caller's transaction and commits nothing itself. Old borders, cells and operands
// are deleted first, so rows gone from the new definition do not linger. GS_Label is left alone,
// so the label values of contracts survive a new save of the report.
void WriteDefinition(data::Database& db, const IncomingReport& r, const DefinitionRows& rows) {
    const data::Value id(static_cast<std::int64_t>(r.Target));
    for (const char* sql : {"DELETE FROM DBStruct.GS_Border WHERE ID_Spr = ?1",
                            "DELETE FROM DBStruct.GS_Kletka WHERE ID_Spr = ?1",
                            "DELETE FROM DBStruct.GS_Poleta WHERE ID_Spr = ?1"})
        db.Execute(sql, {id});
    // Inserts a new report or, when the number is already there, updates that row in place, so one
    // statement serves both action 1 and action 2.
    db.Execute("INSERT INTO DBStruct.GS_Spravka (ID, Name, VidInfo, Spr, Spr_GB, Spr_Alt, OPZ) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT(ID) DO UPDATE SET "
               "Name = excluded.Name, VidInfo = excluded.VidInfo, Spr = excluded.Spr, "
               "Spr_GB = excluded.Spr_GB, Spr_Alt = excluded.Spr_Alt, OPZ = excluded.OPZ",
               {id, data::Value(r.Name), data::Value(static_cast<std::int64_t>(r.VidInfo)),
                data::Value(r.Spr), data::Value(r.SprGB), data::Value(r.SprAlt),
                data::Value(r.Opz)});
    auto border = db.Prepare("INSERT INTO DBStruct.GS_Border (ID_Spr, C, R, Border, Border_Prn) "
                             "VALUES (?1, ?2, ?3, ?4, ?5)");
    for (const BorderRow& b : r.Borders) {
        border.Reset();
        border.Bind({id, data::Value(static_cast<std::int64_t>(b.C)),
                     data::Value(static_cast<std::int64_t>(b.R)),
                     data::Value(static_cast<std::int64_t>(b.Border)),
                     data::Value(static_cast<std::int64_t>(b.Border_Prn))});
        border.Step();
    }
    auto cell = db.Prepare(
        "INSERT INTO DBStruct.GS_Kletka (ID_Spr, CLL, CLR, Nivo) VALUES (?1, ?2, '', ?3)");
    for (const auto& [cll, nivo] : rows.Kletki) {
        cell.Reset();
        cell.Bind({id, data::Value(cll), data::Value(static_cast<std::int64_t>(nivo))});
        cell.Step();
    }
    auto operand =
        db.Prepare("INSERT INTO DBStruct.GS_Poleta (ID_Spr, Str, Vid) VALUES (?1, ?2, ?3)");
    for (const OperandEntry& o : rows.Poleta) {
        operand.Reset();
        operand.Bind({id, data::Value(o.L), data::Value(o.R)});
        operand.Step();
    }
}

std::string StoredName(data::Database& db, int id) {
    auto st = db.Prepare("SELECT Name FROM DBStruct.GS_Spravka WHERE ID = ?1");
    st.Bind({data::Value(static_cast<std::int64_t>(id))});
    if (!st.Step())
        return {};
    return st.ColumnText(0);
}

bool Stored(data::Database& db, int id) {
    auto st = db.Prepare("SELECT 1 FROM DBStruct.GS_Spravka WHERE ID = ?1");
    st.Bind({data::Value(static_cast<std::int64_t>(id))});
    return st.Step();
}

// Every report of the sequence checked, then all written in one transaction: a report of an
// import that fails refuses the whole folder naming it. A number stored twice, or a number of
// a stored report that is not replaced, is refused as well.
void WriteReports(server::FirmSession& firm, const std::vector<IncomingReport>& reports,
                  bool import) {
    std::vector<std::pair<const IncomingReport*, DefinitionRows>> checked;
    for (const IncomingReport& r : reports) {
        if (r.Action == 0)
            continue;
        try {
            // Checking happens before the writer is taken, so parsing the grids does not hold it,
            // and a refused definition has not touched the database. The pointer refers into
            // reports, which outlives checked.
            checked.emplace_back(&r, CheckedRows(r));
        } catch (const core::Error& e) {
            // A designer's save has one report, so its message goes out unchanged. An import adds
            // the number, since the report has to be found among many; that number is Id, not
            // Target.
            if (!import)
                throw;
            throw core::Error("Справка №" + std::to_string(r.Id) +
                              " от файла е невалидна: " + e.what());
        }
    }
    auto writer = firm.TakeWriter();
    data::Database& db = writer->Data().Db();
    data::Transaction tx(db, data::Transaction::Mode::Immediate);
    std::vector<int> targets;
    for (const auto& [r, rows] : checked) {
        // Tested before Stored, which would also find a row this same transaction has just
        // inserted. If reports 5 and 7 both go to 40 by action 2, the second gets the message
        // about a double save and not one about an existing report. A repeated report of action 1
        // would otherwise overwrite the first.
        if (std::find(targets.begin(), targets.end(), r->Target) != targets.end())
            throw core::Error("Справка №" + std::to_string(r->Target) + " се записва два пъти");
        targets.push_back(r->Target);
        // Looked up inside the immediate transaction, so the answer still holds when the row is
        // written.
        if (r->Action == 2 && Stored(db, r->Target))
            throw core::Error("Съществува справка с номер " + std::to_string(r->Target) + " - " +
                              StoredName(db, r->Target));
        WriteDefinition(db, *r, rows);
    }
    tx.Commit();
    writer->Commit();
}

constexpr std::size_t kMaxLabelValueChars = 100;
constexpr std::size_t kMaxLabelRows = 100000;

// A cell name "c:r" within the grid's bounds.
bool IsLabelCell(const std::string& cll) {
    const std::size_t colon = cll.find(':');
    // Both halves must be non-empty: ":5" and "5:" are refused. The split is at the first colon,
    // so "1:2:3" leaves "2:3" as the row and fails the digits test below.
    if (colon == std::string::npos || colon == 0 || colon + 1 == cll.size() || cll.size() > 13)
        return false;
    const std::string c = cll.substr(0, colon), r = cll.substr(colon + 1);
    if (c.find_first_not_of("0123456789") != std::string::npos ||
        r.find_first_not_of("0123456789") != std::string::npos)
        return false;
    return std::stoi(c) <= report::kMaxGridCols && std::stoi(r) <= report::kMaxGridRows;
}

// Kind "10", table 5: the label values (CLL, Stoinost) of contract `contract` for contract
// report `id` in place of its rows, in one transaction.
void SaveContractLabels(server::FirmSession& firm, int id, const std::string& contract,
                        data::MemTable& t) {
    if (!firm.IsAdmin() && !firm.HasRight(3, 955, 9556))
        throw core::Error("Нямате право да записвате данни за договор!");
    if (static_cast<std::size_t>(t.RecordCount()) > kMaxLabelRows)
        throw core::Error("Твърде много стойности за запис");
    std::vector<std::pair<std::string, std::string>> values;
    for (t.First(); !t.Eof(); t.Next()) {
        const std::string cll = core::Trim(t.FieldByName("CLL").AsString());
        const std::string value = t.FieldByName("Stoinost").AsString();
        if (!IsLabelCell(cll))
            throw core::Error("Невалидна клетка: " + cll);
        if (core::ToU32(value).size() > kMaxLabelValueChars)
            throw core::Error("Стойността в клетка " + cll + " е по-дълга от 100 знака!");
        values.emplace_back(cll, value);
    }
    auto writer = firm.TakeWriter();
    data::Database& db = writer->Data().Db();
    data::Transaction tx(db, data::Transaction::Mode::Immediate);
    {
        auto report = db.Prepare("SELECT VidInfo FROM DBStruct.GS_Spravka WHERE ID = ?1");
        report.Bind({data::Value(static_cast<std::int64_t>(id))});
        // Refuses both a number that is not stored and a report whose VidInfo is below 10. The
        // order of the two tests matters, since without a row there is no column to read.
        if (!report.Step() || report.ColumnInt(0) < 10)
            throw core::Error("Справка №" + std::to_string(id) + " не е справка по договор!");
        auto found = db.Prepare("SELECT 1 FROM DBKart.Dogovori WHERE Id = ?1");
        found.Bind({data::Value(contract)});
        if (!found.Step())
            throw core::Error("Договор " + contract + " не е намерен!");
    }
    const data::Value spr(static_cast<std::int64_t>(id));
    // Narrowed to the report and the contract, so the values of other contracts stay. A table with
    // no rows runs this delete without any insert and so clears the contract's values.
    db.Execute("DELETE FROM DBStruct.GS_Label WHERE ID_Spr = ?1 AND DOGOVOR = ?2",
               {spr, data::Value(contract)});
    auto insert = db.Prepare(
        "INSERT INTO DBStruct.GS_Label (ID_Spr, DOGOVOR, CLL, Stoinost) VALUES (?1, ?2, ?3, ?4)");
    for (const auto& [cll, value] : values) {
        insert.Reset();
        insert.Bind({spr, data::Value(contract), data::Value(cll), data::Value(value)});
        insert.Step();
    }
    tx.Commit();
    writer->Commit();
}

// A sequence of four calls: NoTabl 1 the report rows (one per number of the lists), 2 their
// borders, 3 their formula cells, 4 their operands, after which everything is written. Kind
// "10" is one call of table 5: the label values of contract No for report NoSpr.
bool Import_GS_Spravka(const server::CallContext&, server::FirmSession& firm,
                       const std::string& NoSpr, const std::string& No, const std::string& Vid,
                       const std::int32_t& NoTabl, data::Bytes& Mem_Spravka,
                       const std::int64_t& /*Size_Spravka*/) {
    // Tested before the lists are parsed, because "10" is not an action ReportsOf would accept,
    // and No holds a contract here rather than report numbers. This branch does not use
    // PendingSave and leaves a sequence in progress untouched.
    if (Vid == "10") {
        if (NoTabl != 5)
            throw core::Error("Непозната таблица на справка: " + std::to_string(NoTabl));
        const std::string contract = core::Trim(No);
        if (contract.empty() || contract.size() > 30)
            throw core::Error("Невалиден договор!");
        data::MemTable t;
        SavedTableOf(Mem_Spravka, t);
        Mem_Spravka.clear();
        SaveContractLabels(firm, ReportNumberOf(NoSpr), contract, t);
        return true;
    }
    PendingSave& p = firm.State().Get<PendingSave>();
    std::lock_guard<std::mutex> lock(p.Mutex);
    try {
        std::vector<IncomingReport> reports = ReportsOf(NoSpr, No, Vid);
        // The rights are checked at each call of the sequence, for the number that will be
        // written. A report of action 0 is passed over, as nothing of it is stored.
        for (const IncomingReport& r : reports)
            if (r.Action != 0)
                CheckDefinitionWriter(firm, r.Target, "записвате");
        if (NoTabl < 1 || NoTabl > 4)
            throw core::Error("Непозната таблица на справка: " + std::to_string(NoTabl));
        const std::string lists = NoSpr + "\n" + No + "\n" + Vid;
        // Compares the raw texts, so tables 2 to 4 must repeat the lists exactly as table 1 had
        // them: " 5" and "5" give the same number and yet differ here.
        if (NoTabl > 1 && p.Lists != lists)
            throw core::Error("Редът на справка " + std::to_string(reports.front().Id) +
                              " не е изпратен");
        data::MemTable t;
        SavedTableOf(Mem_Spravka, t);
        Mem_Spravka.clear();
        switch (NoTabl) {
        case 1:
            // A new table 1 abandons whatever sequence was held. Lists is set last, after
            // TakeReports has accepted the rows, so the later tables find an open sequence only
            // with its reports in place.
            p.Clear();
            TakeReports(reports, t);
            p.Reports = std::move(reports);
            p.Lists = lists;
            return true;
        case 2:
            TakeBorders(p.Reports, t);
            return true;
        case 3:
            TakeCells(p.Reports, t);
            return true;
        default: {
            TakeOperands(p.Reports, t);
            // One report of action 1 is a designer's save; several reports, or a single one that
            // is skipped or stored by action 2, are an import. The flag changes only how a refusal
            // is worded.
            const bool import = p.Reports.size() != 1 || p.Reports.front().Action != 1;
            WriteReports(firm, p.Reports, import);
            p.Clear();
            return true;
        }
        }
    } catch (...) {
        p.Clear(); // a broken sequence writes nothing
        throw;
    }
}

} // namespace

void RegisterDefinitionSave(server::TServerMethods1Registry& registry) {
    registry.Register<server::TServerMethods1Ops::Import_GS_Spravka>(&Import_GS_Spravka);
}

} // namespace designer
