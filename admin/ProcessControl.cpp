// The running programs of this user, read from /proc, and ending one of them.
#include "admin/ProcessControl.h"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"
#include "platform/ui/MessageDialog.h"
#include "server/TServerMethods1Client.h"

namespace admin {

namespace {

// The program name of a process (its "comm"), or empty when it is gone or not ours.
std::string OwnProgramName(const std::filesystem::path& dir) {
    struct stat st {};
    if (::stat(dir.c_str(), &st) != 0 || st.st_uid != ::getuid())
        return {};
    std::ifstream in(dir / "comm");
    std::string name;
    std::getline(in, name);
    return name;
}

void Warn(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
}

} // namespace

std::optional<RunningProcess> FindProcess(const std::string& Text) {
    if (Text.empty())
        return std::nullopt;
    const std::string wanted = core::UpperCase(Text);
    std::map<int, std::string> found;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
        const std::string id = entry.path().filename().string();
        if (id.find_first_not_of("0123456789") != std::string::npos)
            continue;
        const int pid = std::stoi(id);
        if (pid == ::getpid())
            continue;
        const std::string name = OwnProgramName(entry.path());
        if (!name.empty() && core::UpperCase(name).find(wanted) != std::string::npos)
            found.emplace(pid, name);
    }
    if (found.empty())
        return std::nullopt;
    return RunningProcess{found.begin()->first, found.begin()->second};
}

bool EndProcess(const RunningProcess& process) {
    // The id may have been taken by another program since it was found.
    const std::string name =
        OwnProgramName(std::filesystem::path("/proc") / std::to_string(process.Pid));
    if (name != process.Name)
        return false;
    return ::kill(process.Pid, SIGTERM) == 0;
}

bool FindOrKillProcess(const std::string& Text, bool OnlyCheck) {
    const auto process = FindProcess(Text);
    if (!process)
        return false;
    return OnlyCheck || EndProcess(*process);
}

bool CurrentUserIsAdmin() {
    bool isAdmin = false;
    try {
        common::ConnectedServer().ServiceCodeState(isAdmin);
    } catch (const core::Error&) {
        return false; // not logged in
    }
    return isAdmin;
}

void RunFindOrKillProcess(const std::string& Text) {
    if (!CurrentUserIsAdmin()) {
        Warn("Спирането на процес е разрешено само на администратор!");
        return;
    }
    if (Text.empty())
        return;
    const auto process = FindProcess(Text);
    if (!process) {
        Warn("Няма стартиран процес с име " + Text + "!");
        return;
    }
    const std::string question =
        "Да се спре ли процес " + process->Name + " (" + std::to_string(process->Pid) + ")?";
    if (ui::ShowMessageDialog(question, ui::mtConfirmation, ui::kProgramCaption,
                              {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    if (!EndProcess(*process))
        Warn("Процес " + process->Name + " не може да бъде спрян!");
}

} // namespace admin
