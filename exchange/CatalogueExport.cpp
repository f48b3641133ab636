// The catalogue export through the server and the server's catalogue import.
#include "exchange/CatalogueExport.h"

#include <filesystem>

#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "exchange/CatalogueXml.h"
#include "exchange/TableFiles.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/DataStream.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/StringList.h"
#include "platform/ui/TProgressForm.h"
#include "server/TServerMethods1Client.h"

namespace exchange {

using namespace common;

namespace {

// The session timer and the result window belong to the application and are reached only through
// these hooks. They stay empty until SetCatalogueExportHooks is called, so each one is tested
// before use.
CatalogueExportHooks g_hooks;

constexpr const char* kCaption = "PELVA '98";
// Name under which the last export folder is remembered; it is read to start the folder dialog and
// written once the folder exists.
constexpr const char* kRegValue = "ExportKarts";

// The export list from the server. Null when it cannot be read.
std::unique_ptr<data::DataSet> ReadExportList() {
    // A false answer and an exception both end as null, and ExportCataloguesXml then returns
    // without a message.
    try {
        std::unique_ptr<data::MemTable> rows;
        if (!ServerSqlTable("Select * from \":DbSys:ExportKarts\"", {}, 0, rows))
            return nullptr;
        return rows;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The rows of the catalogue from the server, all or those that meet the list's filter. The
// filter is applied to the rows read, as the record sets compare their values: it never becomes
// SQL text.
std::unique_ptr<data::MemTable> ServerCatalogue(const std::string& table,
                                                const std::string& filter) {
    // The table name is spliced into the SQL text below, so it has to pass this check before the
    // query is built.
    data::CheckIdentifier(table);
    std::unique_ptr<data::MemTable> rows;
    // Unlike the export list, a catalogue that cannot be read raises an error, so a failed read
    // cannot pass for an empty catalogue.
    if (!ServerSqlTable("Select * From \":DbKart:" + table + "\"", {}, 0, rows))
        throw core::Error("Сървърът не върна картотеката " + table);
    if (!filter.empty()) {
        rows->SetFiltered(true);
        rows->SetFilter(filter);
    }
    return rows;
}

// The XML file holds the whole catalogue: the list's filter and key fields are used only for table
// files.
void ExportXml(const std::string& table, const std::string& dir) {
    const std::string file = core::IncludeTrailingPathDelimiter(dir) + table + ".xml";
    auto rows = ServerCatalogue(table, "");
    WriteCatalogueXml(*rows, table, file);
}

// The key description of a server catalogue: "PK@" + the key fields with ";" + "@PU".
std::string KeySpec(const std::string& flds) {
    // For example " A,B " becomes "PK@A;B@PU". A blank list gives an empty text, not "PK@@PU", so
    // the file is written without a key description.
    const std::string keys = core::Trim(flds);
    if (keys.empty())
        return {};
    return "PK@" + core::StringReplace(keys, ",", ";") + "@PU";
}

// The table file of one catalogue; true when it was exported.
bool ExportTableFile(const std::string& table, const std::string& filter, const std::string& flds,
                     const std::string& dir) {
    const std::string fileName = table + ".DB";
    const std::string target = core::IncludeTrailingPathDelimiter(dir) + fileName;
    if (core::FileExists(target))
        DeleteBdeTable(dir, fileName);
    auto rows = ServerCatalogue(table, filter);
    WriteTableFile(target, *rows, KeySpec(flds));
    // A failure leaves by exception, so false is not returned; the caller counts on true and
    // catches the rest.
    return true;
}

} // namespace

// Replaces the whole set, so a hook left empty in the new set is switched off even if it was set
// before.
void SetCatalogueExportHooks(CatalogueExportHooks hooks) {
    g_hooks = std::move(hooks);
}

const CatalogueExportHooks& GetCatalogueExportHooks() {
    return g_hooks;
}

std::string DefaultExportFolder() {
    return core::DataDir() + "/export";
}

} // namespace exchange

namespace exchange {

namespace {

// Closes the progress window however the export ends.
struct ProgressGuard {
    ~ProgressGuard() { ui::CloseProgress(); }
};

// A missing field and a null both read as false, so a list row without "exp" is not exported.
bool FieldFlag(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f && !f->IsNull() && f->AsBoolean();
}

// A missing field gives an empty text, which further on means no filter for "Filt" and no key for
// "Flds".
std::string FieldText(data::DataSet& ds, const char* name) {
    const data::Field* f = ds.FindField(name);
    return f ? f->AsString() : std::string();
}

} // namespace

// An empty Folder means a user is present: the folder is asked for and a summary closes the run.
// With a folder given, both are left out. List, when not null, collects one file pattern for each
// catalogue marked for export.
void ExportCataloguesXml(const std::string& Folder, ui::StringList* List,
                         const std::string& Prefix) {
    std::unique_ptr<data::DataSet> list = ReadExportList();
    if (!list)
        return;
    const int total = list->RecordCount();
    if (total == 0) {
        ui::ShowMessageDialog("Не сте посочили картотеки за експортиране?", ui::mtWarning, kCaption,
                              {ui::mbOK});
        return;
    }
    std::string dir = Folder;
    if (Folder.empty()) {
        dir = ui::SelectDirectoryDialog(ReadRegSetting(kRegValue));
    }
    // Placed before the window opens, so that an error in creating the folder or during the export
    // still closes it.
    ProgressGuard progress;
    ui::ShowProgress("Експортиране на картотеки", total);
    if (dir.empty())
        dir = DefaultExportFolder();
    if (!core::DirectoryExists(dir) && !core::ForceDirectories(dir))
        throw core::Error("Папката " + dir + " не може да бъде създадена");
    // A folder passed by the caller is remembered too and will be the starting point of the next
    // folder dialog.
    WriteRegSetting(kRegValue, dir);
    // Read once before the loop, so a single run writes one format for all catalogues.
    const bool xml = ReadBoolSetting(1, 805, 848, 521);
    int count = 0;
    for (list->First(); !list->Eof(); list->Next()) {
        if (FieldFlag(*list, "exp")) {
            const std::string table = core::Trim(FieldText(*list, "Table"));
            // The ".*" covers both formats, as the same table gives either an .xml or a .DB file.
            if (List)
                List->Add(Prefix + "/" + table + ".*");
            const std::string fileName = table + ".DB";
            // An error in the XML branch ends the whole export, while an error in a table file is
            // shown and the loop goes on with the next catalogue.
            if (xml) {
                ExportXml(table, dir);
                ++count;
            } else {
                try {
                    if (ExportTableFile(table, core::Trim(FieldText(*list, "Filt")),
                                        FieldText(*list, "Flds"), dir))
                        ++count;
                } catch (const std::exception& e) {
                    ui::ShowMessageDialog("Грешка при експортирането на " + fileName + "\r\n" +
                                              e.what(),
                                          ui::mtError, kCaption, {ui::mbOK});
                }
            }
        }
        // Unmarked rows move the bar as well, because total counts every row of the list. With 10
        // rows, 4 marked and 1 failed table file, the summary reports 3 of 10.
        ui::StepProgress(total, 1);
    }
    if (Folder.empty())
        ui::ShowMessageDialog("Експортирането завърши!\r\nЕкспортирани картотеки " +
                                  std::to_string(count) + " oт " + std::to_string(total),
                              ui::mtInformation, kCaption, {ui::mbOK});
}

void ImportCataloguesOnServer(bool ShowResult) {
    // Stops the session timer for the length of the import and restarts it on every way out,
    // exceptions included. The clock is reset before the timer starts again, so the time spent
    // importing is not counted as idle.
    struct TimerGuard {
        TimerGuard() {
            if (g_hooks.SessionTimer)
                g_hooks.SessionTimer(false);
        }
        ~TimerGuard() {
            if (g_hooks.ResetSessionClock)
                g_hooks.ResetSessionClock();
            if (g_hooks.SessionTimer)
                g_hooks.SessionTimer(true);
        }
    } timer;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    ConnectedServer().ImportKarts("", stream, size);
    if (!stream || size <= 0) {
        ui::ShowPlainMessage("Няма картотеки за импортиране: сървърът не намери файлове за внос.");
        return;
    }
    std::unique_ptr<data::MemTable> rows;
    bool loaded = false;
    try {
        // Success needs a table as well as a true answer, since rows is dereferenced below.
        loaded = data::StreamToClientDataSet(stream, rows, size, 0, true) && rows;
    } catch (const std::exception&) {
        loaded = false;
    }
    if (!loaded) {
        ui::ShowPlainMessage("Възникна грешка при изтегляне на данните от TStream!");
        return;
    }
    // Only the result list is suppressed: the two messages above appear even when ShowResult is
    // false.
    if (!ShowResult)
        return;
    // Reached after the server has answered, so this error concerns showing the result and does
    // not undo the import.
    if (!g_hooks.ShowResultList)
        throw core::Error("Списъкът с резултата от импортирането не е наличен");
    ResultListLayout layout;
    layout.Columns = {
        {"№", 35}, {"Картотека", 80}, {"Импортирани", 80}, {"Отхвърлени", 80}, {"Съобщение", 80}};
    layout.CenterTitles = true;
    layout.Width = 400;
    layout.HiddenButtons = {"KartBitBtn", "AllBitBtn", "SearchBitBtn", "IdiNaBitBtn"};
    rows->First();
    g_hooks.ShowResultList(*rows, layout);
}

// Packs the catalogue files into one table of name and contents, sends it to the server as bytes
// and then starts the import there. Files with other extensions and files that cannot be read are
// skipped without a message.
bool ImportPackageCatalogues(const std::string& Folder, const std::vector<std::string>& Files,
                             bool ShowResult) {
    namespace fs = std::filesystem;
    data::MemTable put;
    put.AddFieldDef("Name", data::FieldType::String, 80);
    put.AddFieldDef("Data", data::FieldType::Blob);
    put.CreateDataSet();
    for (const std::string& name : Files) {
        const std::string ext = fs::path(name).extension().string();
        if (!core::SameText(ext, ".xml") && !core::SameText(ext, ".db") &&
            !core::SameText(ext, ".csv"))
            continue;
        const auto text = core::ReadWholeFile(core::IncludeTrailingPathDelimiter(Folder) + name);
        if (!text)
            continue;
        put.AppendRecord({name, data::Value(data::Bytes(text->begin(), text->end()))});
    }
    // A package without catalogue files counts as success, and the server is not called at all.
    if (put.RecordCount() == 0)
        return true;
    const data::Bytes bytes = data::SaveDataSetToBytes(put);
    std::string msg;
    if (!ConnectedServer().PutImportCatalogues(bytes, static_cast<std::int64_t>(bytes.size()),
                                               msg)) {
        ui::ShowMessageDialog("Картотеките не са импортирани:\r\n" + msg, ui::mtError, kCaption,
                              {ui::mbOK});
        return false;
    }
    ImportCataloguesOnServer(ShowResult);
    // True means that the files were handed over; a problem reported by the import itself does not
    // change this result.
    return true;
}

} // namespace exchange
