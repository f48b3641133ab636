// The login dialog: user number and password, language, and the local-mode check of the user
// against the local user table; the start-up's command-line prefill.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/MemTable.h"

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Timer.h"

namespace data {
class Session;
}

namespace app {

class TLogoForm : public ui::Form {
public:
    explicit TLogoForm(ui::Component* owner);

    ui::Panel TopPan{this, "TopPan"};
    ui::Label UserLb{this, "UserLb"};
    ui::Label NameLb{this, "NameLb"};
    ui::Label PassLb{this, "PassLb"};
    ui::Edit UserEdit{this, "UserEdit"};
    ui::Edit PassEdit{this, "PassEdit"};
    ui::Label UserLabel{this, "UserLabel"};
    ui::SpeedButton BgBtn{this, "BgBtn"};
    ui::SpeedButton EngBtn{this, "EngBtn"};
    ui::SpeedButton StartBtn{this, "StartBtn"};
    ui::BitBtn ExitBtn{this, "ExitBtn"};
    ui::Label PassChangeLb{this, "PassChangeLb"};
    ui::SpeedButton PassBtn{this, "PassBtn"};
    ui::Label FChange_LBBG{this, "FChange_LBBG"};
    ui::Label FChange_LBEn{this, "FChange_LBEn"};
    ui::SpeedButton FChangeBtn{this, "FChangeBtn"};
    ui::Panel FirmPan{this, "FirmPan"}; // HTML text
    ui::Label ProductLb{this, "ProductLb"};
    ui::Label Version{this, "Version"};
    ui::Label Version1{this, "Version1"};
    ui::Timer STimer{this, "STimer"};
    ui::Timer AutoDisconnectTimer{this, "AutoDisconnectTimer"};

    // The user's stored password hash from the local user table (local mode).
    std::string Pass;
    // The application server's version and the user's firms (fields ID, Name) after UserInit.
    std::string SrvVer;
    std::unique_ptr<data::MemTable> FTB;
    int LastFID = 0;
    // Set by the server login: the session identifier, the firm logged into, and what
    // FirmaLogin returned about the firm's database.
    std::string SessionId;
    int CurrentFirmId = 0;
    int FirmArhCounter = 0;
    int FirmDBState = 0;
    std::string FirmDbMsg;

    // The chosen language: suffix "_Text" or "_TextGB", index 0 or 1.
    std::string LanguageSuffix = "_Text";
    int LanguageIndex = 0;

    // The local data the user is checked against; the workstation's local session when not
    // set (common::LocalSession()).
    void SetLocalData(data::Session* session) { localData_ = session; }

    void FormCreate();
    void UserEditEnter();
    void UserEditExit();
    void GlEnter();
    void PassEditExit();
    void StartBtnClick();
    void BgBtnClick(ui::Component& sender);
    // The password change after a login; in local mode the new password's hash is stored.
    void PassBtnClick();

    // Whether a user was accepted in this dialog (gates the password change).
    bool LoggedIn() const { return loggedIn_; }

private:
    data::Session* LocalData() const;
    // Whether the form works against the local data (no ini file, or no server connection).
    bool LocalMode() const;
    void ShowCodedError(int code, const std::string& extra);
    // The server path of StartBtnClick: the firm login and the rights.
    void ServerFirmLogin();
    void ConnectFailed();

    data::Session* localData_ = nullptr;
    bool loggedIn_ = false;
    bool inUserExit_ = false;
};

// The start-up's command line: "/l" (exactly), then the user number and the password, fills
// the two edits and makes the password edit the active control. Missing values give empty
// texts; any other first argument changes nothing. Nothing is submitted.
// The server's version reply "version@date@host:port": when the file exists and the address
// is not empty, BackUpHost and BackUpPort are written (an existing line keeps its place, a
// missing one is appended). Returns whether the file was written.
bool WriteBackupFromVersionReply(const std::string& iniPath, const std::string& reply);

// The text of the firm-login refusal code; empty for -750.
std::string FirmLoginRefusalText(int code);

void ApplyLoginArguments(TLogoForm& form, const std::vector<std::string>& args);

} // namespace app
