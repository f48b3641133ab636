// Remote support: the service code, the program an administrator configured, the host, the
// user's consent, then the program started visibly with its arguments.
#include "admin/RemoteSupport.h"

#include <filesystem>

#include <unistd.h>

#include "admin/ProcessControl.h"
#include "admin/posting/ServiceAccessCode.h"
#include "admin/posting/SystemSettings.h"
#include "admin/settings/SettingsServiceCode.h"
#include "common/ProgramLaunch.h"
#include "common/Settings.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RowLayout.h"
#include "reporting/ChoiceAsks.h"

namespace admin {

namespace {

constexpr const char* kMaker = "Орвантекс";

bool SpawnProgram(const std::string& program, const std::vector<std::string>& args) {
    return common::StartProgram(program, args);
}

ProgramStarter& Starter() {
    static ProgramStarter starter = &SpawnProgram;
    return starter;
}

bool ProcessRuns(const std::string& name) {
    return FindProcess(name).has_value();
}

ProcessProbe& Probe() {
    static ProcessProbe probe = &ProcessRuns;
    return probe;
}

// The VNC server runs in its service mode before it is told to connect: one older "winvnc4" is
// ended, the configured server started with "-run" unless it runs, then awaited.
bool VncServerRunning(const std::string& program) {
    FindOrKillProcess("winvnc4", false);
    const std::string name = std::filesystem::path(program).stem().string();
    if (Probe()(name))
        return true;
    if (!Starter()(program, {"-run"}))
        return false;
    const std::int64_t started = core::GetClock().TickMs();
    for (;;) {
        const bool runs = Probe()(name);
        const std::int64_t waited = core::GetClock().TickMs() - started;
        if (runs && waited >= kVncSettleMs)
            return true;
        if (waited > kVncStartLimitMs)
            return false;
        ui::App().ProcessMessages();
        ui::App().WaitForWork(50);
    }
}

void Refuse(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, ui::kProgramCaption, {ui::mbOK});
}

std::string Setting(int vidNastr) {
    return core::Trim(common::GetNastr(kRemoteSupportVidRab, kRemoteSupportSubRab,
                                       kRemoteSupportNomer, vidNastr));
}

// The typed code and the host index after "/" (-1 without one); false for a wrong code or
// an index that is not two digits.
bool CodeAccepted(int& hostIndex) {
    std::string typed;
    const std::string prompt = "Моля попълнете полето с полученият код за достъп от " +
                               std::string(kMaker) + "\n" +
                               core::FormatDateTime("dd.mm.yyyy hh:nn:ss", core::Now());
    if (!AskServiceCodeText(prompt, "", typed))
        return false;
    hostIndex = -1;
    std::string code = typed;
    if (const auto slash = typed.rfind('/'); slash != std::string::npos) {
        const std::string index = typed.substr(slash + 1);
        if (index.size() != 2 || index.find_first_not_of("0123456789") != std::string::npos) {
            Refuse("Грешен код за достъп!");
            return false;
        }
        hostIndex = std::stoi(index);
        code = typed.substr(0, slash);
    }
    const std::string hash = common::GetNastr(kServiceCodeVidRab, kServiceCodeSubRab,
                                              kServiceCodeNomer, kServiceCodeVidNastr);
    if (!ServiceCodeMatches(hash, code)) {
        Refuse("Грешен код за достъп!");
        return false;
    }
    return true;
}

// The host: the list's line of the index, or the one chosen in TConnect_Frm.
bool ChooseHost(int hostIndex, std::string& host) {
    const auto hosts = ParseSupportHosts(common::GetNastr(
        kRemoteSupportVidRab, kRemoteSupportSubRab, kRemoteSupportNomer, kSupportHosts));
    if (hostIndex >= 0) {
        if (hostIndex >= static_cast<int>(hosts.size())) {
            Refuse("Няма сървър за поддръжка с номер " + std::to_string(hostIndex) + "!");
            return false;
        }
        host = hosts[hostIndex].Host;
        return true;
    }
    auto f = ui::MakeForm<TConnect_Frm>();
    for (const auto& h : hosts)
        f->HostBox.Items().Add(h.Text);
    if (!hosts.empty())
        f->HostBox.SetItemIndex(0);
    if (f->ShowModal() != ui::mrOk)
        return false;
    const int i = f->HostBox.ItemIndex();
    host = i >= 0 && i < static_cast<int>(hosts.size()) ? hosts[i].Host
                                                        : core::Trim(f->HostBox.Text());
    return !host.empty();
}

} // namespace

