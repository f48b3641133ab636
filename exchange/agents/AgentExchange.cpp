// The run of the agents' FTP exchange.
#include "exchange/agents/AgentExchange.h"

#include <filesystem>

#include "common/Settings.h"
#include "exchange/agents/AgentCustomers.h"
#include "exchange/agents/AgentPayments.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/net/FtpClient.h"

namespace exchange {

namespace {

// Runs one exchange: Run downloads the agents' files into files_, hands them to the imports and at
// the end deletes from the server those marked Done. The later steps work from files_, so a file
// that was not fetched whole is neither imported nor deleted. Sales files go a longer way than the
// others: they are merged into one text, saved under the name in merged_, imported together and
// then archived one by one. DeleteImported decides by Done alone, so it has to run after all the
// imports.
std::int64_t LocalSize(const std::string& path) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

// The lines as the agents' files are: Windows-1251, CR LF.
void WriteAgentLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += core::Utf8ToCp1251(line) + "\r\n";
    core::WriteFileAtomically(path, text, 0600);
}

bool SettingOn(int a, int b, int c, int d) {
    try {
        return common::ReadBoolSetting(a, b, c, d);
    } catch (const core::Error&) {
        // A setting that cannot be read counts as off, so RunSalesImport then takes kind 4.
        return false;
    }
}

} // namespace

AgentExchange::AgentExchange(const AgentConfig& config, AgentExchangeOptions options, ImportLog log)
    : config_(config), options_(options), log_(std::move(log)) {}

void AgentExchange::Run() {
    // Emptied first, so that a second Run on the same object does not import or delete the files
    // of the run before.
    files_.clear();
    merged_.clear();
    if (!Download())
        return;
    if (options_.ImpNewCust)
        ImportNewCustomers();
    ImportSales();
    ImportPayments();
    DeleteImported();
}

bool AgentExchange::Download() {
    net::FtpClient ftp(config_.Ftp);
    try {
        // The listing itself is not used. The two calls show whether the server answers, and a
        // failure here ends the run before any import starts.
        ftp.ChangeDir("/");
        ftp.List();
    } catch (const std::exception&) {
        log_("CONNECTION ERROR");
        return false;
    }
    log_("FTP Connected");
    for (const std::string& line : config_.IniLst)
        if (const auto folder = ParseAgentFolderLine(line))
            DownloadFolder(ftp, *folder);
    ftp.Quit();
    log_("Disconnected");
    return true;
}

void AgentExchange::DownloadFolder(net::FtpClient& ftp, const AgentFolder& folder) {
    std::vector<std::string> names;
    try {
        // Folder is entered from the root, so the directory left by the previous folder has to be
        // undone first.
        ftp.ChangeDir("/");
        ftp.ChangeDir(folder.Folder);
        names = ftp.List();
    } catch (const std::exception&) {
        return; // a folder that cannot be entered is skipped
    }
    log_("Browsing dir: /" + ftp.CurrentDir());
    for (const std::string& listed : names) {
        const std::string name = core::Trim(listed);
        if (name.empty())
            continue;
        const AgentFileKind kind = KindOfAgentFile(name);
        // Each kind has its own check box; a file of an unchecked kind stays on the server and is
        // not logged.
        const bool wanted = (kind == AgentFileKind::Sales && options_.ImpSales) ||
                            (kind == AgentFileKind::Payments && options_.ImpPayments) ||
                            (kind == AgentFileKind::NewCustomers && options_.ImpNewCust);
        if (!wanted)
            continue;
        // The name comes from the server and is appended to the local download and archive
        // folders, so a separator or ".." in it could lead outside them.
        if (!IsPlainBaseName(name)) {
            log_("Пропуснат файл с невалидно име: " + name);
            continue;
        }
        Fetch(ftp, folder, name, kind);
    }
}

void AgentExchange::Fetch(net::FtpClient& ftp, const AgentFolder& folder, const std::string& name,
                          AgentFileKind kind) {
    switch (kind) {
    case AgentFileKind::Sales:
        log_("Downloading file: " + name);
        break;
    case AgentFileKind::Payments:
        log_("Downloading payments: " + name);
        break;
    default:
        log_("Downloading NewCusts: " + name);
    }
    // The name is appended as it is, so DLDir must already end with a path separator.
    const std::string local = config_.DLDir + name;
    const std::string temp = local + ".download";
    std::error_code ec;
    try {
        ftp.Get(name, temp);
        // LocalSize gives -1 when the file cannot be read, which no real size equals, so a missing
        // download is dropped like a short one.
        if (LocalSize(temp) != ftp.Size(name)) {
            std::filesystem::remove(temp, ec);
            return; // stays on the server, not processed
        }
        // The final name appears only once the size matched; until then the data lies under
        // ".download".
        std::filesystem::rename(temp, local);
    } catch (const std::exception& e) {
        std::filesystem::remove(temp, ec);
        log_("Грешка при изтегляне на " + name + ": " + e.what());
        return;
    }
    files_.push_back({kind, folder.Folder, name, local, folder.Counter, folder.Group, false});
}

