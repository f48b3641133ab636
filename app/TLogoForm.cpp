// The login dialog and the command-line prefill of its two edits.
#include "app/TLogoForm.h"

#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <utility>

#include "admin/posting/PasswordHash.h"
#include "admin/posting/UserRights.h"
#include "app/LocalServerHost.h"
#include "app/PasswordRule.h"
#include "app/ServerList.h"
#include "app/TChangePass_Frm.h"
#include "app/TFirmaCh_Frm.h"
#include "app/TFormMess.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "common/Tokens.h"
#include "common/VersionCompare.h"
#include "common/notice/NoDefaultQuestion.h"
#include "platform/core/Clock.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Ini.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/core/Version.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "platform/net/NetErrors.h"
#include "platform/ui/Application.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/ReentryGuard.h"
#include "server/TDataSnapClient_Frm.h"

namespace app {

namespace {

// The firm records each version of the program at its first login; a failure only loses the
// history's row.
void RecordVersion(TServerMethods1Client& server) {
    try {
        server.RecordProgramVersion(core::BuiltVersionText());
    } catch (const std::exception&) {
    }
}

// The function-local static is created on first use, so an updater can be registered at any point
// of the start-up. The reference lets SetUpdater replace the stored function and GOUpdate read it.
std::function<void(TLogoForm&)>& RegisteredUpdater() {
    static std::function<void(TLogoForm&)> updater;
    return updater;
}

constexpr int kLanguageGroup = 1;
constexpr int kConnectAttempts = 4;

// A text found in the message after its first character.
bool ContainsAfterFirst(const std::string& msg, std::string_view what) {
    return msg.size() > 1 && msg.find(what, 1) != std::string::npos;
}

// Decides in ConnectAndInit between the general no-connection text and the raw message. The codes
// are searched from the second character on, so "Error 10061" matches while a message that begins
// with 10061 does not; "Connection timeout" must stand at the very start.
bool IsNoConnectionMessage(const std::string& msg) {
    for (std::string_view code :
         {"10060", "10061", "10051", "Connection refused", "Connection reset by peer"})
        if (ContainsAfterFirst(msg, code))
            return true;
    return msg.rfind("Connection timeout", 0) == 0;
}

// The modification date and time of the running executable.
std::string ExecutableFileTime() {
    struct stat st {};
    // When the file cannot be examined the text is empty, and the version message shows no time
    // for the client.
    if (::stat(core::ExecutablePath().c_str(), &st) != 0)
        return {};
    std::tm tm{};
    localtime_r(&st.st_mtime, &tm);
    // tm counts years from 1900 and months from 0, hence the additions. tm_sec may be 60 for a
    // leap second, which is cut to 59 to stay within the minute.
    const core::DateTime d = core::EncodeDateTime(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                                                  tm.tm_hour, tm.tm_min, std::min(tm.tm_sec, 59));
    return core::FormatDateTime("dd.mm.yyyy hh:nn:ss", d);
}

} // namespace

std::string ClientVersionText() {
    return core::BuiltVersionText();
}

bool RegionalSettingsOk() {
    // Today's date is written with both patterns and the results are compared, so what counts is
    // how the date is printed and not how the pattern is spelled.
    const core::FormatSettings& fs = core::ProcessFormatSettings();
    const core::DateTime today = core::Date();
    return fs.DecimalSeparator == '.' && core::FormatDateTime(fs.ShortDateFormat, today) ==
                                             core::FormatDateTime("dd.mm.yyyy", today);
}

std::string DefaultLoginPassword() {
    const std::string value = common::ReadRegSetting("DefaultLoginPassword");
    return value.empty() ? std::string("pelva98") : value;
}

TLogoForm::TLogoForm(ui::Component* owner) : ui::Form(owner, "LogoForm") {
    SetCaption("Orvanteks Ltd.");
    SetKeyPreview(true);
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetClientWidth(520);
    SetClientHeight(330);

    TopPan.SetBounds(0, 0, 520, 60);
    TopPan.SetCaption("Орвантекс ЕООД");
    UserLb.SetCaption("№ потребител / User Number");
    UserLb.SetBounds(16, 76, 180, 16);
    NameLb.SetCaption("Име  / User Name");
    NameLb.SetBounds(16, 106, 180, 16);
    PassLb.SetCaption("Парола / Password");
    PassLb.SetBounds(16, 136, 180, 16);

    UserEdit.SetTag(100);
    UserEdit.SetMaxLength(20);
    UserEdit.SetBounds(200, 72, 120, 21);
    UserLabel.SetBounds(200, 106, 300, 16);
    PassEdit.SetTag(120);
    PassEdit.SetMaxLength(20);
    PassEdit.SetPasswordChar(U'*');
    PassEdit.SetBounds(200, 132, 120, 21);

    // The three buttons share one group, and AllowAllUp permits a state with none pressed.
    // StartBtn.Down() is more than looks: ConnectAndInit reads it as a request to start.
    for (ui::SpeedButton* b : {&BgBtn, &EngBtn, &StartBtn}) {
        b->SetGroupIndex(kLanguageGroup);
        b->SetAllowAllUp(true);
    }
    BgBtn.SetCaption("Български");
    BgBtn.SetTag(10);
    BgBtn.SetBounds(16, 170, 150, 30);
    EngBtn.SetCaption("English         ");
    // BgBtnClick tells the languages apart by this tag: 20 is English, any other value Bulgarian.
    EngBtn.SetTag(20);
    EngBtn.SetBounds(180, 170, 150, 30);
    StartBtn.SetCaption("Старт/Start");
    StartBtn.SetBounds(344, 170, 160, 30);
    ExitBtn.SetCaption("Изход/Exit");
    ExitBtn.SetBounds(344, 210, 160, 30);

    PassChangeLb.SetCaption("Смяна на паролата: / Change Password");
    PassChangeLb.SetBounds(16, 214, 240, 16);
    PassBtn.SetCaption("...");
    PassBtn.SetBounds(260, 210, 30, 30);
    FChange_LBBG.SetCaption("Смяна на сървър:");
    FChange_LBBG.SetBounds(16, 248, 150, 16);
    FChange_LBEn.SetCaption("Change server:");
    FChange_LBEn.SetBounds(16, 264, 150, 16);
    FChangeBtn.SetCaption("...");
    FChangeBtn.SetBounds(260, 248, 30, 30);

    FirmPan.SetBounds(0, 290, 520, 40);
    ProductLb.SetCaption("Pelva");
    ProductLb.SetBounds(344, 76, 160, 16);
    Version.SetBounds(344, 136, 170, 16);
    Version1.SetBounds(345, 137, 170, 16);
    // The shadow of Version: the front end's labels draw no shadow, so it stays hidden.
    Version1.SetVisible(false);

    // Both timers are armed only by the login, and their intervals are in milliseconds. STimer
    // closes the connection 3 seconds after the start of a firm login that has not ended;
    // AutoDisconnectTimer allows 2 minutes for choosing a firm.
    STimer.SetInterval(3000);
    STimer.SetEnabled(false);
    AutoDisconnectTimer.SetInterval(120000);
    AutoDisconnectTimer.SetEnabled(false);

    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnKeyPress = ui::Bind(this, &TLogoForm::FormKeyPress);
    OnKeyDown = ui::Bind(this, &TLogoForm::FormKeyDown);
    STimer.OnTimer = [this](ui::Component&) { STimerTimer(); };
    AutoDisconnectTimer.OnTimer = [this](ui::Component&) { AutoDisconnectTimerTimer(); };
    ExitBtn.OnClick = [this](ui::Component&) { ExitBtnClick(); };
    FChangeBtn.OnClick = [this](ui::Component&) { FChangeBtnClick(); };
    UserEdit.OnEnter = [this](ui::Component&) { UserEditEnter(); };
    UserEdit.OnExit = [this](ui::Component&) { UserEditExit(); };
    PassEdit.OnEnter = [this](ui::Component&) { GlEnter(); };
    PassEdit.OnExit = [this](ui::Component&) { PassEditExit(); };
    StartBtn.OnClick = [this](ui::Component&) { StartBtnClick(); };
    BgBtn.OnClick = [this](ui::Component& sender) { BgBtnClick(sender); };
    EngBtn.OnClick = [this](ui::Component& sender) { BgBtnClick(sender); };
    PassBtn.OnClick = [this](ui::Component&) { PassBtnClick(); };
}

// Local mode means that no ini file was found or that there is no data module at all, so callers
// that go on to use DataModule() still have to test it for null.
bool TLogoForm::LocalMode() const {
    return DataModule() == nullptr || !DataModule()->IniFound;
}

void TLogoForm::FormCreate() {
    // -1 marks that nobody is logged in: BgBtnClick then saves no language, and FChangeBtnClick
    // offers servers instead of firms.
    common::CurrentSession().CurrentUserNo = -1;
    if (LocalMode()) {
        FChangeBtn.Hide();
        FChange_LBBG.Hide();
        FChange_LBEn.Hide();
    } else {
        // The user's name is shown in local mode only, before the login.
        NameLb.Hide();
        UserLabel.Hide();
        FirmPan.SetCaption("<P align=\"center\">Текущ сървър: " + DataModule()->AppServerName +
                           "</P>");
    }
}

void TLogoForm::UserEditEnter() {
    if (!LocalMode())
        return;
    // Returning to the number field discards the user found before, so the name shown cannot
    // belong to another number, and PassBtn does nothing until the next login.
    UserLabel.SetCaption({});
    loggedIn_ = false;
}

void TLogoForm::UserEditExit() {
    if (!LocalMode() || UserEdit.Text().empty() || inUserExit_)
        return;
    // Moving the focus from here fires this handler again.
    const ui::ReentryGuard reset(inUserExit_);
    // Only a plain number passes in local mode; the "5/12" form with a firm is refused here and
    // serves the server login, where this handler returns at once.
    std::optional<int> number = core::TryStrToInt(UserEdit.Text());
    if (!number) {
        ui::ShowPlainMessage("Невалиден тип на данните!");
        UserEdit.Clear();
        UserEdit.SetFocus();
        return;
    }
    // The number is set before the language is applied below, because BgBtnClick saves the
    // language for the session's current user.
    common::CurrentSession().CurrentUserNo = *number;
    LocalServerHost* host = LocalHost();
    const std::optional<LocalUser> user = host ? host->FindUser(*number) : std::nullopt;
    if (!user) {
        ShowCodedError(9005, {});
        UserEdit.Clear();
        UserEdit.SetFocus();
        return;
    }
    UserLabel.SetCaption(user->Name);
    const int lang = user->Lang;
    if (lang == 0)
        BgBtnClick(BgBtn);
    else if (lang == 1)
        BgBtnClick(EngBtn);
    PassEdit.SetEnabled(true);
    PassEdit.SetFocus();
}

void TLogoForm::GlEnter() {
    if (!UserEdit.Text().empty())
        return;
    ui::ShowPlainMessage("Липсва номер потребител ");
    UserEdit.SetFocus();
}

void TLogoForm::StartBtnClick() {
    // A live connection means that the user login is done and only the firm login remains.
    // Otherwise Start works only in local mode with both fields filled; in server mode the
    // connection is opened by leaving the password field.
    bool connected = DataModule() != nullptr && DataModule()->ClientSQLCon.Connected();
    if (connected) {
        ServerFirmLogin();
        return;
    }
    // Local mode logs in here: the server in this process checks the password and the rights.
    if (LocalMode() && DataModule() != nullptr && !UserEdit.Text().empty() &&
        !PassEdit.Text().empty()) {
        // startAfterInit_ makes ConnectAndInit call this method again once the user is logged in.
        // The connection is open by then, so the inner call goes to ServerFirmLogin instead of
        // coming back here. The flag is cleared right after, so a later login is not started by
        // it.
        startAfterInit_ = true;
        ConnectAndInit();
        startAfterInit_ = false;
        if (DataModule()->ClientSQLCon.Connected())
            return;
    }
    // Nothing was started: the button is released, otherwise the next ConnectAndInit would read it
    // as a request to start.
    StartBtn.SetDown(false);
    BgBtn.SetFlat(true);
    EngBtn.SetFlat(true);
}

// Serves both language buttons and is also called directly with the language stored for the user.
// It sets the suffix that ServerFirmLogin hands to the session, the index sent with UserInit, and
// the captions of the start and exit buttons.
void TLogoForm::BgBtnClick(ui::Component& sender) {
    bool english = sender.Tag() == 20;
    LanguageSuffix = english ? "_TextGB" : "_Text";
    LanguageIndex = english ? 1 : 0;
    StartBtn.SetCaption(english ? "Start" : "Старт");
    ExitBtn.SetCaption(english ? "Exit" : "Изход");
    for (ui::SpeedButton* b : {&BgBtn, &EngBtn}) {
        ui::Font f = b->GetFont();
        f.Size = 14;
        b->SetFont(f);
    }
    ui::SpeedButton& chosen = english ? EngBtn : BgBtn;
    ui::SpeedButton& other = english ? BgBtn : EngBtn;
    chosen.SetDown(true);
    chosen.SetFlat(false);
    other.SetDown(false);
    other.SetFlat(true);
    // The choice is saved here only in local mode and for a known number; in server mode the index
    // travels with the next UserInit instead.
    if (LocalMode() && common::CurrentSession().CurrentUserNo >= 0) {
        if (LocalServerHost* host = LocalHost())
            host->SaveUserLang(common::CurrentSession().CurrentUserNo, LanguageIndex);
    }
}

void TLogoForm::PassBtnClick() {
    if (!loggedIn_)
        return;
    // Typing a new password may take longer than the firm choice allows, so in server mode the
    // timer is switched off, set to 6 minutes and started anew.
    if (!LocalMode()) {
        AutoDisconnectTimer.SetEnabled(false);
        AutoDisconnectTimer.SetInterval(360000);
        AutoDisconnectTimer.SetEnabled(true);
    }
    // Esc or "Отказ" leaves the change; "Запис" only closes with an acceptable password.
    auto& dlg = ui::CreateForm<TChangePass_Frm>(*this);
    if (dlg.ShowModal() != ui::mrOk) {
        dlg.Release();
        return;
    }
    // The text is copied before Release, after which dlg must not be used.
    const std::string answer = dlg.Pass1.Text();
    dlg.Release();
    TServerMethods1Client* server =
        DataModule() != nullptr ? DataModule()->AppServer.get() : nullptr;
    // The number the login gave, not the typed text ("5/12" names the firm as well).
    const int number = common::CurrentSession().CurrentUserNo;
    // PassEdit still holds the password used for this login, and it is sent along with the new
    // one. After a successful change the program ends through the exit button, so work goes on
    // only after a new start and login.
    if (server != nullptr && number > 0 &&
        server->ChangeUserPassword(number, PassEdit.Text(), answer)) {
        ShowCodedError(130, "Вашата паролата беше заменена успешно!");
        ExitBtn.Click();
    } else {
        ui::ShowPlainMessage("Възникна грешка при замяната на паролата!");
    }
}

void TLogoForm::ShowCodedError(int code, const std::string& extra) {
    app::ShowCodedError(code, extra);
}

void TLogoForm::ConnectFailed() {
    // Shared end of a failed login: the user number stays, and only the password has to be typed
    // again.
    PassEdit.Clear();
    PassEdit.SetFocus();
    loggedIn_ = false;
}

void TLogoForm::PassEditExit() {
    // Server mode logs in when the focus leaves a filled password field; local mode waits for
    // Start or Enter. Without a host and port parameter there is nothing to connect to.
    if (DataModule() == nullptr || PassEdit.Text().empty() || LocalMode())
        return;
    TSQLConnection& con = DataModule()->ClientSQLCon;
    if (!con.HasParam("HostName") || !con.HasParam("Port"))
        return;
    ConnectAndInit();
}

// Runs the whole user login: opens the connection, compares the versions, calls UserInit and fills
// FTB with the user's firms. On success it either goes straight on to the firm login or leaves the
// form waiting with Start pressed. DataModule() must not be null; both callers test it first.
void TLogoForm::ConnectAndInit() {
    TDataSnapClient_Frm& dm = *DataModule();
    TSQLConnection& con = dm.ClientSQLCon;
    // With the connection already open there is no second user login; leaving the password field
    // again counts as Start when that button is down.
    if (con.Connected()) {
        if (StartBtn.Down())
            StartBtnClick();
        return;
    }
    if (!con.HasParam("CommunicationProtocol"))
        con.SetParamValue("CommunicationProtocol", "tcp/ip");
    if (!con.HasParam("DatasnapContext"))
        con.SetParamValue("DatasnapContext", "datasnap/");

    std::string userText = UserEdit.Text();
    int firmOverride = 0;
    // "5/12" is user 5 with firm 12. A firm part that is no number gives -1, which the test for a
    // positive value below ignores, and a slash in the first position is not treated as a
    // separator.
    if (std::size_t slash = userText.find('/'); slash != std::string::npos && slash >= 1) {
        std::vector<std::string> parts = core::Split(userText, '/');
        firmOverride = core::TryStrToInt(parts[1]).value_or(-1);
        userText = parts[0];
    }
    // The machine id and the user are joined by a zero byte. It is built as a one-character
    // string, because a literal holding just that byte would be appended as an empty C string.
    con.SetParamValue("DSAuthenticationUser", dm.LocalMachineID + std::string(1, '\0') + userText);
    con.SetParamValue("DSAuthenticationPassword", PassEdit.Text());

    // There are at most four attempts: the first goes to the main server and, if it fails and a
    // backup is known, the other three go to the backup. A refused password ends the loop at once,
    // since repeating it could not help; it is recognised by the exception's type or by the
    // message text.
    for (int attempt = 0; !con.Connected();) {
        try {
            con.Open();
        } catch (const net::AuthenticationError&) {
            ui::ShowMessageDialog("Невалидна парола!", ui::mtInformation, {}, {ui::mbOK});
            ConnectFailed();
            return;
        } catch (const std::exception& e) {
            const std::string msg = e.what();
            if (ContainsAfterFirst(msg, "Authentication manager rejected user credentials")) {
                ui::ShowMessageDialog("Невалидна парола!", ui::mtInformation, {}, {ui::mbOK});
                ConnectFailed();
                return;
            }
            if (attempt == 0 && con.HasParam("BackUpHostName")) {
                // The backup address replaces the main one in the parameters, so the callback
                // channel set up in ServerFirmLogin also goes to the server that answered.
                con.SetParamValue("HostName", con.ParamValue("BackUpHostName"));
                con.SetParamValue("Port", con.ParamValue("BackUpPort"));
                con.SetParamValue("ConnectTimeout", "5000");
            }
            if (++attempt >= kConnectAttempts) {
                ui::ShowMessageDialog(IsNoConnectionMessage(msg)
                                          ? "Няма връзка със сървъра!\r\n    Опитайте отново!"
                                          : msg,
                                      ui::mtError, {}, {ui::mbOK});
                ConnectFailed();
                return;
            }
        }
    }
    // A failure after the connection opened ends here silently; a later exit from the password
    // field goes on with the firm login.
    try {
        // AppServer is built over the open connection, so it can only be made after the loop; a
        // refused login below drops it again.
        dm.AppServer = std::make_unique<TServerMethods1Client>(con.DBXConnection());
        const std::string reply = dm.AppServer->GetServerVersion(true);
        // The reply is split at "@": part 0 is the version, part 1 the server's date, and part 2,
        // when present, the backup address that goes into the ini file.
        const std::string serverDate =
            core::Pos("@", reply) >= 2 ? common::Qstr(reply, 1, U'@') : std::string{};
        SrvVer = common::Qstr(reply, 0, U'@');
        if (!dm.IniFileName().empty())
            WriteBackupFromVersionReply(dm.IniFileName(), reply);
        applyVersion_ = common::ReadRegSetting("ApplyVerssion") == "1";
        CheckVersions(serverDate);
        // A set UpdateInstalled ends the login before UserInit, so a program that has just been
        // updated does not log the user in.
        if (common::CurrentSession().UpdateInstalled)
            return;

        std::unique_ptr<data::Stream> rcvStream;
        std::int64_t rcvSize = 0;
        SessionId = dm.LocalMachineID;
        std::int32_t lang = LanguageIndex;
        std::int32_t lastFid = LastFID;
        // lang and lastFid are read again after the call: the one picks the language button, the
        // other becomes the preselected firm.
        const std::int32_t r =
            dm.AppServer->UserInit(userText, SessionId, lang, lastFid, rcvStream, rcvSize);
        LastFID = lastFid;
        common::CurrentSession().CurrentUserNo = r;
        // A positive number alone is not enough: the firm list must also arrive and load into FTB,
        // otherwise the connection is closed as after a refusal.
        if (r > 0 && rcvStream && data::StreamToMemTable(rcvStream, FTB, rcvSize, true)) {
            // From here the user holds a connection without a firm, which the timer ends after its
            // interval.
            AutoDisconnectTimer.SetEnabled(true);
            FChange_LBBG.SetCaption("Смяна на база данни:");
            FChange_LBEn.SetCaption("Change database:");
            FTB->SetIndexFieldNames("ID");
            if (lang == 0)
                BgBtnClick(BgBtn);
            else if (lang == 1)
                BgBtnClick(EngBtn);
            if (firmOverride > 0)
                LastFID = firmOverride;
            // A remembered or typed firm that is not in the user's list falls back to the first
            // row, and LastFID follows, so the caption and the later firm login agree.
            if (!FTB->Locate("ID", {data::Value(LastFID)})) {
                FTB->First();
                LastFID = static_cast<int>(FTB->FieldByName("Id").AsInteger());
            }
            FirmPan.SetCaption("<P align=\"center\">Текуща фирма: " +
                               FTB->FieldByName("Name").AsString() + "</P>");
            UserEdit.SetReadOnly(true);
            PassEdit.SetReadOnly(true);
            loggedIn_ = true;
            // Start was already asked for, so the firm login follows at once; the password advice
            // at the end is given only when the form stays open for the user.
            if (StartBtn.Down() || startAfterInit_) {
                StartBtnClick();
                return;
            }
            UserEdit.SetTabStop(false);
            SetActiveControl(&PassEdit);
            // Releasing the language buttons and pressing Start prepares the next step: leaving
            // the password field now finds StartBtn down and begins the firm login.
            for (ui::SpeedButton* b : {&BgBtn, &EngBtn}) {
                b->SetDown(false);
                b->SetFlat(true);
            }
            StartBtn.SetDown(true);
            StartBtn.SetFlat(false);
            CheckPasswordQuality();
            return;
        }
        // Reached when UserInit gave no valid user or no firm list came; the connection must not
        // stay open without a login. A result of -999 gets its own message, because there the
        // password is not the reason.
        con.Close();
        dm.AppServer.reset();
        ui::ShowPlainMessage(r == -999 ? "В момента сървъра извършва автоматична профилактика!\r\n"
                                         "Моля, опитайте отново след малко !"
                                       : "Невалидна парола!");
        ConnectFailed();
    } catch (const std::exception&) {
    }
}

// Logs in to the firm LastFID over the open connection. Success loads the rights table, sets up
// the callback channel and closes the form with mrOk; a refusal closes the connection and unlocks
// both fields for a new user login.
void TLogoForm::ServerFirmLogin() {
    TDataSnapClient_Frm& dm = *DataModule();
    const ui::Cursor previous = GetCursor();
    SetCursor(ui::Cursor::HourGlass);
    // The destructor restores the cursor on every way out, including the early return and an
    // exception.
    struct Restore {
        TLogoForm& form;
        ui::Cursor c;
        ~Restore() { form.SetCursor(c); }
    } restore{*this, previous};
    try {
        std::unique_ptr<data::Stream> rights;
        std::int64_t rightsSize = 0;
        // A firm has been chosen, so the idle timer stops and STimer takes over. If FirmaLogin
        // throws, STimer is left running and closes the connection when it fires.
        AutoDisconnectTimer.SetEnabled(false);
        STimer.SetEnabled(true);
        std::int32_t arh = 0, dbState = 0;
        std::string dbMsg;
        const bool ok = dm.AppServer != nullptr &&
                        dm.AppServer->FirmaLogin(LastFID, rights, rightsSize, arh, dbState, dbMsg);
        FirmArhCounter = arh;
        FirmDBState = dbState;
        FirmDbMsg = dbMsg;
        // The session gets the firm's state before the result is examined, so it is filled after a
        // refusal as well.
        common::CurrentSession().ArhCounter = arh;
        common::CurrentSession().FirmDBState = dbState;
        common::CurrentSession().FirmDbMsg = dbMsg;
        common::CurrentSession().LanguageSuffix = LanguageSuffix;
        if (ok && rights && data::StreamToMemTable(rights, dm.CDSPrava, rightsSize, true)) {
            CurrentFirmId = LastFID;
            STimer.SetEnabled(false);
            dm.CDSPrava->SetIndexFieldNames("Sviral1_id;Sviral2_id;Sviral3_id");
            StartBtn.SetEnabled(false);
            // The channel rides on the authenticated session: no password is handed to it.
            dm.DSCCBManager.ManagerId = SessionId;
            dm.DSCCBManager.DSHostname = dm.ClientSQLCon.ParamValue("HostName");
            dm.DSCCBManager.DSPort = dm.ClientSQLCon.ParamValue("Port");
            // For user 5 the name is "#CallBack#5".
            dm.DSCCBManager.UserName =
                "#CallBack#" + std::to_string(common::CurrentSession().CurrentUserNo);
            dm.DSCCBManager.SetConnection(&dm.ClientSQLCon);
            dm.DSCCBManager.RegisterCallback(SessionId, std::make_unique<TClientCallBack>());
            RecordVersion(*dm.AppServer);
            // Set last, so mrOk is given only after the rights are loaded and the callback is
            // registered.
            SetModalResult(ui::mrOk);
            return;
        }
        STimer.SetEnabled(false);
        dm.ClientSQLCon.Close();
        dm.AppServer.reset();
        UserEdit.SetReadOnly(false);
        PassEdit.SetReadOnly(false);
        UserEdit.SetFocus();
        PassEdit.Clear();
        StartBtn.SetDown(false);
        StartBtn.SetFlat(true);
        // On a refusal rightsSize carries the reason instead of a length. Its low 32 bits are read
        // as a signed number, so 4294966546 becomes -750, a code whose empty text keeps the
        // message box away.
        const std::string text = FirmLoginRefusalMessage(
            static_cast<std::int32_t>(static_cast<std::uint32_t>(rightsSize)), dbMsg);
        if (!text.empty())
            ui::ShowPlainMessage(text);
    } catch (const std::exception&) {
    }
}

void TLogoForm::FormShow() {
    if (!RegionalSettingsOk()) {
        // The remote-support tool that Retry starts does not exist here; both answers end.
        ui::ShowMessageDialog("ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!ВНИМАНИЕ!\r\n\r\n"
                              "За да може Pelva98 да функционира коректно, трябва да коригирате\r\n"
                              "регионалните настройки на Windows както следва:\r\n"
                              "DecimalSeparator: . (точка)\r\nShortDate format: dd.MM.yyyy\r\n\r\n"
                              "За свързване към Орвантекс ЕООД изберете Retry.",
                              ui::mtWarning, {}, {ui::mbOK, ui::mbRetry});
        common::CurrentSession().ProgramExitCode = 1;
        SetModalResult(ui::mrAbort);
        ui::App().Terminate();
        return;
    }
    clientVersion_ = ClientVersionText();
    // FormCreate hides the change button in local mode, so the text begins with "Client Version"
    // in server mode and with plain "Version" otherwise.
    const std::string text =
        std::string(FChangeBtn.Visible() ? "Client " : "") + "Version: " + clientVersion_;
    Version.SetCaption(text);
    Version1.SetCaption(text);
    loggedIn_ = false;
}

void TLogoForm::CheckVersions(const std::string& serverDate) {
    if (clientVersion_.empty())
        clientVersion_ = ClientVersionText();
    // Equal versions end the check silently. Otherwise the message is shown in any case, and the
    // setting read into applyVersion_ only keeps the updater from starting.
    if (common::CompareVersionStrings(SrvVer, clientVersion_) == 0)
        return;
    ui::ShowPlainMessage("Има разминаване във версиите!\r\nClient - " + clientVersion_ + " от " +
                         ExecutableFileTime() + "\r\nAppServer - " + SrvVer + " от " + serverDate +
                         "\r\r\nСистемата ще пристъпи към автоматично обновяване!");
    if (!applyVersion_)
        GOUpdate();
}

void TLogoForm::CheckPasswordQuality() {
    const std::string& typed = PassEdit.Text();
    if (typed != DefaultLoginPassword() && CheckPasswordStrength(typed) <= 0)
        return;
    ui::ShowMessageDialog("ВНИМАНИЕ! Текущата Ви парола не е достатъчно надеждна!\r\n"
                          "Моля, заменете я с по-надеждна!",
                          ui::mtInformation, {}, {ui::mbOK});
    // The click opens the change dialog, which works because ConnectAndInit has set loggedIn_
    // before this check.
    PassBtn.Click();
}

void SetUpdater(std::function<void(TLogoForm&)> updater) {
    RegisteredUpdater() = std::move(updater);
}

void TLogoForm::GOUpdate() {
    // Without a registered updater nothing happens and the login continues.
    if (const auto& updater = RegisteredUpdater())
        updater(*this);
}

void TLogoForm::FChangeBtnClick() {
    if (DataModule() == nullptr)
        return;
    TDataSnapClient_Frm& dm = *DataModule();
    data::MemTable* list = nullptr;
    std::string current;
    // Before a user login the button offers the servers of the ini file, after it the firms in
    // FTB. A login that the server answered with 0 or less still counts as none here.
    if (common::CurrentSession().CurrentUserNo < 1) {
        IniName = dm.IniFileName();
        core::IniFile ini(IniName);
        const std::optional<std::string> servers = ini.Find("AppServerList");
        if (!ini.Exists() || !servers)
            return;
        const std::string host = ini.Read("AppServerHost");
        const std::string port = ini.Read("AppServerPort");
        const std::string name = ini.Read("AppServerName");
        SRVTB = std::make_unique<data::MemTable>();
        SRVTB->FieldDefs() = {{"SrvAddres", data::FieldType::String, 200, true},
                              {"SrvName", data::FieldType::String, 50, true},
                              {"BackUp", data::FieldType::String, 200, false}};
        SRVTB->CreateDataSet();
        for (const ServerListEntry& e : ParseServerList(*servers)) {
            SRVTB->Append();
            SRVTB->FieldByName("SrvAddres").SetAsString(e.SrvAddres);
            SRVTB->FieldByName("SrvName").SetAsString(e.SrvName);
            SRVTB->FieldByName("BackUp").SetAsString(e.BackUp);
            SRVTB->Post();
        }
        // The server in use is looked up as "host:port" without regard to case; when the list does
        // not hold it, the first row is selected.
        if (!SRVTB->Locate("SrvAddres", {data::Value(host + ":" + port)},
                           {.CaseInsensitive = true}))
            SRVTB->First();
        list = SRVTB.get();
        current = "<P align=\"center\">Текущ сървър: " + name + "</P>";
    } else {
        if (!FTB)
            return;
        if (!FTB->Locate("Id", {data::Value(LastFID)}))
            FTB->First();
        list = FTB.get();
        current = FirmPan.Caption();
    }
    FirmChoice choice;
    choice.ServerChosen = [this](const std::string& srvName, const ServerAddress& address,
                                 const ServerAddress& backup) {
        FirmPan.SetCaption("<P align=\"center\">Текущ сървър: " + srvName + "</P>");
        WriteServerChoice(IniName, address, backup, srvName);
    };
    // The chooser lets go of SRVTB before it calls this, so the table can be destroyed while that
    // form is still open.
    choice.ServerListReleased = [this] { SRVTB.reset(); };
    choice.FirmChosen = [this](const std::string& firmName, int id) {
        FirmPan.SetCaption("<P align=\"center\">Текуща фирма: " + firmName + "</P>");
        // Only the remembered firm changes here; it is entered when Start is pressed.
        LastFID = id;
    };
    auto& chooser = ui::CreateForm<TFirmaCh_Frm>(*this, std::move(choice));
    chooser.CurrentFirm.SetCaption(current);
    // list points to SRVTB only in the server branch, so the comparison gives the chooser its
    // mode.
    chooser.SetList(*list, list == SRVTB.get());
    chooser.SetLeft(Left() + Width() + 2);
    chooser.SetTop(Top());
    // Show does not wait, so the callbacks run after this method has returned; they capture the
    // form and none of the locals.
    chooser.Show();
}

void TLogoForm::ExitBtnClick() {
    // An error while closing the connection or the main window is swallowed, so that the program
    // still ends.
    try {
        if (DataModule() != nullptr && DataModule()->ClientSQLCon.Connected())
            DataModule()->ClientSQLCon.Close();
        if (ui::Form* main = ui::App().MainForm(); main != nullptr && main != this)
            main->Close();
    } catch (const std::exception&) {
    }
    SetModalResult(ui::mrCancel);
    ui::App().Terminate();
}

// Enter moves on as Tab does; once the password can be checked (local mode, from the password
// field) or the user is logged in (server mode, whatever the language buttons show), it starts.
void TLogoForm::FormKeyPress(ui::Component&, char32_t& key) {
    if (key != U'\r')
        return;
    key = 0;
    // Enter on the exit button must leave; without this test a logged-in user would start the firm
    // login instead.
    if (ActiveControl() == &ExitBtn) {
        ExitBtn.Click();
        return;
    }
    const bool connected = DataModule() != nullptr && DataModule()->ClientSQLCon.Connected();
    if ((connected && loggedIn_) ||
        (!connected && LocalMode() && ActiveControl() == &PassEdit && !PassEdit.Text().empty())) {
        StartBtnClick();
        return;
    }
    SelectNext(true);
}

void TLogoForm::FormKeyDown(ui::Component&, int& key, ui::ShiftState shift) {
    // The key is tied to the button's visibility, so F12 does nothing in local mode, where
    // FormCreate hides it.
    if (key == ui::VK_F12 && FChangeBtn.Visible()) {
        key = 0;
        FChangeBtnClick();
        return;
    }
    // Ctrl+Shift+Up starts an update by hand after a question, whatever the comparison of the
    // versions gave, but only over an open connection.
    if (key == ui::VK_UP && shift == (ui::ssCtrl | ui::ssShift) && DataModule() != nullptr &&
        DataModule()->ClientSQLCon.Connected()) {
        key = 0;
        if (common::ConfirmDefaultNo("Системата ще пристъпи към обновяване на версията!\r\n"
                                     "Сигурни ли сте, че желаете да продължите?",
                                     ui::App().Title()))
            GOUpdate();
    }
}

void TLogoForm::STimerTimer() {
    if (DataModule() != nullptr && DataModule()->ClientSQLCon.Connected())
        DataModule()->ClientSQLCon.Close();
    STimer.SetEnabled(false);
}

void TLogoForm::AutoDisconnectTimerTimer() {
    if (DataModule() != nullptr && DataModule()->ClientSQLCon.Connected()) {
        // The log entry is sent while the connection is still open, and a failure to send it must
        // not prevent the close.
        try {
            if (DataModule()->AppServer)
                DataModule()->AppServer->RemoteLogMessage(
                    "RemoteMsg", "Forced Disconnect - No Firm Selected 2min.");
        } catch (const std::exception&) {
        }
        DataModule()->ClientSQLCon.Close();
    }
    AutoDisconnectTimer.SetEnabled(false);
    // The minutes come from the interval in force: 120000 gives 2, and 360000, set by
    // PassBtnClick, gives 6.
    ui::ShowPlainMessage("Не е избрана фирма в рамките на " +
                         std::to_string(AutoDisconnectTimer.Interval() / 60000) +
                         " минути след влизането." + "\r\nВръзката със сървъра е прекратена и " +
                         "програмата ще бъде затворена.");
    SetModalResult(ui::mrCancel);
    ui::App().Terminate();
}

// Of the listed codes only -750 gives an empty text, which callers take as "show nothing"; an
// unlisted code gets the general last text.
std::string FirmLoginRefusalText(int code) {
    switch (code) {
    case -100:
        return "Грешка! Дублирана сесия - вече имате сесия в тази фирма!";
    case -200:
        return "Грешка! Нямате делегирани права в избраната фирма!";
    case -300:
        return "Грешка! Имате повече от 3 активни сесии!";
    case -400:
        return "Грешка! Този потребител в момента е активен от друго работно място!";
    case -500:
        return "Избраната фирма не е намерена в каталога!";
    case -600:
        return "Избраната фирма временно е недостъпна - извършва се профилактика!";
    case -750:
        return {};
    case -800:
        return "Грешка! Не са попълнени данните за фирмата! (Firma.db is empty)";
    case -900:
        return "Избраната фирма не може да бъде отворена!";
    default:
        return "Избраната фирма не е намерена или текущият потребител няма права в тази фирма!";
    }
}

std::string FirmLoginRefusalMessage(int code, const std::string& serverMessage) {
    const std::string text = FirmLoginRefusalText(code);
    // An empty first text also drops the server's own message, so -750 stays silent even when the
    // server sent one.
    if (text.empty() || serverMessage.empty())
        return text;
    return text + "\r\n" + serverMessage;
}

bool WriteBackupFromVersionReply(const std::string& iniPath, const std::string& reply) {
    const std::vector<std::string> tokens = core::Split(reply, '@');
    // The address is the third part of the reply; without it the ini file is not touched and keeps
    // its former backup.
    if (tokens.size() <= 2 || tokens[2].empty())
        return false;
    core::IniFile ini(iniPath);
    if (!ini.Exists())
        return false;
    const std::vector<std::string> address = core::Split(tokens[2], ':');
    // "backup:211" gives the host "backup" and the port "211". A bare "backup" writes an empty
    // port, so the port of a former backup does not stay beside a new host.
    ini.Set("BackUpHost", address[0]);
    ini.Set("BackUpPort", address.size() > 1 ? address[1] : std::string{});
    ini.Save();
    return true;
}

void ApplyLoginArguments(TLogoForm& form, const std::vector<std::string>& args) {
    if (args.empty() || args[0] != "/l")
        return;
    // After "/l" a missing user or password empties its field; without "/l" as the first argument
    // neither field is changed.
    form.UserEdit.SetText(args.size() > 1 ? args[1] : std::string{});
    form.PassEdit.SetText(args.size() > 2 ? args[2] : std::string{});
    // The focus goes to the password field because in local mode Enter starts the login only from
    // there, and in server mode leaving that field does.
    form.SetActiveControl(&form.PassEdit);
}

} // namespace app