TConnect_Frm::TConnect_Frm(ui::Component* owner) : ui::Form(owner, "Connect_Frm") {
    SetCaption("Директно свързване");
    SetPosition(ui::FormPosition::MainFormCenter);
    Label1.SetCaption("Посочете адрес за свързване!");
    BitBtn1.SetCaption("Свързване");
    BitBtn2.SetCaption("Отказ / Изход");
    Label2.SetCaption(kMaker);
    ui::RowLayout rows(*this, 12);
    rows.PlaceFree({{&Label1, 40}}, 0);
    rows.PlaceFree({{&HostBox, 40}}, 1);
    rows.PlaceButtons({&BitBtn1, &BitBtn2}, 2);
    rows.PlaceFree({{&Label2, 40}}, 3);
    rows.SizeToFit(*this);
    BitBtn1.OnClick = [this](ui::Component&) { SetModalResult(ui::mrOk); };
    BitBtn2.OnClick = [this](ui::Component&) { SetModalResult(ui::mrCancel); };
}

std::vector<SupportHost> ParseSupportHosts(const std::string& lines) {
    std::vector<SupportHost> hosts;
    for (const std::string& raw : core::SplitLines(lines)) {
        const std::string line = core::Trim(raw);
        if (line.empty())
            continue;
        const auto eq = line.find('=');
        SupportHost h;
        h.Host = core::Trim(line.substr(0, eq));
        h.Text = eq == std::string::npos ? h.Host : core::Trim(line.substr(eq + 1));
        hosts.push_back(h);
    }
    return hosts;
}

void SetProcessProbe(ProcessProbe probe) {
    Probe() = probe ? std::move(probe) : ProcessProbe(&ProcessRuns);
}

void SetProgramStarter(ProgramStarter starter) {
    Starter() = starter ? std::move(starter) : ProgramStarter(&SpawnProgram);
}

void StartRemoteSupport() {
    int hostIndex = -1;
    if (!CodeAccepted(hostIndex))
        return;
    int choice = 1;
    if (!reporting::AskTwoOptions(" Изберете начин на свързване ", "TeamViewer", "WinVNC", choice))
        return;
    const bool vnc = choice == 2;
    const std::string program = Setting(vnc ? kVncServerProgram : kQuickSupportProgram);
    std::error_code ec;
    if (program.empty() || !std::filesystem::is_regular_file(program, ec) ||
        ::access(program.c_str(), X_OK) != 0) {
        Refuse("Модулът за свързване не е инсталиран.");
        return;
    }
    std::string host = kMaker;
    if (vnc && !ChooseHost(hostIndex, host))
        return;
    // A host never reaches the program as one of its options.
    if (host.front() == '-') {
        Refuse("Невалиден адрес за свързване: " + host + "!");
        return;
    }
    if (ui::ShowMessageDialog(
            "Ще бъде разрешен отдалечен достъп до този компютър от " + host + ". Продължаване?",
            ui::mtConfirmation, ui::kProgramCaption, {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    std::vector<std::string> args;
    if (vnc)
        args = {"-connect", host + "::5500"};
    if ((vnc && !VncServerRunning(program)) || !Starter()(program, args))
        Refuse("Модулът за свързване не може да бъде стартиран.");
}

} // namespace admin
