// The journal's package: the documents the server exported (and marked) written into the
// folder's three tables by column name; the documents it left out named.
#include "exchange/journal/JournalPackageExport.h"

#include <memory>
#include <vector>

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "exchange/mail/DataMails.h"
#include "exchange/package/PackageExport.h"
#include "exchange/package/PackageTables.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace exchange {

namespace {

// Exports the journal in a fixed order: folder, local group, server call, package tables, then
// archive and mail if chosen. The server gets just the key columns and gives back heads, rows and
// postings, which ServerPackage owns until they are written. Heads with a filled Lack field are
// reported and dropped, and the number of those kept is the result. A false return from a helper
// means the step has ended the export, and the caller then returns -1.
constexpr const char* kPackageCaption = "PELVA '98";

void PackageMessage(const std::string& text, ui::MsgDlgType type = ui::mtWarning) {
    ui::ShowMessageDialog(text, type, kPackageCaption, {ui::mbOK});
}

// The journal's keys and arrays, the only values the server takes from it.
data::Bytes JournalKeys(data::DataSet& journal) {
    // A small table of six columns is built instead of sending the whole journal; its field order
    // must match the values in AppendRecord below.
    data::MemTable keys;
    for (const char* name : {"Godina", "Mesec", "Ned", "Sar1", "Sar2"})
        keys.AddFieldDef(name, data::FieldType::LargeInt);
    keys.AddFieldDef("Mas", data::FieldType::String, 1);
    keys.CreateDataSet();
    for (journal.First(); !journal.Eof(); journal.Next())
        keys.AppendRecord(
            {journal.FieldByName("Godina").AsLargeInt(), journal.FieldByName("Mesec").AsLargeInt(),
             journal.FieldByName("Ned").AsLargeInt(), journal.FieldByName("Sar1").AsLargeInt(),
             journal.FieldByName("Sar2").AsLargeInt(), journal.FieldByName("Mas").AsString()});
    // The journal is the window's own table, so its cursor is put back on a row after the walk to
    // Eof.
    journal.First();
    return data::SaveDataSetToBytes(keys);
}

struct ServerPackage {
    std::unique_ptr<data::MemTable> Heads, Rows, Postings;
};

// ExportDocs; false with the message shown when the server refused or sent nothing loadable.
bool ExportThroughServer(data::DataSet& journal, ServerPackage& out) {
    // vd goes in holding the keys and is read after the call as the heads, so the same stream
    // variable serves both directions.
    std::unique_ptr<data::Stream> vd = std::make_unique<data::MemoryStream>(JournalKeys(journal));
    std::unique_ptr<data::Stream> vr, vs;
    std::int64_t vrSize = 0, vsSize = 0, vrIdx = 0, vsIdx = 0;
    try {
        // The order matters: the call fills the streams and sizes that the loads after it use, and
        // vd is tested before its Size is read. Heads load with the stream's own size from index
        // 0, rows and postings with the sizes and indexes the server returned.
        if (!common::ConnectedServer().ExportDocs(vd, vr, vs, vrSize, vsSize, vrIdx, vsIdx) ||
            !vd || !data::StreamToClientDataSet(vd, out.Heads, vd->Size(), 0, true) ||
            !data::StreamToClientDataSet(vr, out.Rows, vrSize, vrIdx, true) ||
            !data::StreamToClientDataSet(vs, out.Postings, vsSize, vsIdx, true)) {
            PackageMessage("Грешка при експортиране на данните!", ui::mtError);
            return false;
        }
    } catch (const std::exception& e) {
        PackageMessage(e.what(), ui::mtError);
        return false;
    }
    return true;
}

// The heads the server exported; each one it left out is named.
std::unique_ptr<data::MemTable> ExportedHeads(data::MemTable& heads) {
    auto out = std::make_unique<data::MemTable>();
    out->CopyStructure(heads);
    out->CreateDataSet();
    for (heads.First(); !heads.Eof(); heads.Next()) {
        // A Lack of blanks counts as empty after trimming, so that head is kept.
        const std::string lack = core::Trim(heads.FieldByName("Lack").AsString());
        if (lack.empty()) {
            std::vector<data::Value> row;
            // Values are copied by position, which works because CopyStructure gave the new table
            // the same fields.
            for (int i = 0; i < heads.FieldCount(); ++i)
                row.push_back(heads.Fields(i).AsValue());
            out->AppendRecord(row);
            continue;
        }
        PackageMessage("Няма  данни(" + lack + ") за документ " +
                       heads.FieldByName("NED").AsString() + " Арх.№" +
                       heads.FieldByName("SAR1").AsString() + "-" +
                       heads.FieldByName("SAR2").AsString());
    }
    out->First();
    return out;
}

void SendJournalArchive(const std::string& folder, const std::string& name,
                        const std::string& mail) {
    // With "A; B; C" To becomes "A" and Cc "B; C". Without a semicolon find gives npos, so substr
    // takes the whole text for To and Cc stays empty.
    const auto semicolon = mail.find(';');
    const std::string to = core::Trim(mail.substr(0, semicolon));
    const std::string cc =
        semicolon == std::string::npos ? std::string() : core::Trim(mail.substr(semicolon + 1));
    const std::string from = common::GetNastr(500, 500, 500, 2);
    bool sent = false;
    try {
        sent = SendMailWithAttachments(
            from, from, name, to, nullptr, {core::IncludeTrailingPathDelimiter(folder) + name}, cc,
            "", "Системата е в процес на изпращане на данните!\r\nНе прекъсвайте Pelva!!!");
    } catch (const std::exception&) {
        // The exception's text is dropped; a throw and a false result end in the same failure
        // message.
        sent = false;
    }
    PackageMessage(sent ? "Експортът е изпратен успешно!" : "Грешка при изпращане!");
}

} // namespace