void AgentExchange::ImportNewCustomers() {
    bool any = false;
    for (const Fetched& f : files_)
        any = any || f.Kind == AgentFileKind::NewCustomers;
    if (!any)
        return;
    log_("Start Importing NewCusts");
    for (Fetched& f : files_)
        if (f.Kind == AgentFileKind::NewCustomers)
            f.Done = ImportAgentCustomer(f.Local, f.Group, log_);
    log_("NewCusts Import Done!");
}

void AgentExchange::ImportSales() {
    log_("Converting files");
    std::vector<SalesFile> sales;
    for (const Fetched& f : files_)
        if (f.Kind == AgentFileKind::Sales)
            sales.push_back({f.Local, f.Counter});
    const MergeResult merge = MergeSalesFiles(sales);
    for (const std::string& m : merge.Messages)
        log_(m);
    const std::string name = MergedFileName(core::Now());
    log_("Convertion complete");
    // With no lines there is nothing to import, and the fetched sales files are neither archived
    // nor marked Done.
    if (merge.Lines.empty())
        return;
    merged_ = config_.ConvDir1 + name;
    WriteAgentLines(merged_, merge.Lines);
    log_("Saved: " + merged_);
    if (!options_.ImportCB)
        return; // the sales files stay for the next run
    if (!RunSalesImport(merged_))
        return;
    // Only files whose lines went into the merged text are archived. A file refused for its
    // counter is not in Merged, so it keeps Done false and stays on the server.
    for (Fetched& f : files_)
        for (const std::string& path : merge.Merged)
            if (f.Kind == AgentFileKind::Sales && f.Local == path)
                Archive(f);
}

bool AgentExchange::RunSalesImport(const std::string& path) {
    log_("Start Importing Sales");
    const bool standard = SettingOn(262, 0, 3, 12);
    const int kind = standard ? 3 : 4;
    // Checked before the import, because false keeps ImportSales from archiving files that no
    // handler has read.
    if (FindTextImportHandler(kind) == nullptr) {
        log_("Импортът на фактури (вид " + std::to_string(kind) + ") не е достъпен.");
        return false;
    }
    TextImport(path, kind, false, log_);
    log_("Sales Import Done!");
    return true;
}

void AgentExchange::Archive(Fetched& file) {
    std::error_code ec;
    std::filesystem::copy_file(file.Local, config_.ArhDir + file.Name,
                               std::filesystem::copy_options::overwrite_existing, ec);
    // Without an archive copy the local file is kept and Done stays false, so the server keeps its
    // file too.
    if (ec) {
        log_("Файлът " + file.Name + " не може да бъде архивиран: " + ec.message());
        return;
    }
    std::filesystem::remove(file.Local, ec);
    file.Done = true;
}

void AgentExchange::ImportPayments() {
    bool any = false;
    for (const Fetched& f : files_)
        any = any || f.Kind == AgentFileKind::Payments;
    // Payments need ImportCB besides their own check box; new customers are imported without it.
    if (!any || !options_.ImportCB)
        return;
    log_("Start Importing Payments");
    for (Fetched& f : files_)
        if (f.Kind == AgentFileKind::Payments)
            f.Done = Import_TextPKO(f.Local, log_);
    log_("Payments Import Done!");
}

void AgentExchange::DeleteImported() {
    if (options_.DontDelFromFTP)
        return;
    bool any = false;
    for (const Fetched& f : files_)
        any = any || f.Done;
    if (!any)
        return;
    // Download has closed its connection by now, so the deletions open their own, and only when
    // some file is Done.
    net::FtpClient ftp(config_.Ftp);
    for (const Fetched& f : files_) {
        if (!f.Done)
            continue;
        // Caught per file, so one failed deletion is logged and the remaining files still get
        // their turn.
        try {
            ftp.ChangeDir("/");
            ftp.ChangeDir(f.Folder);
            ftp.Delete(f.Name);
        } catch (const std::exception& e) {
            log_("Файлът " + f.Name + " не може да бъде изтрит от FTP: " + e.what());
        }
    }
    ftp.Quit();
}

} // namespace exchange
