// The save of a report definition on the server (Import_GS_Spravka of the designer, kind "1"):
// the report row, its borders, cells and operands arrive as four tables in one call sequence and
// are written at the last one in one transaction, after the operands and levels sent were
// derived again from the token grid.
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

constexpr std::size_t kMaxSaveTableBytes = 5 * report::kMaxGridBytes;
constexpr std::size_t kMaxSavedBorders = 200000;
constexpr std::size_t kMaxNameChars = 100;

// Tables 1 to 3 of the save in progress, held until table 4 comes.
struct PendingSave {
    std::mutex Mutex;
    std::optional<int> Id;
    std::string Name;
    int VidInfo = 0;
    std::string Spr, SprGB, SprAlt, Opz;
    std::vector<BorderRow> Borders;
    std::vector<std::pair<std::string, int>> Kletki;

    void Clear() {
        Id.reset();
        Borders.clear();
        Kletki.clear();
    }
};

core::Error InvalidDefinition(const std::string& why) {
    return core::Error("Дефиницията на справката е невалидна: " + why);
}

int ReportNumberOf(const std::string& text) {
    const std::string t = core::Trim(text);
    if (t.empty() || t.size() > 6 || t.find_first_not_of("0123456789") != std::string::npos)
        throw core::Error("Невалиден номер на справка!");
    return std::stoi(t);
}

void SavedTableOf(const data::Bytes& bytes, data::MemTable& t) {
    if (bytes.size() > kMaxSaveTableBytes)
        throw InvalidDefinition("таблицата е по-голяма от " +
                                std::to_string(kMaxSaveTableBytes / (1024 * 1024)) + " MB");
    if (bytes.empty())
        throw InvalidDefinition("празна таблица");
    data::LoadDataSetFromBytes(bytes, t);
}

std::string SavedGridText(data::MemTable& t, const char* field) {
    std::string text = t.FieldByName(field).AsString();
    if (text.size() > report::kMaxGridBytes)
        throw InvalidDefinition(std::string("таблицата ") + field + " е твърде голяма");
    report::ReadGrid(text); // refused naming what is wrong
    return text;
}

void TakeReport(PendingSave& p, int id, data::MemTable& t) {
    if (t.RecordCount() != 1)
        throw InvalidDefinition("очаква се един ред на справката");
    t.First();
    if (t.FieldByName("ID").AsInteger() != id)
        throw InvalidDefinition("номерът на реда не е " + std::to_string(id));
    p.Name = t.FieldByName("Name").AsString();
    if (core::ToU32(p.Name).size() > kMaxNameChars)
        throw core::Error("Името на справката е по-дълго от 100 знака!");
    p.VidInfo = t.FieldByName("VidInfo").AsInteger();
    p.Spr = SavedGridText(t, "Spr");
    p.SprGB = SavedGridText(t, "Spr_GB");
    p.SprAlt = SavedGridText(t, "Spr_Alt");
    p.Opz = SavedGridText(t, "OPZ");
    p.Id = id;
}

void TakeBorders(PendingSave& p, data::MemTable& t) {
    if (static_cast<std::size_t>(t.RecordCount()) > kMaxSavedBorders)
        throw InvalidDefinition("твърде много редове с рамки");
    p.Borders.clear();
    for (t.First(); !t.Eof(); t.Next()) {
        const BorderRow b{t.FieldByName("C").AsInteger(), t.FieldByName("R").AsInteger(),
                          t.FieldByName("Border").AsInteger(),
                          t.FieldByName("Border_Prn").AsInteger()};
        if (b.C < 0 || b.C > report::kMaxGridCols || b.R < 0 || b.R > report::kMaxGridRows ||
            b.Border < 0 || b.Border > 15 || b.Border_Prn < 0 || b.Border_Prn > 15)
            throw InvalidDefinition("невалидна рамка на клетка " + std::to_string(b.C) + ":" +
                                    std::to_string(b.R));
        p.Borders.push_back(b);
    }
}

void TakeCells(PendingSave& p, data::MemTable& t) {
    if (static_cast<std::size_t>(t.RecordCount()) > kMaxCellReferences)
        throw InvalidDefinition("твърде много клетки");
    p.Kletki.clear();
    for (t.First(); !t.Eof(); t.Next())
        p.Kletki.emplace_back(t.FieldByName("CLL").AsString(), t.FieldByName("Nivo").AsInteger());
}

