// The daily export: the day's copies into the package's tables, the archive and its mail.
#include "exchange/package/PackageExport.h"

#include <filesystem>

#include "common/ClientSession.h"
#include "common/KeyedWrites.h"
#include "common/ServerAccess.h"
#include "common/SettingChecks.h"
#include "common/Settings.h"
#include "exchange/CatalogueExport.h"
#include "exchange/mail/DataMails.h"
#include "exchange/package/PackageArchive.h"
#include "exchange/package/PackageGates.h"
#include "exchange/package/PackageImport.h"
#include "exchange/package/PackageTables.h"
#include "ledger/posting/DayState.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/ui/FolderDialog.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/StringList.h"
#include "platform/ui/TProgressForm.h"

namespace exchange {

namespace {

// Builds the daily package from the server's copies of the day, packs it and mails it.
// ExportDailyData drives the steps: gates, folder, tables, optional catalogues, optional archive
// and mail, and last the day state. The steps hand each other little more than the folder path and
// rely on the files the previous step left there, so the tables must be filled before they are
// adjusted and adjusted before they are packed. A failed mail keeps a copy of the archive for
// later and does not make the export itself fail.
constexpr const char* kExportCaption = "PELVA '98";
constexpr const char* kExportPath = "ExportPath";

// The rows of a day's copy; none when the day has not been processed yet.
std::unique_ptr<data::MemTable> DayCopy(const std::string& table) {
    std::unique_ptr<data::MemTable> rows;
    // A failed call and a copy that does not exist are treated alike: the caller gets a table that
    // was never opened, which CopyDayTable recognises by Active().
    if (!common::ServerSqlTable("SELECT * FROM DbSysD." + table, {}, 1, rows) || !rows)
        return std::make_unique<data::MemTable>();
    return rows;
}

void CopyDayTable(const std::string& folder, const std::string& copy, const char* table) {
    auto rows = DayCopy(copy);
    if (rows->Active())
        AppendPackageRows(folder, table, *rows);
}

} // namespace

// Setting 103 is tested first and wins when both are on; with neither on the file is not even
// opened. With 103 on, a posting with DtSm 701 and KtSm 301 gets zero amounts, and so does 301
// against 302, because the debit may match either pattern while the credit must match the second.
// With 104 on, 7011 against 3031 is zeroed and 702 against 303 is left as it is.
void ZeroPackageGroupAmounts(const std::string& folder) {
    const char* p1 = nullptr;
    const char* p2 = nullptr;
    if (common::IsNastrLocalTrue(5, 50, 555, 103)) {
        p1 = "7%";
        p2 = "3%";
    } else if (common::IsNastrLocalTrue(5, 50, 555, 104)) {
        p1 = "701%";
        p2 = "303%";
    }
    if (!p1)
        return;
    data::DatabaseOptions o;
    o.Wal = false;
    // The tables must already be in the folder: with Create off a missing file is an error, not a
    // new empty database.
    o.Create = false;
    data::Database db(PackageTableFile(folder, kPackagePostings), o);
    // The package's own file, not a firm's table.
    db.Execute("UPDATE " + std::string(kPackagePostings) +
                   " SET SumDt = 0, SumKt = 0 WHERE (DtSm LIKE ? OR DtSm LIKE ?) AND KtSm LIKE ?",
               {std::string(p1), std::string(p2), std::string(p2)});
}

void SetPackageLocalGroup(const std::string& folder, std::int64_t group) {
    data::DatabaseOptions o;
    o.Wal = false;
    o.Create = false;
    data::Database db(PackageTableFile(folder, kPackageHeads), o);
    // There is no WHERE, so every head present at this moment gets the number; heads appended
    // later would not have it.
    db.Execute("UPDATE " + std::string(kPackageHeads) + " SET LocalGroupKey = ?", {group});
}

namespace {

// The catalogue files of the folder whose names (without extension) are in the list.
std::vector<std::string> CatalogueFiles(const std::string& folder,
                                        const std::vector<std::string>& tables) {
    namespace fs = std::filesystem;
    std::vector<std::string> files;
    // Errors go into ec instead of being thrown, so a folder that cannot be read gives an empty or
    // shorter list.
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const std::string stem = it->path().stem().string();
        for (const auto& t : tables)
            if (core::SameText(stem, t) && it->is_regular_file(ec))
                files.push_back(name);
    }
    // Directory order is unspecified; sorting gives the same files the same order in each archive.
    std::sort(files.begin(), files.end());
    return files;
}

void KeepUnsent(const std::string& archive) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(UnsentPackageFolder(), ec);
    const fs::path target = fs::path(UnsentPackageFolder()) / fs::path(archive).filename();
    // Copied, not moved, so the archive also stays in the export folder; one of the same name
    // already waiting is replaced. This call overwrites ec, so the message depends on the copy
    // alone, and a folder that could not be created shows up here as a failed copy.
    fs::copy_file(archive, target, fs::copy_options::overwrite_existing, ec);
    ui::ShowMessageDialog(ec ? "Грешка при изпращане!"
                             : "Грешка при изпращане!\r\nДанните ще бъдат запазени за изпращане "
                               "при следващият експорт!",
                          ui::mtWarning, kExportCaption, {ui::mbOK});
}

} // namespace