int ExportJournalPackage(data::DataSet& journal, const JournalExportChoice& choice) {
    const std::string folder =
        core::Trim(ui::SelectDirectoryDialog(common::ReadRegSetting("ExportPath")));
    // A cancelled dialog and a blank path both stop here, before the server is called.
    if (folder.empty())
        return -1;
    bool grouped = false;
    std::int64_t group = 0;
    ServerPackage docs;
    // ExportLocalGroup comes first, so its refusal ends the export before the server is asked to
    // export and mark documents.
    if (!ExportLocalGroup(grouped, group) || !ExportThroughServer(journal, docs))
        return -1;
    const auto heads = ExportedHeads(*docs.Heads);
    try {
        // The tables must exist before rows are appended, and the two group steps work on the rows
        // already written.
        CreatePackageTables(folder, "Struct_VR", grouped);
        AppendPackageRows(folder, kPackageHeads, *heads);
        AppendPackageRows(folder, kPackageRows, *docs.Rows);
        AppendPackageRows(folder, kPackagePostings, *docs.Postings);
        ZeroPackageGroupAmounts(folder);
        if (grouped)
            SetPackageLocalGroup(folder, group);
    } catch (const std::exception& e) {
        PackageMessage(std::string("Грешка при експортиране на данните!\r\n") + e.what(),
                       ui::mtError);
        return -1;
    }
    // Remembered only once the tables are written; the next folder dialog starts from it.
    common::WriteRegSetting("ExportPath", folder);
    // With 10 heads returned and 2 of them lacking data, this is 8.
    const int count = heads->RecordCount();
    // Without Pack the choices Send and Catalogues have no effect.
    if (!choice.Pack) {
        PackageMessage("Експортирането приключи успешно!\r\nЕкспортирани са " +
                       std::to_string(count) + " бр. док.");
        return count;
    }
    std::vector<std::string> catalogues;
    if (choice.Catalogues)
        catalogues = ExportPackageCatalogues(folder);
    const std::string name = PackPackageArchive(folder, catalogues);
    // An empty name means there is no archive to send; the count is returned either way.
    if (!name.empty() && choice.Send)
        SendJournalArchive(folder, name, choice.Mail);
    return count;
}

} // namespace exchange