// The operands sent against those the token grid gives; the stored rows are the derived ones.
DefinitionRows CheckedRows(const PendingSave& p, data::MemTable& t) {
    if (static_cast<std::size_t>(t.RecordCount()) > kMaxOperands)
        throw InvalidDefinition("твърде много операнди");
    std::vector<OperandEntry> sent;
    for (t.First(); !t.Eof(); t.Next())
        sent.push_back({t.FieldByName("Str").AsString(), t.FieldByName("Vid").AsString()});
    DefinitionRows rows;
    std::string ring;
    if (!CollectDefinitionRows(report::ReadGrid(p.Opz), rows, ring))
        throw InvalidDefinition(ring);
    const auto same = [](const OperandEntry& a, const OperandEntry& b) {
        return a.L == b.L && a.R == b.R;
    };
    if (!std::equal(sent.begin(), sent.end(), rows.Poleta.begin(), rows.Poleta.end(), same))
        throw InvalidDefinition("операндите не отговарят на формулите");
    if (p.Kletki != rows.Kletki)
        throw InvalidDefinition("нивата на клетките не отговарят на формулите");
    return rows;
}

void WriteSavedDefinition(server::FirmSession& firm, const PendingSave& p,
                          const DefinitionRows& rows) {
    const data::Value id(static_cast<std::int64_t>(*p.Id));
    auto writer = firm.TakeWriter();
    data::Database& db = writer->Data().Db();
    data::Transaction tx(db, data::Transaction::Mode::Immediate);
    for (const char* sql : {"DELETE FROM DBStruct.GS_Border WHERE ID_Spr = ?1",
                            "DELETE FROM DBStruct.GS_Kletka WHERE ID_Spr = ?1",
                            "DELETE FROM DBStruct.GS_Poleta WHERE ID_Spr = ?1"})
        db.Execute(sql, {id});
    db.Execute("INSERT INTO DBStruct.GS_Spravka (ID, Name, VidInfo, Spr, Spr_GB, Spr_Alt, OPZ) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7) ON CONFLICT(ID) DO UPDATE SET "
               "Name = excluded.Name, VidInfo = excluded.VidInfo, Spr = excluded.Spr, "
               "Spr_GB = excluded.Spr_GB, Spr_Alt = excluded.Spr_Alt, OPZ = excluded.OPZ",
               {id, data::Value(p.Name), data::Value(static_cast<std::int64_t>(p.VidInfo)),
                data::Value(p.Spr), data::Value(p.SprGB), data::Value(p.SprAlt),
                data::Value(p.Opz)});
    auto border = db.Prepare("INSERT INTO DBStruct.GS_Border (ID_Spr, C, R, Border, Border_Prn) "
                             "VALUES (?1, ?2, ?3, ?4, ?5)");
    for (const BorderRow& b : p.Borders) {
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
    tx.Commit();
    writer->Commit();
}

bool Import_GS_Spravka(const server::CallContext&, server::FirmSession& firm,
                       const std::string& NoSpr, const std::string& No, const std::string& Vid,
                       const std::int32_t& NoTabl, data::Bytes& Mem_Spravka,
                       const std::int64_t& /*Size_Spravka*/) {
    PendingSave& p = firm.State().Get<PendingSave>();
    std::lock_guard<std::mutex> lock(p.Mutex);
    try {
        if (Vid != "1")
            throw core::Error("Непознат вид на записа на справка: " + Vid);
        const int id = ReportNumberOf(NoSpr);
        if (ReportNumberOf(No) != id)
            throw core::Error("Справката се записва под своя номер");
        CheckDefinitionWriter(firm, id, "записвате");
        if (NoTabl < 1 || NoTabl > 4)
            throw core::Error("Непозната таблица на справка: " + std::to_string(NoTabl));
        if (NoTabl > 1 && p.Id != id)
            throw core::Error("Редът на справка " + std::to_string(id) + " не е изпратен");
        data::MemTable t;
        SavedTableOf(Mem_Spravka, t);
        Mem_Spravka.clear();
        switch (NoTabl) {
        case 1:
            p.Clear();
            TakeReport(p, id, t);
            return true;
        case 2:
            TakeBorders(p, t);
            return true;
        case 3:
            TakeCells(p, t);
            return true;
        default:
            WriteSavedDefinition(firm, p, CheckedRows(p, t));
            p.Clear();
            return true;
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
