// Export and import of report definitions through the folder's four files.
#include "designer/ReportTransfer.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "designer/DefinitionLoad.h"
#include "designer/TFGS_Import.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/MessageDialog.h"
#include "server/DataModuleSession.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace designer {

namespace {

// Moves report definitions between the server and four files in a folder, one file per table.
// Export reads each table for the chosen numbers and writes it out at once. Import first loads and
// checks all four files, then settles a target number and an action for each report, and last
// sends the whole tables with those decisions as parallel lists. The order of the table array
// matters throughout, as its index plus one is the table number the server is given.
constexpr std::uint64_t kMaxTransferFileBytes = 64 * 1024 * 1024;
constexpr std::uint64_t kMaxTransferRows = 2000000;
// Every exported report adds one bound parameter to each of the four statements, so this also
// bounds their length.
constexpr std::size_t kMaxExportedReports = 1000;

struct TransferTable {
    const char* File;
    const char* Statement;
};

// In the order of the server's tables 1 to 4.
constexpr std::array<TransferTable, 4> kTransferTables{{
    {"GS_Spravka.Gs", "SELECT ID, Name, VidInfo, Spr, Spr_GB, Spr_Alt, OPZ FROM "
                      "\":DBStruct:GS_Spravka\" WHERE ID IN (%s) "
                      "ORDER BY ID"},
    {"GS_Border.Gs", "SELECT ID_Spr, C, R, Border, Border_Prn FROM \":DBStruct:GS_Border\" "
                     "WHERE ID_Spr IN (%s) ORDER BY ID_Spr, C, R"},
    {"GS_Kletka.Gs", "SELECT ID_Spr, CLL, CLR, Nivo FROM \":DBStruct:GS_Kletka\" "
                     "WHERE ID_Spr IN (%s) "
                     "ORDER BY ID_Spr, Nivo, CLL"},
    {"GS_Poleta.Gs", "SELECT ID_Spr, Str, Vid FROM \":DBStruct:GS_Poleta\" "
                     "WHERE ID_Spr IN (%s) ORDER BY ID_Spr, rowid"},
}};

// Asked anew for each request, so a missing connection surfaces as an error at that request; the
// client stays owned by the data module.
TServerMethods1Client& TransferServer() {
    TDataSnapClient_Frm* dm = DataModule();
    if (dm == nullptr || !dm->AppServer)
        throw core::Error("Няма връзка със сървъра");
    return *dm->AppServer;
}

// The statement's "%s" becomes one bound parameter per number.
data::Bytes ReadTransferRows(std::string sql, const std::vector<int>& ids) {
    // The parameters travel as a data set with one record and a field per number. Numbers 7 and 12
    // make "IN (:n0, :n1)" and a record with 7 in n0 and 12 in n1.
    data::MemTable p;
    std::string names;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        p.AddFieldDef("n" + std::to_string(i), data::FieldType::Integer);
        names += (i == 0 ? ":n" : ", :n") + std::to_string(i);
    }
    if (const std::size_t at = sql.find("%s"); at != std::string::npos)
        sql.replace(at, 2, names);
    data::Bytes params;
    // Without numbers no data set is built and the parameter block stays empty, as for the plain
    // list of reports.
    if (!ids.empty()) {
        p.CreateDataSet();
        std::vector<data::Value> row(ids.begin(), ids.end());
        p.AppendRecord(row);
        params = data::SaveDataSetToBytes(p);
    }
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    // A call that succeeds but brings no stream is treated as a failure too, so the stream is
    // present below.
    if (!TransferServer().GetSQLResultTbP(sql, params, static_cast<std::int64_t>(params.size()),
                                          stream, size, idx, 0) ||
        !stream)
        throw core::Error("Дефинициите на справките не могат да бъдат прочетени");
    std::unique_ptr<data::MemoryStream> bytes;
    if (!data::StreamToMemory(stream, bytes, 3, size, idx))
        throw core::Error("Дефинициите на справките не пристигнаха цели");
    return bytes->TakeData();
}

