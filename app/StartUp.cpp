// The start-up order, the login's command-line prefill and the installation of a downloaded
// version.
#include "app/StartUp.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "admin/posting/FirmSeed.h"
#include "admin/posting/PasswordHash.h"
#include "app/DayBatch.h"
#include "app/LocalServerHost.h"
#include "app/ShellServices.h"
#include "app/TLogoForm.h"
#include "app/TMainForm.h"
#include "app/UpdateDownload.h"
#include "common/ClientSession.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "server/TDataSnapClient_Frm.h"

extern char** environ;

namespace app {

namespace {

namespace fs = std::filesystem;

// The first line of a file that only its owner, the current user, may read or write.
std::optional<std::string> ReadPrivateFile(const char* path) {
    struct stat st {};
    if (path == nullptr || ::stat(path, &st) != 0 || !S_ISREG(st.st_mode) ||
        st.st_uid != ::geteuid() || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
        std::cerr << "pelva: файлът с паролата не е достъпен само за потребителя; пропуснат.\n";
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::getline(in, line);
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// In local mode: the application server of the data directory in this process, created on the
// first start with the administrator (user 1) whose password comes from PELVA_ADMIN_PASSWORD or
// is generated and printed once.
std::unique_ptr<LocalServerHost> OpenLocalHost() {
    const char* given = std::getenv("PELVA_ADMIN_PASSWORD");
    auto host = std::make_unique<LocalServerHost>(core::DataDir(),
                                                  given != nullptr ? std::string(given) : "");
    const std::string& generated = host->Opened().GeneratedAdminPassword;
    if (!generated.empty())
        std::cout << "Локални данни в " << core::DataDir()
                  << ": създаден е администратор (потребител 1), парола: " << generated
                  << "\nПаролата се показва само сега.\n";
    return host;
}

} // namespace

std::vector<std::string> LoginArguments(std::vector<std::string> args,
                                        const std::function<const char*(const char*)>& getenv) {
    if (args.empty() || args[0] != "/l" || args.size() >= 3)
        return args;
    auto env = [&](const char* name) -> const char* {
        return getenv ? getenv(name) : std::getenv(name);
    };
    std::string password;
    if (const char* p = env("PELVA_LOGIN_PASSWORD"); p != nullptr && *p != 0) {
        password = p;
    } else if (const char* file = env("PELVA_LOGIN_PASSWORD_FILE"); file != nullptr && *file != 0) {
        password = ReadPrivateFile(file).value_or(std::string{});
    }
    if (password.empty())
        return args;
    args.resize(3);
    args[2] = password;
    return args;
}

std::string RetiredExecutablePath(const std::string& exePath, core::DateTime today) {
    const fs::path dir = fs::path(exePath).parent_path();
    return (dir / ("PelvaOld_" + core::FormatDateTime("dd.mm.yyyy", today) + ".exe")).string();
}

UpdateSwap InstallDownloadedVersion(const std::string& exePath, core::DateTime today) {
    const fs::path exe(exePath);
    const fs::path fresh = exe.parent_path() / "NewVer.Exe";
    const fs::path retired = RetiredExecutablePath(exePath, today);
    std::error_code ec;
    const std::string failed = "Обновяването не беше инсталирано: ";
    if (!fs::is_regular_file(fresh, ec))
        return {false, failed + "липсва новата версия " + fresh.string() + "."};
    fs::remove(retired, ec);
    fs::rename(exe, retired, ec);
    if (ec)
        return {false, failed + "програмата не може да бъде преименувана (" + ec.message() + ")."};
    fs::rename(fresh, exe, ec);
    if (ec) {
        std::error_code back;
        fs::rename(retired, exe, back);
        return {false, failed + "новата версия не може да заеме мястото на старата (" +
                           ec.message() + "); старата версия е възстановена."};
    }
    fs::permissions(exe, fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec,
                    fs::perm_options::add, ec);
    return {true, "Обновяването завърши успешно!"};
}

bool RestartExecutable(const std::string& exePath) {
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(exePath.c_str()), nullptr};
    return ::posix_spawn(&pid, exePath.c_str(), nullptr, nullptr, argv, environ) == 0;
}

int RunProgram(const std::vector<std::string>& args, const std::string& exePath) {
    core::SetDotFormatSettings();
    InstallShellServices();
    InstallUpdater(exePath);
    ui::Application& application = ui::App();
    // The session of this run: the login and the main window fill it, every window reads it.
    common::ClientSession session;
    ui::SessionScope sessionScope(session);
    auto& dm = application.Make<TDataSnapClient_Frm>(exePath, core::SettingsStore::User());
    session.DataModule = &dm;
    std::unique_ptr<LocalServerHost> local;
    if (!dm.IniFound) {
        local = OpenLocalHost();
        SetLocalHost(local.get());
        dm.ClientSQLCon.SetLocalServer(local->Link());
    }
    // The data module may already be freed with the main window's owner.
    struct ForgetLocal {
        ~ForgetLocal() {
            if (TDataSnapClient_Frm* dm = DataModule()) {
                dm->AppServer.reset();
                dm->ClientSQLCon.Close();
                dm->ClientSQLCon.SetLocalServer(nullptr);
            }
            SetLocalHost(nullptr);
        }
    } forgetLocal;

    std::vector<std::string> loginArgs = args;
    const bool dayBatch = TakeDayBatchSwitch(loginArgs);
    const bool mailBatch = TakeMailImportSwitch(loginArgs);
    auto& logo = ui::CreateForm<TLogoForm>(application);
    ApplyLoginArguments(logo, LoginArguments(loginArgs));
    const int result = application.Terminated() ? ui::mrCancel : logo.ShowModal();
    if (result == ui::mrOk) {
        logo.Release();
        application.ProcessMessages();
        if (dayBatch || mailBatch) {
            // The batch runs have no main window.
            if (dayBatch)
                RunDayBatch(BatchLogPath(exePath));
            if (mailBatch)
                RunMailImportBatch(BatchLogPath(exePath));
            application.Terminate();
            return session.ProgramExitCode;
        }
        auto& main = ui::CreateForm<TMainForm>(application);
        application.SetMainForm(&main);
        main.Show();
        application.Run();
        return session.ProgramExitCode;
    }
    if (!session.UpdateInstalled) {
        application.Terminate();
        return session.ProgramExitCode;
    }
    const UpdateSwap swap = InstallDownloadedVersion(exePath, core::Date());
    ui::ShowPlainMessage(swap.Message);
    if (swap.Installed && !RestartExecutable(exePath))
        ui::ShowPlainMessage("Новата версия не може да бъде стартирана.");
    application.Terminate();
    return swap.Installed ? 0 : 1;
}

} // namespace app