std::vector<std::string> ExportPackageCatalogues(const std::string& folder) {
    std::vector<std::string> catalogues;
    ui::StringList list;
    ExportCataloguesXml(folder, &list, "");
    for (int i = 0; i < list.Count(); ++i) {
        std::string entry = list[i];
        const auto slash = entry.find_last_of('/');
        if (slash != std::string::npos)
            entry = entry.substr(slash + 1);
        // An entry such as "x/Stoki.xml" has become "Stoki.xml" by now and leaves as "Stoki";
        // without a dot find gives npos and substr keeps the whole entry. CatalogueFiles later
        // compares these names with the stems of the files in the folder.
        const auto dot = entry.find('.');
        catalogues.push_back(entry.substr(0, dot));
    }
    return catalogues;
}

PackageRecipients PackageRecipientsOf(const std::string& list, const std::string& sender,
                                      const std::string& extra1, const std::string& extra2) {
    PackageRecipients r;
    // The list "a; b;c" gives To "a" and Cc "b;c". Without a semicolon npos makes substr take the
    // whole list as To.
    const auto semicolon = list.find(';');
    r.To = core::Trim(list.substr(0, semicolon));
    r.Cc = semicolon == std::string::npos ? "" : core::Trim(list.substr(semicolon + 1));
    const std::string e1 = core::Trim(extra1), e2 = core::Trim(extra2);
    // The sender's own address is dropped from the extras after trimming both sides. With an empty
    // list, extras "x" and "y" give To "x" and Cc "y".
    if (!e1.empty() && !core::SameText(e1, core::Trim(sender))) {
        if (r.To.empty())
            r.To = e1;
        else
            r.Cc = r.Cc.empty() ? e1 : r.Cc + ";" + e1;
    }
    // The second extra goes to Cc even when To is still empty.
    if (!e2.empty() && !core::SameText(e2, core::Trim(sender)))
        r.Cc = r.Cc.empty() ? e2 : r.Cc + ";" + e2;
    return r;
}

std::string UnsentPackageFolder() {
    return core::IncludeTrailingPathDelimiter(core::DataDir()) + "NotSend";
}

bool ExportLocalGroup(bool& grouped, std::int64_t& group) {
    const std::string groupText = core::Trim(common::GetNastrLocal(4, 802, 880, 816));
    grouped = common::IsNastrLocalTrue(4, 802, 880, 820) && !groupText.empty();
    const auto number = core::TryStrToInt64(groupText);
    group = number ? *number : 0;
    // A bad number matters only when grouping is on. The text "12a" with setting 820 off returns
    // true with group 0; with it on, the message is shown and the export stops.
    if (grouped && !number) {
        ui::ShowMessageDialog("Невалиден идентификатор на локалната група: " + groupText,
                              ui::mtError, kExportCaption, {ui::mbOK});
        return false;
    }
    return true;
}

bool BuildExportTables(const std::string& Folder) {
    bool grouped = false;
    std::int64_t group = 0;
    // Checked before CreatePackageTables, so a bad group number leaves the package already in the
    // folder untouched.
    if (!ExportLocalGroup(grouped, group))
        return false;
    CreatePackageTables(Folder, "Struct_VRExp", grouped);
    // An exception from the steps below passes through with the progress window still open;
    // ExportDailyData closes it in its catch.
    ui::ShowProgress("Експортиране на дневни данни - Счетоводни статии", 3);
    CopyDayTable(Folder, "S_VS_DK", kPackagePostings);
    ui::StepProgress(3, 1, "Експортиране на дневни данни - Документо редове");
    // Must follow the copying of the postings, since it only updates rows already in the file.
    ZeroPackageGroupAmounts(Folder);
    CopyDayTable(Folder, "S_VR_DK", kPackageRows);
    ui::StepProgress(3, 2, "Експортиране на дневни данни - Въведени документи");
    CopyDayTable(Folder, "S_VD_DK", kPackageHeads);
    // Runs after the heads are copied, for the same reason.
    if (grouped)
        SetPackageLocalGroup(Folder, group);
    ui::CloseProgress();
    return true;
}

