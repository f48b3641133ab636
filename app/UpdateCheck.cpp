// The version check against the update server and the public address query.
#include "app/UpdateCheck.h"

#include <thread>

#include "app/TLogoForm.h"
#include "app/UpdateServerLink.h"
#include "common/ClientSession.h"
#include "common/HostInfo.h"
#include "common/KartLookup.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "common/VersionCompare.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "server/TDataSnapClient_Frm.h"

namespace app {

namespace {

// The three archive-number counters of the settings alias joined by "/".
std::string ArchiveCounters() {
    std::string row;
    if (!common::KartNoToName(common::CurrentSession().SysAliasName, "Sys_VD", "And,And2,And3", "",
                              row, false))
        return {};
    return core::StringReplace(row, std::string(1, '\0'), "/");
}

void ShowNotice(const std::string& notice) {
    if (!notice.empty())
        ui::ShowMessageDialog(notice, ui::mtInformation, "PELVA '98", {ui::mbOK});
}

} // namespace

std::string ApplyUpdateAnswer(const std::string& answer, const std::string& programVersion,
                              bool silent) {
    const auto items = core::Split(answer, '@');
    if (items.empty() || items[0] != "NEWVER")
        return {};
    const std::string version = items.size() > 1 ? items[1] : std::string{};
    const std::string date = items.size() > 2 ? items[2] : std::string{};
    std::string notice;
    if (common::CompareVersionStrings(version, programVersion) == 1 && !silent)
        notice = "Налична е нова версия!\r\n" + version + " От " + date;
    common::SetNastrLocalTable(6, 100, 100, 0, core::FormatDateTime("dd.mm.yyyy", core::Date()));
    return notice;
}

void TUpdateThread::Execute() {
    // The check belongs to the workstation that runs on its own data.
    if (!LocalMode() || DataModule() == nullptr)
        return;
    // The data module's connection carries the session; the update server gets its own.
    if (!prepared_) {
        bulstat_ = common::FirmText("f_bulstat");
        firmName_ = common::FirmText("f_text");
        try {
            counters_ = ArchiveCounters();
        } catch (const std::exception&) {
        }
    }
    TSQLConnection con(nullptr, "UpdateSQLCon");
    std::string answer;
    try {
        PointAtUpdateServer(con, ReadUpdateServerSettings());
        con.Open();
        if (con.Connected()) {
            TUpdateServerMethods1Client update(con.DBXConnection());
            std::string pcName;
            common::GetComputerNameText(pcName);
            answer = update.CheckForUpdate_New(bulstat_, firmName_, "", ClientVersionText(),
                                               "Sys_VD:" + counters_ + "  Dir " + core::DataDir(),
                                               pcName);
        }
    } catch (const std::exception&) {
        answer.clear();
    }
    try {
        con.Close();
    } catch (const std::exception&) {
    }
    if (answer.empty())
        return;
    const bool silent = Silent;
    ui::App().QueueFromThread(
        [answer, silent] { ShowNotice(ApplyUpdateAnswer(answer, ClientVersionText(), silent)); });
}

void StartUpdateCheck(bool Silent) {
    if (!LocalMode())
        return;
    // The session's lookups stay on this thread.
    TUpdateThread t;
    t.Silent = Silent;
    t.bulstat_ = common::FirmText("f_bulstat");
    t.firmName_ = common::FirmText("f_text");
    try {
        t.counters_ = ArchiveCounters();
    } catch (const std::exception&) {
    }
    t.prepared_ = true;
    std::thread([t]() mutable { t.Execute(); }).detach();
}

void ShowRealAddress() {
    if (!LocalMode() || DataModule() == nullptr)
        return;
    // A connection of its own: the data module's one carries the session.
    TSQLConnection con(nullptr, "UpdateSQLCon");
    try {
        PointAtUpdateServer(con, ReadUpdateServerSettings());
        con.Open();
        if (con.Connected()) {
            std::string ip;
            {
                TUpdateServerMethods1Client update(con.DBXConnection());
                ip = update.GetRealIP();
            }
            con.Close();
            ui::ShowMessageDialog("Вашият реален IP адрес е:\r\n" + ip, ui::mtInformation, "",
                                  {ui::mbOK});
        }
    } catch (const std::exception&) {
        ui::ShowMessageDialog("Възникна грешка при опит за връзка с OV_UpdateSrv!\n\r", ui::mtError,
                              "", {ui::mbOK});
    }
}

} // namespace app
