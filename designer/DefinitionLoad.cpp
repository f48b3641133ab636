// Choosing and loading report definitions.
#include "designer/DefinitionLoad.h"

#include <memory>

#include "designer/posting/DesignerOperations.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/report/GridFile.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "server/DataModuleSession.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace designer {

namespace {

// Asks for report numbers and carries report definitions to and from the server. A load checks the
// number, has the server fill a set of streams, copies each under a size limit and passes the
// result to BuildReportDefinition. A save goes the other way: four memory tables are built for one
// id and then sent one after another. The loads, the save and the delete reach the server through
// Server(), which throws when there is no connection.
constexpr std::int64_t kMaxBorderBytes = 16 * 1024 * 1024;

// Looks the data module up on each call, so nothing here keeps a client between calls. The
// reference belongs to the data module; callers use it at once.
TServerMethods1Client& Server() {
    TDataSnapClient_Frm* dm = DataModule();
    if (dm == nullptr || !dm->AppServer)
        throw core::Error("Няма връзка със сървъра");
    return *dm->AppServer;
}

// Copies a whole stream into a string. A null stream reads as empty text, so an absent grid and an
// empty one look the same to Fetch. The size is checked against most before the string is
// allocated.
std::string ReadAll(std::unique_ptr<data::Stream>& s, std::int64_t most) {
    if (!s)
        return {};
    const std::int64_t size = s->Size();
    if (size < 0 || size > most)
        throw core::Error("Таблицата на справката е твърде голяма");
    std::string text(static_cast<std::size_t>(size), '\0');
    // The stream may not stand at its start, so it is rewound first. A short read throws, because
    // a truncated grid text would otherwise be taken for the whole one.
    s->Seek(0);
    if (size > 0 && s->Read(text.data(), size) != size)
        throw core::Error("Таблицата на справката не пристигна цяла");
    return text;
}

// Without grids the server call is the same, but the streams are dropped unread and just Found,
// Name and VidInfo are filled, which is what FindReportHeader needs.
StoredDefinition Fetch(int id, bool withGrids) {
    StoredDefinition d;
    std::unique_ptr<data::Stream> spr, gb, alt, opz, borders;
    std::int32_t vid = 0;
    Server().GS_LoadReport(id, d.Found, d.Name, vid, spr, gb, alt, opz, borders);
    d.VidInfo = vid;
    if (!withGrids)
        return d;
    const auto most = static_cast<std::int64_t>(report::kMaxGridBytes);
    d.Spr = ReadAll(spr, most);
    d.SprGB = ReadAll(gb, most);
    d.SprAlt = ReadAll(alt, most);
    d.Opz = ReadAll(opz, most);
    const std::string b = ReadAll(borders, kMaxBorderBytes);
    d.Borders.assign(b.begin(), b.end());
    return d;
}

// The rows of a result stream, at most `most`.
std::unique_ptr<data::MemTable> RowsOf(std::unique_ptr<data::Stream>& s, std::size_t most) {
    auto t = std::make_unique<data::MemTable>();
    const std::string bytes = ReadAll(s, kMaxBorderBytes);
    // An empty answer skips the decoding and leaves the table without rows, so the count check
    // below passes.
    if (!bytes.empty())
        data::LoadDataSetFromBytes(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                   bytes.size(), *t);
    if (static_cast<std::size_t>(t->RecordCount()) > most)
        throw core::Error("Справката има твърде много операнди или препратки");
    return t;
}

} // namespace

