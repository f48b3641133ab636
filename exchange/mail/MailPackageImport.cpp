// The e-mail import of daily-data packages.
#include "exchange/mail/MailPackageImport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "common/ClientSession.h"
#include "common/SettingChecks.h"
#include "common/Settings.h"
#include "exchange/CatalogueExport.h"
#include "exchange/mail/DataMails.h"
#include "exchange/package/PackageArchive.h"
#include "exchange/package/PackageImport.h"
#include "exchange/package/PackageTables.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"
#include "vat/MailPackages.h"

namespace exchange {

namespace {

namespace fs = std::filesystem;

// Runs one import from mailbox to database: pick the mails, empty the work folder, fetch the
// attachments, then take the zip archives one by one. ImportEmailDataPackages drives the run, and
// ImportArchive carries each archive through UnpackTested, the document import and the catalogue
// import. The work folder links the two halves, since whatever ZipArchives finds there is taken as
// just received; it must therefore be emptied before the fetch. A failing archive is reported and
// the loop goes on with the next. Batch mode skips the picking of mails and writes some outcomes
// to the log.
constexpr const char* kMailImportCaption = "PELVA '98";

void MailImportMessage(const std::string& text, ui::MsgDlgType type = ui::mtWarning) {
    ui::ShowMessageDialog(text, type, kMailImportCaption, {ui::mbOK});
}

// The folder emptied but for the quarantine of damaged archives.
void EmptyWorkFolder(const fs::path& folder) {
    // Errors are collected in ec instead of thrown, and the first one ends the walk quietly. The
    // folder is created first so that there is something to walk and to receive into.
    std::error_code ec;
    fs::create_directories(folder, ec);
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().filename() != "Damaged")
            fs::remove_all(it->path(), ec);
}

// The allowed senders: 1/805/848/523 by ",", else the export recipients of 507.
std::vector<std::string> AllowedSenders() {
    std::string list = core::Trim(common::GetNastr(1, 805, 848, 523));
    if (list.empty())
        list = common::GetNastr(1, 805, 848, 507);
    std::replace(list.begin(), list.end(), ';', ',');
    std::vector<std::string> out;
    for (const std::string& part : core::Split(list, ','))
        if (const std::string a = core::Trim(part); !a.empty())
            out.push_back(a);
    return out;
}

std::vector<fs::path> ZipArchives(const fs::path& folder) {
    std::vector<fs::path> out;
    std::error_code ec;
    // Looks at the top level only, so archives inside "Damaged" are not found again. ".ZIP" counts
    // as ".zip".
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec) && core::SameText(it->path().extension().string(), ".zip"))
            out.push_back(it->path());
    // A directory walk has no defined order; sorting makes the archives import in the order of
    // their names.
    std::sort(out.begin(), out.end());
    return out;
}

void AppendLog(const std::string& logPath, const std::string& line) {
    if (logPath.empty())
        return;
    // Binary mode keeps the CR LF as written, and append mode keeps the lines of earlier runs.
    std::ofstream out(logPath, std::ios::app | std::ios::binary);
    out << line << "\r\n"; // a log that cannot be written is passed over
}

// Unpacks and tests the archive into its own subfolder; false when it is damaged (then moved
// aside once, never taken again).
bool UnpackTested(const fs::path& archive, const fs::path& sub, bool test, bool trace,
                  std::vector<std::string>& files) {
    try {
        std::error_code made;
        fs::create_directories(sub, made);
        // The returned file names go back to the caller, which later picks the catalogues from
        // them.
        files = UnpackPackage(archive.string(), sub.string());
        if (trace)
            MailImportMessage("Декомпресиран е файл: " + archive.filename().string());
        // An exception from one of these column checks is handled like a failed unpacking: the
        // archive is treated as damaged.
        if (test) {
            CheckPackageColumns(sub.string(), kPackageHeads,
                                {"Godina", "Mesec", "NED", "SAR1", "SAR2"});
            CheckPackageColumns(sub.string(), kPackageRows, {"SAR1", "SARN"});
            CheckPackageColumns(sub.string(), kPackagePostings, {"SAR1", "DtSm", "KtSm"});
        }
        return true;
    } catch (const std::exception& e) {
        if (trace)
            MailImportMessage(std::string("Липсващ или повреден файл: ") + e.what());
    }
    MailImportMessage("Грешка при опит за възстановяване на данните", ui::mtError);
    std::error_code ec;
    const fs::path damaged = archive.parent_path() / "Damaged";
    fs::create_directories(damaged, ec);
    // The archive must leave the work folder. If it cannot be moved it is removed, and its
    // half-filled subfolder goes in either case.
    fs::rename(archive, damaged / archive.filename(), ec);
    if (ec)
        fs::remove(archive, ec);
    fs::remove_all(sub, ec);
    return false;
}

// The package's files other than its tables: the catalogues it carries.
std::vector<std::string> CatalogueFilesOf(const std::vector<std::string>& files) {
    const std::vector<std::string> tables = PackageTableFileNames();
    std::vector<std::string> out;
    // Names are compared without regard to case, so a table file in other letters is not mistaken
    // for a catalogue.
    for (const std::string& f : files)
        if (std::none_of(tables.begin(), tables.end(),
                         [&](const std::string& t) { return core::SameText(f, t); }))
            out.push_back(f);
    return out;
}

