// The test workstation: the data module connected on the chosen road and logged in.
#include "testing/Workstation.h"

#include <filesystem>

#include "common/ClientSession.h"
#include "common/Settings.h"
#include "common/WriteFolders.h"
#include "platform/core/Error.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/net/LocalServer.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"

namespace testkit {

std::string ModeName(Mode mode) {
    return mode == Mode::Local ? "Local" : "Server";
}

Workstation::Workstation(TestServer& server, Mode mode, Login login) : mode_(mode) {
    try {
        LogIn(server, login);
    } catch (...) {
        Reset();
        throw;
    }
}

void Workstation::LogIn(TestServer& server, const Login& login) {
    static int n = 0;
    dir_ = server.Dir() + "/ws" + std::to_string(n++);
    std::filesystem::create_directories(dir_);
    store_ = std::make_unique<core::SettingsStore>(dir_ + "/registry.ini");
    common::SetRegSettingsStore(store_.get());
    // The test's folder is where this workstation's administrator lets settings name files.
    common::WriteRegSetting(common::kWriteFoldersValue, server.Dir());
    dm_ = std::make_unique<TDataSnapClient_Frm>(nullptr, dir_ + "/pelva", *store_);
    session_.DataModule = dm_.get();
    TSQLConnection& con = dm_->ClientSQLCon;
    con.SetParamValue("DSAuthenticationUser",
                      dm_->LocalMachineID + std::string(1, '\0') + std::to_string(login.User));
    con.SetParamValue("DSAuthenticationPassword", login.Password);
    if (mode_ == Mode::Local) {
        con.SetLocalServer(server.Server().Local());
    } else {
        server.Listen();
        con.SetParamValue("HostName", "127.0.0.1");
        con.SetParamValue("Port", std::to_string(server.Port()));
        con.SetParamValue("ConnectTimeout", "5000");
    }
    con.Open();
    dm_->AppServer = std::make_unique<TServerMethods1Client>(con.DBXConnection());
    std::string session = dm_->LocalMachineID;
    std::int32_t lang = 0, last = login.Firm, arh = 0, state = 0;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    if (dm_->AppServer->UserInit(std::to_string(login.User), session, lang, last, stream, size) <=
        0)
        throw core::Error("Потребител " + std::to_string(login.User) + " не е допуснат");
    std::string msg;
    if (!dm_->AppServer->FirmaLogin(login.Firm, stream, size, arh, state, msg) ||
        !data::StreamToMemTable(stream, dm_->CDSPrava, size, true))
        throw core::Error("Фирма " + std::to_string(login.Firm) + " не е отворена");
    dm_->CDSPrava->SetIndexFieldNames("Sviral1_id;Sviral2_id;Sviral3_id");
    session_.CurrentUserNo = login.User;
    session_.ArhCounter = arh;
    session_.FirmDBState = state;
    session_.FirmDbMsg = msg;
}

Workstation::~Workstation() {
    Reset();
}

void Workstation::Reset() {
    if (dm_) {
        dm_->AppServer.reset();
        dm_->ClientSQLCon.Close();
    }
    dm_.reset();
    common::SetRegSettingsStore(nullptr);
}

TServerMethods1Client& Workstation::Proxy() {
    return *dm_->AppServer;
}

} // namespace testkit