// At most six digits are accepted, so n stays within 999999 and the multiplication cannot
// overflow. " 0042 " is trimmed and gives 42, while "-1" and "+5" are refused at the sign.
std::optional<int> ParseReportNumber(std::string_view text) {
    const std::string t = core::Trim(std::string(text));
    if (t.empty() || t.size() > 6)
        return std::nullopt;
    int n = 0;
    for (char c : t) {
        if (c < '0' || c > '9')
            return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

namespace {

std::optional<int> ChooseReportWhere(const std::string& condition) {
    for (;;) {
        // Declared inside the loop, so a repeated question starts from an empty text and not from
        // the refused one.
        std::string code;
        if (!reporting::AskCatalogCode(code, "Изберете справката", "FBDATA", "GS_Spravka", "Id",
                                       "Name", "", 999, 999, 999, 0, condition, 0))
            return std::nullopt;
        // This test has to come before ParseReportNumber, which gives nullopt for blank text too
        // and would turn an empty answer into a warning.
        if (core::Trim(code).empty())
            return 0;
        if (const auto n = ParseReportNumber(code))
            return n;
        ui::ShowMessageDialog(kBadReportNumber, ui::mtWarning, "PELVA '98", {ui::mbOK});
    }
}

} // namespace

// The viewer passes no condition, so its list holds the contract reports as well.
std::optional<int> ChooseReport(bool forDesigner) {
    return ChooseReportWhere(forDesigner ? "VidInfo<10" : "");
}

std::optional<int> ChooseContractReport() {
    return ChooseReportWhere("VidInfo>=10");
}

std::optional<ReportHeader> FindReportHeader(int id) {
    const StoredDefinition d = Fetch(id, false);
    if (!d.Found)
        return std::nullopt;
    return ReportHeader{d.Name, d.VidInfo};
}

ReportOperands LoadReportOperands(int id) {
    if (id < 0 || id > kMaxReportNumber)
        throw core::Error(kBadReportNumber);
    std::unique_ptr<data::Stream> poleta, kletki;
    Server().GS_LoadOperands(id, poleta, kletki);
    ReportOperands r;
    auto p = RowsOf(poleta, kMaxOperands);
    // Str and Vid land in L and R, the same pairing that SaveReportDefinition writes back.
    for (p->First(); !p->Eof(); p->Next())
        r.Poleta.push_back({p->FieldByName("Str").AsString(), p->FieldByName("Vid").AsString()});
    auto k = RowsOf(kletki, kMaxCellReferences);
    for (k->First(); !k->Eof(); k->Next())
        r.Kletki.push_back({k->FieldByName("CLL").AsString(), k->FieldByName("CLR").AsString(),
                            k->FieldByName("Nivo").AsInteger()});
    return r;
}

// A number without a row is not refused here: the StoredDefinition goes on to
// BuildReportDefinition with its Found flag.
ReportDefinition LoadReportDefinition(int id) {
    if (id < 0 || id > kMaxReportNumber)
        throw core::Error(kBadReportNumber);
    return BuildReportDefinition(id, Fetch(id, true));
}

namespace {

// One table of the save; false or a refusal ends the save.
void SendSaveTable(int id, int table, data::MemTable& rows) {
    data::Bytes bytes = data::SaveDataSetToBytes(rows);
    // The size is taken before the bytes are moved into the stream, since bytes no longer holds
    // them afterwards.
    const auto size = static_cast<std::int64_t>(bytes.size());
    std::unique_ptr<data::Stream> stream = std::make_unique<data::MemoryStream>(std::move(bytes));
    const std::string no = std::to_string(id);
    if (!Server().Import_GS_Spravka(no, no, "1", table, stream, size))
        throw core::Error("Проблем при записа на данни!!!");
}

} // namespace

void SaveReportDefinition(int id, const std::string& name, int vidInfo, const std::string& spr,
                          const std::string& sprGB, const std::string& sprAlt,
                          const std::string& opz, const std::vector<BorderRow>& borders,
                          const DefinitionRows& rows) {
    // The four tables are complete before the first one is sent, so an error while building them
    // leaves the server uncalled.
    data::MemTable report;
    report.AddFieldDef("ID", data::FieldType::Integer);
    report.AddFieldDef("Name", data::FieldType::Memo);
    report.AddFieldDef("VidInfo", data::FieldType::Integer);
    for (const char* grid : {"Spr", "Spr_GB", "Spr_Alt", "OPZ"})
        report.AddFieldDef(grid, data::FieldType::Memo);
    report.CreateDataSet();
    // The values follow the order of the field definitions above; a new field needs its value at
    // the same position.
    report.AppendRecord({id, name, vidInfo, spr, sprGB, sprAlt, opz});

    data::MemTable border;
    for (const char* f : {"ID_Spr", "C", "R", "Border", "Border_Prn"})
        border.AddFieldDef(f, data::FieldType::Integer);
    border.CreateDataSet();
    // With no borders the table still has its fields and is sent with no rows; the same holds for
    // the cells and operands.
    for (const BorderRow& b : borders)
        border.AppendRecord({id, b.C, b.R, b.Border, b.Border_Prn});

    data::MemTable cells;
    cells.AddFieldDef("ID_Spr", data::FieldType::Integer);
    cells.AddFieldDef("CLL", data::FieldType::String, 20);
    cells.AddFieldDef("Nivo", data::FieldType::Integer);
    cells.CreateDataSet();
    for (const auto& [cll, nivo] : rows.Kletki)
        cells.AppendRecord({id, cll, nivo});

    data::MemTable operands;
    operands.AddFieldDef("ID_Spr", data::FieldType::Integer);
    operands.AddFieldDef("Str", data::FieldType::String, 250);
    operands.AddFieldDef("Vid", data::FieldType::String, 20);
    operands.CreateDataSet();
    for (const OperandEntry& o : rows.Poleta)
        operands.AppendRecord({id, o.L, o.R});

    // The second argument tells the server which table arrives, so number and content must stay
    // paired. A refusal throws and the later tables are not sent.
    SendSaveTable(id, 1, report);
    SendSaveTable(id, 2, border);
    SendSaveTable(id, 3, cells);
    SendSaveTable(id, 4, operands);
}

void DeleteReportDefinition(int id) {
    if (!Server().Delete_GS_Spravka(id))
        throw core::Error("Грешка при изтриване на данните!");
}

} // namespace designer
