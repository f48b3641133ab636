// The login dialog: user number and password, language, the connection to the application
// server with failover, the version check, the user and firm login, the local-mode check of the
// user against the local user table, the server and firm chooser, the keys and timers; the
// start-up's command-line prefill.
#pragma once
#include <functional>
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

    // The application server's version and the user's firms (fields ID, Name) after UserInit.
    std::string SrvVer;
    std::unique_ptr<data::MemTable> FTB;
    // The servers of the chooser (fields SrvAddres, SrvName, BackUp) and the ini file it edits.
    std::unique_ptr<data::MemTable> SRVTB;
    std::string IniName;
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

    void FormCreate();
    void FormShow();
    void UserEditEnter();
    void UserEditExit();
    void GlEnter();
    void PassEditExit();
    void StartBtnClick();
    void BgBtnClick(ui::Component& sender);
    // The password change after a login, through the server in both modes.
    void PassBtnClick();
    // Opens the server chooser before the user login, the firm chooser after it.
    void FChangeBtnClick();
    void ExitBtnClick();
    void FormKeyPress(ui::Component& sender, char32_t& key);
    void FormKeyDown(ui::Component& sender, int& key, ui::ShiftState shift);
    void STimerTimer();
    void AutoDisconnectTimerTimer();
    // The automatic update of a new version (runs the registered updater, when there is one).
    void GOUpdate();
    // The version comparison after the connection opened (SrvVer against the client's): the
    // mismatch message and, unless ApplyVerssion is "1", the automatic update.
    void CheckVersions(const std::string& serverDate);

    // Whether a user was accepted in this dialog (gates the password change).
    bool LoggedIn() const { return loggedIn_; }
    // The client version text "5.0.12.045" (set when the form is shown).
    const std::string& ClientVersion() const { return clientVersion_; }

private:
    // Whether the workstation runs in local mode (no ini file): the server in this process, the
    // user's name shown as the number is typed, no server chooser, login with Старт.
    bool LocalMode() const;
    // The connection, the version check and the user login (UserInit) with the typed user and
    // password; a firm login follows at once while Старт is down.
    void ConnectAndInit();
    void ShowCodedError(int code, const std::string& extra);
    // The server path of StartBtnClick: the firm login and the rights.
    void ServerFirmLogin();
    void ConnectFailed();
    // After the user login: the weak or default password notice and the password change.
    void CheckPasswordQuality();

    bool loggedIn_ = false;
    bool inUserExit_ = false;
    bool startAfterInit_ = false; // Старт pressed in local mode: the firm login follows the user's
    bool applyVersion_ = false;
    std::string clientVersion_;
};

// Registers the automatic update of the login (the download of a new version); none until one
// is registered, an empty one removes it.
void SetUpdater(std::function<void(TLogoForm&)> updater);

// The client version text of the running program, as the login shows it.
std::string ClientVersionText();
// The regional check of the login: the program's date and decimal formats are the ones the
// program needs ("dd.MM.yyyy" and ".").
bool RegionalSettingsOk();
// The built-in default login password (registry value DefaultLoginPassword, "pelva98" when
// absent), against which the login warns.
std::string DefaultLoginPassword();

// The start-up's command line: "/l" (exactly), then the user number and the password, fills
// the two edits and makes the password edit the active control. Missing values give empty
// texts; any other first argument changes nothing. Nothing is submitted.
// The server's version reply "version@date@host:port": when the file exists and the address
// is not empty, BackUpHost and BackUpPort are written (an existing line keeps its place, a
// missing one is appended). Returns whether the file was written.
bool WriteBackupFromVersionReply(const std::string& iniPath, const std::string& reply);

// The text of the firm-login refusal code; empty for -750.
std::string FirmLoginRefusalText(int code);
// What the login window shows for a refused firm login: the code's text, then the server's
// message (DbMsg) when it gives one (for -900, why the server closed the firm).
std::string FirmLoginRefusalMessage(int code, const std::string& serverMessage);

void ApplyLoginArguments(TLogoForm& form, const std::vector<std::string>& args);

} // namespace app