// The four tables of the folder, each bounded before its rows are made.
std::array<std::unique_ptr<data::MemTable>, 4> LoadFolder(const std::string& folder) {
    std::array<std::unique_ptr<data::MemTable>, 4> tables;
    // Holds until the function returns, so the limits cover the loading of all four tables.
    data::StreamLimitScope limits({kMaxTransferFileBytes, kMaxTransferRows, 0});
    for (std::size_t i = 0; i < tables.size(); ++i) {
        const std::string path = (std::filesystem::path(folder) / kTransferTables[i].File).string();
        std::error_code ec;
        // The error-code form reports a missing file through ec, so it ends in the same message as
        // an oversized one. The size is checked before the file is read into memory.
        const auto size = std::filesystem::file_size(path, ec);
        if (ec || size > kMaxTransferFileBytes)
            throw core::Error(kOpenFilesFailed);
        const std::optional<std::string> text = core::ReadWholeFile(path);
        if (!text || text->empty())
            throw core::Error(kOpenFilesFailed);
        tables[i] = std::make_unique<data::MemTable>();
        data::LoadDataSetFromBytes(reinterpret_cast<const std::uint8_t*>(text->data()),
                                   text->size(), *tables[i]);
    }
    // The results are dropped on purpose: the lookups are there to fail now, before anything is
    // sent, if the report table lacks a column.
    for (const char* f : {"ID", "Name", "VidInfo", "Spr", "Spr_GB", "Spr_Alt", "OPZ"})
        tables[0]->FieldByName(f);
    return tables;
}

// Items 5 and 7 become "5@@7". Position ties the import's three lists together, so they must be
// built in the same order and length.
std::string JoinedAtAt(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items)
        text += (text.empty() ? "" : "@@") + item;
    return text;
}

// The decision for an incoming report whose number is stored: "ОК" gives the action chosen,
// "Изход" skips it.
std::pair<int, int> DecideIncoming(int n, const std::string& name, const std::string& storedName,
                                   const std::vector<IncomingReportName>& incoming) {
    auto dialog = ui::MakeForm<TFGS_Import>();
    dialog->Label1.SetCaption("Съществува справка №" + std::to_string(n) + " - " + storedName);
    dialog->Label2.SetCaption("Нова справка №" + std::to_string(n) + " - " + name);
    dialog->Edit1.SetText(std::to_string(n));
    dialog->Table1 = incoming;
    // Lets the dialog look up the stored name of any number; an empty optional means the number is
    // not stored.
    dialog->StoredName = [](int id) -> std::optional<std::string> {
        if (const auto h = FindReportHeader(id))
            return h->Name;
        return std::nullopt;
    };
    // Leaving the dialog any other way gives action 0 with the report's own number; the report
    // keeps its place in the lists.
    if (dialog->ShowModal() != ui::mrOk)
        return {0, n};
    const int action = dialog->RadioGroup1.ItemIndex();
    // Only action 2 takes the number from the edit field; any other choice keeps n.
    return {action, action == 2 ? *ParseReportNumber(dialog->Edit1.Text()) : n};
}

void SendImportTable(const std::string& noSpr, const std::string& no, const std::string& vid,
                     int table, const data::MemTable& rows) {
    data::Bytes bytes = data::SaveDataSetToBytes(rows);
    // Taken before the bytes are moved into the stream, after which the vector no longer holds
    // them.
    const auto size = static_cast<std::int64_t>(bytes.size());
    std::unique_ptr<data::Stream> stream = std::make_unique<data::MemoryStream>(std::move(bytes));
    // A refusal is thrown, so the tables after this one are not sent.
    if (!TransferServer().Import_GS_Spravka(noSpr, no, vid, table, stream, size))
        throw core::Error("сървърът отказа таблица " + std::to_string(table));
}

void ShowTransferMessage(const std::string& text, ui::MsgDlgType type) {
    ui::ShowMessageDialog(text, type, "PELVA '98", {ui::mbOK});
}

} // namespace

