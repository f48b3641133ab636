// The version check against the update server and the public address query.
#include "app/UpdateCheck.h"

#include <thread>

#include "app/TLogoForm.h"
#include "app/UpdateServerLink.h"
#include "common/KartLookup.h"
#include "common/LocalSession.h"
#include "common/SessionValues.h"
#include "common/Settings.h"
#include "common/ShellHelpers.h"
#include "common/SystemHelpers.h"
#include "common/Tokens.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "server/TDataSnapClient_Frm.h"

namespace app {

namespace {

// The three archive-number counters of the settings alias joined by "/".
std::string ArchiveCounters() {
    std::string row;
    if (!common::KartNoToName(common::SysAliasName, "Sys_VD", "And,And2,And3", "", row, false))
        return {};
    return core::StringReplace(row, std::string(1, '\0'), "/");
}

std::string LocalDataDir() {
    data::Session* s = common::LocalSession();
    return s ? s->DataDir() : std::string{};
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
    if (ServerMode || DataSnapClient_Frm == nullptr)
        return;
    TDataSnapClient_Frm& dm = *DataSnapClient_Frm;
    TSQLConnection& con = dm.ClientSQLCon;
    std::string answer;
    try {
        con.Close();
        PointAtUpdateServer(con, ReadUpdateServerSettings());
        con.Open();
        if (con.Connected()) {
            dm.UpdateServer = std::make_unique<TUpdateServerMethods1Client>(con.DBXConnection());
            std::string pcName;
            common::GetComputerNameText(pcName);
            answer = dm.UpdateServer->CheckForUpdate_New(
                common::FirmText("f_bulstat"), common::FirmText("f_text"), "", ClientVersionText(),
                "Sys_VD:" + ArchiveCounters() + "  Dir " + LocalDataDir(), pcName);
        }
    } catch (const std::exception&) {
        answer.clear();
    }
    dm.UpdateServer.reset();
    con.Close();
    con.Params.Clear();
    con.Params.Add("DriverUnit=Data.DBXDataSnap");
    if (answer.empty())
        return;
    const bool silent = Silent;
    ui::App().QueueFromThread(
        [answer, silent] { ShowNotice(ApplyUpdateAnswer(answer, ClientVersionText(), silent)); });
}

void StartUpdateCheck(bool Silent) {
    if (ServerMode)
        return;
    std::thread([Silent] {
        TUpdateThread t;
        t.Silent = Silent;
        t.Execute();
    }).detach();
}

void ShowRealAddress() {
    if (ServerMode || DataSnapClient_Frm == nullptr)
        return;
    TDataSnapClient_Frm& dm = *DataSnapClient_Frm;
    TSQLConnection& con = dm.ClientSQLCon;
    try {
        con.Close();
        PointAtUpdateServer(con, ReadUpdateServerSettings());
        con.Open();
        if (con.Connected()) {
            dm.UpdateServer = std::make_unique<TUpdateServerMethods1Client>(con.DBXConnection());
            const std::string ip = dm.UpdateServer->GetRealIP();
            ui::ShowMessageDialog("Вашият реален IP адрес е:\r\n" + ip, ui::mtInformation, "",
                                  {ui::mbOK});
            dm.UpdateServer.reset();
            con.Close();
        }
    } catch (const std::exception&) {
        dm.UpdateServer.reset();
        ui::ShowMessageDialog("Възникна грешка при опит за връзка с OV_UpdateSrv!\n\r", ui::mtError,
                              "", {ui::mbOK});
    }
}

} // namespace app