// One archive: unpacked, imported and removed; an error is shown with what was being done.
bool ImportArchive(const fs::path& archive, bool batch, bool test, bool trace) {
    const std::string name = archive.filename().string();
    // Only the last extension is cut: "ABC_1_01.02.2019.zip" is unpacked into "ABC_1_01.02.2019".
    const fs::path sub = archive.parent_path() / archive.stem();
    // The text is changed before each step, so the handler below can say which step threw.
    std::string context =
        "Грешка при декомпресиране на " + name + "\r\nДАННИТЕ ОТ ТОЗИ ФАЙЛ НЕ СА ИМПОРТИРАНИ !!!";
    std::error_code ec;
    try {
        std::vector<std::string> files;
        // UnpackTested has already told the user and cleared the subfolder, so nothing is left to
        // do here.
        if (!UnpackTested(archive, sub, test, trace, files))
            return false;
        if (trace)
            MailImportMessage("Започва импортирането на документите от файл: " + name);
        context = "Грешка при импортиране на документи от " + name;
        // The result is held back, not returned at once, because the catalogues are imported and
        // the archive removed whatever it is.
        const bool imported = ImportDailyDataPackage(sub.string(), true, false, batch);
        context = "Грешка при импортиране на картотеките от " + name;
        ImportPackageCatalogues(sub.string(), CatalogueFilesOf(files), !batch);
        context = "Грешка изтриване на " + name;
        if (trace)
            MailImportMessage("Ще бъде изтрит файл: " + archive.string());
        fs::remove_all(sub, ec);
        fs::remove(archive, ec);
        return imported;
    } catch (const std::exception& e) {
        MailImportMessage(context + "\r\n" + e.what(), ui::mtError);
    }
    fs::remove_all(sub, ec);
    return false;
}

} // namespace

std::string MailImportFolder() {
    return core::IncludeTrailingPathDelimiter(core::DataDir()) + "EmailImport";
}

bool ImportEmailDataPackages(const std::string& LogPath, bool Batch) {
    std::set<int> selection;
    if (!Batch) {
        // The user's choice fills the selection. In batch mode it stays empty, which puts no limit
        // on the messages.
        vat::CheckPendingImports(1, selection);
        if (selection.empty())
            return false;
    }
    const fs::path folder = MailImportFolder();
    EmptyWorkFolder(folder);
    // An empty filter changes how messages are fetched: the selection alone then limits them, and
    // each gets up to five attempts.
    const std::string filter = common::IsNastrLocalTrue(1, 805, 848, 511)
                                   ? core::Trim(common::GetNastr(1, 805, 848, 510))
                                   : "";
    const bool trace = common::IsNastrLocalTrue(1, 805, 848, 513);
    // The last value makes the user's selection hold even when a subject filter is set; without it
    // the filter alone would choose.
    MailSenders senders{AllowedSenders(), {}, true};
    if (!ReceiveDataMailsFrom(
            selection, ";",
            "Системата е в процес на изтегляне на данните!\r\nНе прекъсвайте Pelva!!!", filter,
            folder.string(), !common::CurrentSession().KeepMailsOnServer, true, &senders)) {
        MailImportMessage("Грешка при свързване!", ui::mtError);
        return false;
    }
    // These messages were left on the server. The fetch itself succeeded, so the run goes on with
    // whatever the allowed senders sent.
    if (!senders.Unknown.empty()) {
        std::string list;
        for (const std::string& line : senders.Unknown)
            list += "\r\n" + line;
        if (Batch)
            AppendLog(LogPath, "Unknown sender:" + list);
        MailImportMessage("Писма, които не са изтеглени:" + list);
    }
    if (trace)
        MailImportMessage("Данните са изтеглени в директория: " + folder.string());
    const bool test = common::IsNastrLocalTrue(1, 805, 848, 518);
    const std::vector<fs::path> archives = ZipArchives(folder);
    if (archives.empty()) {
        if (Batch)
            AppendLog(LogPath, "No Data For Import (Empty)");
        else
            MailImportMessage("Няма данни за импорт");
        return false;
    }
    const int count = static_cast<int>(archives.size());
    // One step more than there are archives, the first being done at once. With 3 archives the bar
    // has 4 steps: it starts at 1 and reaches 2, 3 and 4 after each archive.
    ui::ShowProgress("Декомпресиране на данните!", count + 1);
    ui::StepProgress(count + 1, 1);
    bool any = false;
    for (int i = 0; i < count; ++i) {
        // ImportArchive must stand to the left of "||". The other way round, the first success
        // would keep all later archives from being imported.
        any = ImportArchive(archives[static_cast<std::size_t>(i)], Batch, test, trace) || any;
        ui::StepProgress(count + 1, i + 2);
    }
    ui::CloseProgress();
    if (!Batch)
        MailImportMessage("Импортирането приключи успешно!");
    return any;
}

} // namespace exchange