std::string TransferStartFolder() {
    // An unset or empty HOME falls back to the root folder.
    const char* home = std::getenv("HOME");
    return home != nullptr && *home != '\0' ? home : "/";
}

std::vector<StoredReportEntry> ListStoredReports() {
    // The statement has no "%s", so the empty list leaves it as it is and binds nothing.
    const data::Bytes bytes =
        ReadTransferRows("SELECT ID, Name FROM \":DBStruct:GS_Spravka\" ORDER BY ID", {});
    data::MemTable t;
    data::LoadDataSetFromBytes(bytes, t);
    std::vector<StoredReportEntry> list;
    for (t.First(); !t.Eof(); t.Next())
        list.push_back({t.FieldByName("ID").AsInteger(), t.FieldByName("Name").AsString()});
    return list;
}

void ExportReports(const std::vector<int>& ids, const std::string& folder) {
    // An empty choice is refused here, as it would leave "IN ()" in the statements.
    if (ids.empty() || ids.size() > kMaxExportedReports)
        throw core::Error("Изберете от 1 до " + std::to_string(kMaxExportedReports) + " справки!");
    for (const TransferTable& t : kTransferTables) {
        // Read and written table by table, so only one table's bytes are held at a time.
        const data::Bytes bytes = ReadTransferRows(t.Statement, ids);
        core::WriteFileAtomically(
            (std::filesystem::path(folder) / t.File).string(),
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
}

void ImportDesignerReports() {
    const std::string folder = ui::SelectDirectoryDialog(TransferStartFolder());
    // An empty folder name means nothing was chosen, and the import ends without a message.
    if (folder.empty())
        return;
    std::array<std::unique_ptr<data::MemTable>, 4> tables;
    std::vector<IncomingReportName> incoming;
    // This first stage only reads. Whatever goes wrong in it gives the same message, and nothing
    // has been sent to the server yet.
    try {
        tables = LoadFolder(folder);
        data::MemTable& reports = *tables[0];
        for (reports.First(); !reports.Eof(); reports.Next()) {
            const std::optional<int> n = ParseReportNumber(reports.FieldByName("ID").AsString());
            // One unusable number refuses the whole folder, not just that report.
            if (!n)
                throw core::Error(kOpenFilesFailed);
            incoming.push_back({*n, reports.FieldByName("Name").AsString()});
        }
    } catch (const std::exception&) {
        return ShowTransferMessage(kOpenFilesFailed, ui::mtError);
    }
    try {
        std::vector<std::string> ids, targets, actions;
        for (const IncomingReportName& r : incoming) {
            // A number not stored yet goes in under itself with action 2, without a question.
            int action = 2, target = r.ID;
            if (const std::optional<ReportHeader> stored = FindReportHeader(r.ID))
                std::tie(action, target) = DecideIncoming(r.ID, r.Name, stored->Name, incoming);
            // One entry per incoming report, skipped ones included. If 5 is stored and skipped
            // while 7 is new, the lists are "5@@7", "5@@7" and "0@@2"; giving 5 the new number 9
            // makes them "5@@7", "9@@7" and "2@@2".
            ids.push_back(std::to_string(r.ID));
            targets.push_back(std::to_string(target));
            actions.push_back(std::to_string(action));
        }
        // A folder with no reports counts as success, and no table is sent.
        if (incoming.empty())
            return ShowTransferMessage("Импорта приключи успешно!", ui::mtInformation);
        const std::string noSpr = JoinedAtAt(ids), no = JoinedAtAt(targets),
                          vid = JoinedAtAt(actions);
        // Server tables count from 1 and the array from 0. Each table is sent whole with the same
        // three lists, which carry the decisions.
        for (int table = 1; table <= 4; ++table)
            SendImportTable(noSpr, no, vid, table, *tables[table - 1]);
    } catch (const std::exception& e) {
        return ShowTransferMessage(
            std::string("Импортът на справките не беше успешен: ") + e.what(), ui::mtError);
    }
    ShowTransferMessage("Импорта приключи успешно!", ui::mtInformation);
}

} // namespace designer