std::string PackPackageArchive(const std::string& Folder,
                               const std::vector<std::string>& Catalogues) {
    const std::string prefix =
        common::IsNastrLocalTrue(1, 805, 848, 511) ? common::GetNastrLocal(1, 805, 848, 510) : "";
    const std::string name = PackageArchiveName(core::Now(), core::Trim(prefix));
    // With no catalogue names this list is empty and the archive holds just the package tables.
    std::vector<std::string> files = CatalogueFiles(Folder, Catalogues);
    for (const auto& table : PackageTableFileNames())
        files.push_back(table);
    ui::ShowProgress("Компресиране на данните!", static_cast<int>(files.size()));
    try {
        PackageSender sender;
        sender.Bulstat = common::CurrentSession().FirmText("f_bulstat");
        // OwnLocalGroup gives 0 when grouping is off, so the text is then "0" and not blank.
        sender.LocalGroup = std::to_string(OwnLocalGroup());
        sender.Made = core::Now();
        PackPackage(Folder, name, files, common::IsNastrLocalTrue(1, 805, 848, 516) ? 6 : 9,
                    sender);
        ui::CloseProgress();
    } catch (const std::exception& e) {
        // The progress window is closed on this path too, before the message box opens.
        ui::CloseProgress();
        ui::ShowMessageDialog(std::string("Грешка при компресиране на данните: ") + e.what(),
                              ui::mtError, kExportCaption, {ui::mbOK});
        return "";
    }
    return name;
}

bool PackAndSendPackage(const std::string& Folder, const std::vector<std::string>& Catalogues,
                        const std::string& Extra1, const std::string& Extra2, bool Quiet) {
    const std::string name = PackPackageArchive(Folder, Catalogues);
    if (name.empty())
        return false;
    const std::string archive = core::IncludeTrailingPathDelimiter(Folder) + name;
    const std::string from = common::GetNastrLocal(500, 500, 500, 2);
    const PackageRecipients to =
        PackageRecipientsOf(common::GetNastrLocal(1, 805, 848, 507), from, Extra1, Extra2);
    bool sent = false;
    try {
        sent = SendMailWithAttachments(
            from, from, name, to.To, nullptr, {archive}, to.Cc, "",
            "Системата e в процес на изпращане(email)!\r\nНе затваряйте Pelva преди да е "
            "приключил процеса на изпращане!");
    } catch (const std::exception&) {
        // A thrown error and a plain refusal by the mailer end the same way: the archive is kept
        // and false returned.
        sent = false;
    }
    if (!sent) {
        KeepUnsent(archive);
        return false;
    }
    if (!Quiet)
        ui::ShowMessageDialog("Експорта е изпратен успешно!", ui::mtWarning, kExportCaption,
                              {ui::mbOK});
    return true;
}

bool ExportDailyData(bool SkipChecks, const std::string& ExtraAddress1,
                     const std::string& ExtraAddress2, bool Quiet) {
    if (!SkipChecks &&
        (!FirmExportsData() ||
         !DayStateAllows({ledger::kDayDone, ledger::kDayExported},
                         "За да може да се експортират данни трябва първо да се изпълни дневната "
                         "обработка на данни (2-890).831")))
        return false;
    std::string folder = common::ReadRegSetting(kExportPath);
    // With setting 506 on and a folder remembered no dialog appears; otherwise it does, even when
    // Quiet. The test after it catches a dialog left without a choice.
    if (!common::IsNastrLocalTrue(1, 805, 848, 506) || core::Trim(folder).empty())
        folder = ui::SelectDirectoryDialog(folder);
    if (core::Trim(folder).empty())
        return false;
    bool result = true;
    // SkipChecks also skips building the tables, so the folder must already hold a package, which
    // is then packed as it stands.
    if (!SkipChecks) {
        try {
            result = BuildExportTables(folder);
        } catch (const std::exception& e) {
            ui::CloseProgress();
            ui::ShowMessageDialog(e.what(), ui::mtError, kExportCaption, {ui::mbOK});
            result = false;
        }
    }
    // The folder is remembered even when building the tables failed, so the next run starts from
    // it.
    common::WriteRegSetting(kExportPath, folder);
    std::vector<std::string> catalogues;
    if (common::IsNastrLocalTrue(1, 805, 848, 509))
        catalogues = ExportPackageCatalogues(folder);
    // The answer is not used: after a failed mail the closing message and the day state still
    // follow, as the tables are in the folder.
    if (result && common::IsNastrLocalTrue(1, 805, 848, 505))
        PackAndSendPackage(folder, catalogues, ExtraAddress1, ExtraAddress2, Quiet);
    // The day state is written last, after the tables were made. A run with SkipChecks leaves it
    // alone.
    if (result && !SkipChecks) {
        if (!Quiet)
            ui::ShowPlainMessage("Експортирането завърши! Файловете се намират в директория " +
                                 folder);
        common::WriteDayState(ledger::kDayExported);
    }
    return result;
}

} // namespace exchange
