// The main window's creation, showing, closing, window messages and the menu from the rights.
#include "app/TMainForm.h"

#include <unistd.h>

#include <filesystem>

#include "app/FeatureDispatch.h"
#include "app/SessionSettings.h"
#include "app/TLogoForm.h"
#include "app/TTextInForm.h"
#include "common/ClientSession.h"
#include "common/FirmDetails.h"
#include "common/KartLookup.h"
#include "common/SessionId.h"
#include "common/Settings.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/UserInput.h"
#include "printing/FiscalDevice.h"
#include "server/TDataSnapClient_Frm.h"
#include "vat/MailPackages.h"

namespace app {

namespace {

// Every on/off setting in this file goes through here. The four numbers together form the key, so
// a change to any one of them reads a different setting.
bool Flag(int a, int b, int c, int d) {
    return common::ReadBoolSetting(a, b, c, d);
}

// Whether the user's number is one of the comma-separated items of a text setting.
bool UserListed(int a, int b, int c, int d) {
    // Each item is trimmed and compared whole, as text. With "3, 12,40" user 12 matches through "
    // 12", while user 1 does not match "12". An item written "007" does not match user 7, and an
    // empty setting matches nobody.
    for (const auto& item : core::Split(common::GetNastr(a, b, c, d), ','))
        if (core::Trim(item) == std::to_string(common::CurrentSession().CurrentUserNo))
            return true;
    return false;
}

TDataSnapClient_Frm* Module() {
    return DataModule();
}

// Null both when there is no data module and when its AppServer has been reset, as FormClose does
// at its end. The module keeps ownership, so the pointer must not be kept beyond that reset.
TServerMethods1Client* Server() {
    return Module() != nullptr ? Module()->AppServer.get() : nullptr;
}

// A server query into a memory table; false when the call or the load fails (*loadFailed
// tells which).
bool ServerTable(const std::string& sql, int dbId, std::unique_ptr<data::MemTable>& table,
                 bool* loadFailed = nullptr) {
    TServerMethods1Client* server = Server();
    if (server == nullptr)
        return false;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    if (!server->GetSQLResultTb(sql, stream, size, idx, dbId) || !stream)
        return false;
    const bool ok = data::StreamToMemTable(stream, table, size, true);
    if (!ok && loadFailed != nullptr)
        *loadFailed = true;
    return ok;
}

} // namespace

// The controls are built before the handlers are attached, because the handlers work on those
// controls. FormCreate does the set-up that needs no visible window, and FormShow does the rest
// once.
TMainForm::TMainForm(ui::Component* owner) : ui::Form(owner, "MainForm") {
    SetCaption("PELVA '98");
    SetFormStyle(ui::FormStyle::MDIForm);
    SetWindowState(ui::WindowState::Maximized);
    SetKeyPreview(true);
    SetBounds(0, 0, 1024, 720);
    SetMenu(&MainM);
    BuildControls();
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnShow = [this](ui::Component&) { FormShow(); };
    OnActivate = [this](ui::Component&) { FormActivate(); };
    OnResize = [this](ui::Component&) { FormResize(); };
    OnClose = [this](ui::Component& sender, ui::CloseAction& action) { FormClose(sender, action); };
    // Ending the program runs the close query of every child window: a document with unsaved
    // changes asks as its Esc does (Form::CloseQuery of an MDI form).
    OnDestroy = [this](ui::Component&) { FormDestroy(); };
    // Feature messages are tested first and open a window through WMFeature. The message about
    // saved firm data only redraws the desktop, and every other message is ignored here.
    OnMessage = [this](ui::Form&, ui::Message& m) {
        if (m.Msg >= WM_FEATURE_FIRST && m.Msg <= WM_FEATURE_LAST)
            WMFeature(m);
        else if (m.Msg == common::kFirmDataSavedMessage)
            UpdateDesktop();
    };
}

namespace {

// The function-local static holds the one registered window, and the reference returned lets
// FormCreate set it and ForgetMainWindow clear it. It is null before the first creation and after
// the registered window is gone.
TMainForm*& RegisteredMainWindow() {
    static TMainForm* main = nullptr;
    return main;
}

} // namespace

TMainForm* MainWindow() {
    return RegisteredMainWindow();
}

TMainForm::~TMainForm() {
    ForgetMainWindow();
}

// Runs from both FormDestroy and the destructor, so it must bear being called twice. The
// comparison with this keeps a dying window from clearing the registration of another one created
// in the meantime.
void TMainForm::ForgetMainWindow() {
    if (RegisteredMainWindow() == this)
        RegisteredMainWindow() = nullptr;
    ForgetFeatureShell(this);
}

// The window registers itself first, so MainWindow() already answers during the steps that follow.
// LoadFirmData may ask the application to terminate, but it returns normally and the exception
// handler is still installed after it.
void TMainForm::FormCreate() {
    RegisteredMainWindow() = this;
    SetFeatureShell(this);
    LoadSessionSettings();
    AdjustPanels();
    RemoteBar.SetVisible(true);
    StartSessionClock();
    ReadSettingCopies();
    PrepareTempDir();
    LoadFirmData();
    // The handler captures this, so it must not outlive the window; FormDestroy removes it.
    ui::App().OnException = [this](ui::Component* sender, const std::exception& e) {
        GlobalExceptionHandler(sender, e);
    };
}

void TMainForm::AdjustPanels() {
    KlonPanel.SetVisible(Flag(4, 802, 880, 300));
    const bool branch = Flag(4, 802, 700, 15);
    LabelKlon.SetVisible(branch);
    KlonE.SetVisible(branch);
    // The text is set only for a visible branch field, from the number already in the session.
    // FormShow loads the user's values later and shows them again.
    if (branch)
        KlonE.SetText(std::to_string(common::CurrentSession().CurrentBranch));
    const bool folder = Flag(4, 802, 880, 302);
    LabelPapka.SetVisible(folder);
    EditPapka.SetVisible(folder);
    const bool unit = Flag(4, 802, 880, 301);
    LabelZveno.SetVisible(unit);
    EditZveno.SetVisible(unit);
    QHelpP.SetVisible(Flag(4, 802, 880, 307));
    if (QHelpP.Visible())
        QHelpP.SetLeft(PanelExit.Left() - QHelpP.Width());
    // With the folder as the only one of the three fields shown, it moves to the left edge and
    // takes the room of the hidden ones. In other combinations the fields keep their places.
    if (folder && !unit && !branch) {
        LabelPapka.SetLeft(3);
        EditPapka.SetLeft(45);
    }
}

// Copies settings into the session so that later code can read a field instead of looking the
// setting up again. A setting changed afterwards is not seen through these copies until they are
// read anew.
void TMainForm::ReadSettingCopies() {
    using namespace common;
    ClientSession& session = CurrentSession();
    session.Nastr_1_703_789_924 = Flag(1, 703, 789, 924);
    session.Nastr_1_703_789_925 = Flag(1, 703, 789, 925);
    session.Nastr_1_703_789_720 = Flag(1, 703, 789, 720);
    session.Nastr_1_703_789_3009 = Flag(1, 703, 789, 3009);
    // Here the list names exceptions: the option is on for everyone except the users listed. With
    // the flag on and the list "5,8", user 5 gets false and user 6 gets true.
    session.Nastr_1_703_789_721 = Flag(1, 703, 789, 721) && !UserListed(1, 703, 789, 4026);
    session.Nastr_1_703_789_920 = Flag(1, 703, 789, 920);
    session.Nastr_1_703_788_888 = Flag(1, 703, 788, 888);
    session.Nastr_4_802_880_811 = static_cast<int>(core::ParseAmount(GetNastr(4, 802, 880, 811)));
    session.Nastr_4_802_880_813 = Flag(4, 802, 880, 813);
    session.Nastr_4_802_880_815 = Flag(4, 802, 880, 815);
    session.Nastr_1_703_789_723 = Flag(1, 703, 789, 723);
    // Starts as false; FormShow turns it on when the setting is on and the user is not in its list
    // of exceptions.
    session.Nastr_1_703_789_3001 = false;
}

void TMainForm::PrepareTempDir() {
    common::ClientSession& session = common::CurrentSession();
    try {
        // The root is assigned before the setting is checked, so TempDir is usable as it stands
        // when the session folder is turned off.
        session.TempDir = core::TempRoot();
        if (!Flag(4, 802, 880, 801))
            return;
        // The session's own folder lies under the temporary root, never in the working folder.
        std::string sid;
        common::NewSessionId("", sid);
        session.TempDir = core::IncludeTrailingPathDelimiter(session.TempDir) + sid;
        std::filesystem::create_directories(session.TempDir);
    } catch (const std::exception&) {
    }
}

void TMainForm::LoadFirmData() {
    // Cleared before the read, so that a failed load cannot leave another firm's values behind.
    // Only LoadFailed ends the program, with exit code 1; other outcomes let the start continue.
    common::CurrentSession().FirmData.clear();
    if (common::ReadFirmData(common::CurrentSession()) == common::FirmDataRead::LoadFailed) {
        ui::ShowPlainMessage("Възникна грешка при изтегляне на данните от TStream!");
        common::CurrentSession().ProgramExitCode = 1;
        ui::App().Terminate();
    }
}

void TMainForm::FormShow() {
    // The show event can come more than once, while the menu, the loads and the start-up checks
    // below must run a single time.
    if (shown_)
        return;
    shown_ = true;
    using namespace common;
    ClientSession& session = CurrentSession();
    const int user = session.CurrentUserNo;
    // This list works the other way round from the exception lists: it names the users who keep
    // the option. A blank list leaves the option on for everyone; with "5,12" user 12 keeps it and
    // user 7 loses it.
    if (session.Nastr_1_703_789_723 && !core::Trim(GetNastr(550, 5, 5, 0)).empty())
        session.Nastr_1_703_789_723 = UserListed(550, 5, 5, 0);
    if (Flag(1, 703, 789, 3001)) {
        session.Nastr_1_703_789_3001 = true;
        session.Nastr_1_703_789_3045 = Flag(1, 703, 789, 3045);
        if (UserListed(1, 703, 789, 3002))
            session.Nastr_1_703_789_3001 = false;
    }
    WallpaperSetup();
    session.Nastr_1_703_789_610 = Flag(1, 703, 789, 610);
    session.Nastr_1_703_789_611 = Flag(1, 703, 789, 611);
    session.Nastr_1_703_789_999 = Flag(1, 703, 789, 999);
    session.Nastr_1_703_789_901 = Flag(1, 703, 789, 901);
    session.Nastr_1_703_789_903 = Flag(1, 703, 789, 903);
    session.Nastr_4_802_880_812 = Flag(4, 802, 880, 812);
    // Each user has an own entry at 1000 plus the user number, so user 12 reads 1012. The entry at
    // 1000 itself, read next, is common to all.
    session.Nastr_1_703_789_UserPrices = GetNastr(1, 703, 789, 1000 + user);
    const std::string text1000 = GetNastr(1, 703, 789, 1000);
    // The copy is never empty: it is "." when the option is off or the common text is blank.
    session.Nastr_1_703_789_1000 =
        session.Nastr_1_703_789_999 && !text1000.empty() ? text1000 : ".";

    ExtToolBar.SetVisible(Flag(1, 50, 50, 500));
    TryState.SetChecked(Flag(1, 1, 0, user));
    // FormClose writes the history back under the same key, so the two must be changed together.
    session.SearchHistory = core::SplitLines(GetNastr(1, 99, user, 1));
    if (ExtToolBar.Visible()) {
        ExtIco.SetChecked(false);
        ExtIcoClick();
    }
    {
        bool loadFailed = false;
        std::unique_ptr<data::MemTable> kartmas;
        // Success implies that Module() is not null, which is why the table can be stored there
        // without a further check. On failure the existing KARTMAS stays as it was and the start
        // goes on after the message.
        if (ServerTable("Select * from KARTMAS Order by NAME", 3, kartmas, &loadFailed)) {
            kartmas->SetIndexFieldNames("NAME");
            Module()->KARTMAS = std::move(kartmas);
        } else {
            ui::ShowPlainMessage(loadFailed ? "Възникна грешка при изтегляне на данните от TStream!"
                                            : "ERROR: KARTMAS not found!");
        }
    }
    LoadExtraIcons();

    SetLeft(0);
    SetTop(0);
    MenuInit(Module() != nullptr ? Module()->CDSPrava.get() : nullptr);

    std::string name;
    KartNoToName("FBDATA", "Spotr", "SPOTRNM_Text", std::to_string(user), name, true);
    session.UserCaption = "Потребител №" + std::to_string(user) + " - " + name;
    std::string branchCaption;
    if (KartNoToName("DBKart", "Wid", "L1", "", branchCaption, false) && !branchCaption.empty())
        SetBranchCaption(branchCaption);
    if (KlonPanel.Visible()) {
        // The saved values are loaded first, then those whose field is hidden are reset to zero,
        // and only then is the result shown. Resetting before the load would let a stored value
        // return for a field the user cannot see.
        LoadBranchFolderUnit(std::to_string(user));
        if (KlonE.Visible()) {
            std::string consi;
            KartNoToName(session.SysAliasName, "ConsiNastr", "Nastr", "9", consi, false);
            session.ConsignmentFlag = SettingTextToBool(consi);
        } else {
            session.CurrentBranch = 0;
            session.ConsignmentFlag = false;
        }
        if (!EditPapka.Visible())
            session.CurrentFolder = 0;
        if (!EditZveno.Visible())
            session.CurrentUnit = "0";
        ShowBranchFolderUnit();
    }
    ArrangeExitPanel();
    printing::InitFiscalDevice();
    UpdateDesktop();
    // The e-mail data packages waiting in the mailbox or left unsent.
    if (Flag(1, 805, 848, 512))
        vat::RunMailPackageChecksAtStart();
}

// Gives an empty text when the rights table is missing or closed, or has no such row. Locate moves
// the cursor of the shared table, so this must not be called from within a loop over it.
std::string TMainForm::FeatureText(int menu1, int menu2, int feature) const {
    TDataSnapClient_Frm* dm = Module();
    if (dm == nullptr || !dm->CDSPrava || !dm->CDSPrava->Active())
        return {};
    data::MemTable& prava = *dm->CDSPrava;
    if (prava.Locate("SVIRAL1_id;SVIRAL2_id;SVIRAL3_id",
                     {data::Value(menu1), data::Value(menu2), data::Value(feature)}))
        return prava.FieldByName("SVIRAL3_Text").AsString();
    return {};
}

void TMainForm::WMFeature(ui::Message& m) {
    // The first menu number travels in the message number itself. If message 2019 lies in the
    // accepted range, it gives menu 5; with WParam 3 and LParam 12 it opens feature 12 of submenu
    // 3, with a caption beginning "12. ".
    const int menu1 = m.Msg - 2014;
    const int menu2 = static_cast<int>(m.WParam);
    const int feature = static_cast<int>(m.LParam);
    OpenFeature(menu1, menu2, feature,
                std::to_string(feature) + ". " + FeatureText(menu1, menu2, feature));
}

bool TMainForm::FeatureWindowFree(int feature) const {
    // Child windows are matched by Tag alone, so a window belongs to a feature number whichever
    // menu it was opened from.
    for (ui::Form* child : ui::App().MDIChildren())
        if (child->Tag() == feature)
            return false;
    return true;
}

// Builds three menu levels in one pass, starting a new item whenever an id differs from the
// previous row. The rows must therefore come grouped by the first id, then by the second; first
// ids 1, 2, 1 would give two top items for 1. A null table leaves the menu unchanged.
void TMainForm::MenuInit(data::DataSet* prava) {
    if (prava == nullptr)
        return;
    if (!prava->Active())
        prava->Open();
    int last1 = 0, last2 = 0;
    ui::MenuItem* item1 = nullptr;
    ui::MenuItem* item2 = nullptr;
    auto make = [](ui::Component& owner, int id, const std::string& text) -> ui::MenuItem& {
        auto& item = owner.Make<ui::MenuItem>(std::string{}, std::to_string(id) + ". " + text);
        item.SetTag(id);
        return item;
    };
    for (prava->First(); !prava->Eof(); prava->Next()) {
        const int id1 = static_cast<int>(prava->FieldByName("SVIRAL1_id").AsInteger());
        const int id2 = static_cast<int>(prava->FieldByName("SVIRAL2_id").AsInteger());
        const int id3 = static_cast<int>(prava->FieldByName("SVIRAL3_id").AsInteger());
        bool newTop = false;
        if (id1 != last1 || item1 == nullptr) {
            last1 = id1;
            item1 = &make(MainM, id1, prava->FieldByName("SVIRAL1_text").AsString());
            MainM.Items().Add(*item1);
            rightsMenu_.push_back(item1);
            newTop = true;
        }
        // newTop is needed because submenu ids may repeat under different top items. For rows
        // (1,10,0), (1,10,5), (2,10,7) the last row has the same second id, yet needs its own
        // submenu 10 under top item 2.
        if (newTop || id2 != last2) {
            last2 = id2;
            item2 = &make(*item1, id2, prava->FieldByName("SVIRAL2_text").AsString());
            item1->Add(*item2);
        }
        // A zero third id makes the menu and submenu without a leaf. Only leaves get a click
        // handler.
        if (id3 != 0) {
            auto& leaf = make(*item2, id3, prava->FieldByName("SVIRAL3_text").AsString());
            leaf.OnClick = [this](ui::Component& sender) { MenuCh(sender); };
            item2->Add(leaf);
        }
    }
}

void TMainForm::RebuildMenu() {
    // Only the top items created by MenuInit are detached, so other entries of the main menu stay.
    // The list is cleared before the rebuild, which fills it again.
    for (ui::MenuItem* item : rightsMenu_) {
        item->SetVisible(false);
        MainM.Items().Remove(*item);
    }
    rightsMenu_.clear();
    MenuInit(Module() != nullptr ? Module()->CDSPrava.get() : nullptr);
}

int TMainForm::TextIn() {
    auto form = ui::MakeForm<TTextInForm>(Tb, TGb, TAlt);
    return form->ShowModal();
}

void TMainForm::MenuCh(ui::Component& sender) {
    auto* leaf = dynamic_cast<ui::MenuItem*>(&sender);
    if (leaf == nullptr || leaf->ParentItem() == nullptr ||
        leaf->ParentItem()->ParentItem() == nullptr)
        return;
    // The ids come from the tags MenuInit set on the leaf and its two ancestors, so the nesting
    // depth of the menu must match this chain.
    OpenFeature(leaf->ParentItem()->ParentItem()->Tag(), leaf->ParentItem()->Tag(), leaf->Tag(),
                leaf->Caption());
}

void TMainForm::FormActivate() {
    ResetSessionClock();
}

void TMainForm::FormMouseMove() {
    ResetSessionClock();
    core::SetDotFormatSettings();
}

void TMainForm::FormResize() {
    ArrangeExitPanel();
    UpdateDesktop();
}

void TMainForm::ArrangeExitPanel() {
    // With a bar 1024 wide, an exit panel of 100 and a remote bar of 200, the panel goes to 874
    // and the remote bar to 675, overlapping it by one pixel.
    PanelExit.SetLeft(ControlBar1.Width() - PanelExit.Width() - 50);
    RemoteBar.SetLeft(PanelExit.Left() - RemoteBar.Width() + 1);
}

// Each step has its own try block, so a failed save or a lost connection cannot stop the ones
// after it. Settings are saved before their table is closed, and the server is told before the
// connection closes.
void TMainForm::FormClose(ui::Component&, ui::CloseAction& action) {
    using namespace common;
    ClientSession& session = CurrentSession();
    const std::string user = std::to_string(session.CurrentUserNo);
    try {
        if (KlonPanel.Visible())
            SaveBranchFolderUnit(user);
    } catch (const std::exception&) {
    }
    try {
        // A history that was never loaded is not written, so it cannot overwrite the stored one.
        if (session.SearchHistory)
            SetNastr(1, 99, session.CurrentUserNo, 1, core::JoinLines(*session.SearchHistory));
    } catch (const std::exception&) {
    }
    try {
        // The path is remembered only where the program runs on its own data.
        if (LocalMode() && !Flag(955, 0, 0, 1))
            WriteRegSetting("Path", core::ExecutablePath());
    } catch (const std::exception&) {
    }
    action = ui::CloseAction::Free;
    try {
        CloseNastrTable();
    } catch (const std::exception&) {
    }
    TDataSnapClient_Frm* dm = Module();
    if (dm == nullptr)
        return;
    TServerMethods1Client* server = dm->AppServer.get();
    try {
        dm->DSCCBManager.CloseClientChannel();
        if (server != nullptr)
            server->RemoteLogMessage("RemoteMsg", "Client Disconnecting CBManager");
    } catch (const std::exception&) {
    }
    try {
        if (server != nullptr)
            server->RemoteLogMessage("RemoteMsg", "Client Disconnecting Normally");
    } catch (const std::exception&) {
    }
    try {
        dm->ClientSQLCon.Close();
    } catch (const std::exception&) {
    }
    // Reset last, because the local server pointer above refers to this object.
    dm->AppServer.reset();
}

void TMainForm::FormDestroy() {
    if (ui::App().OnException)
        ui::App().OnException = nullptr;
    ui::SetUserInputObserver(nullptr);
    ForgetMainWindow();
}

} // namespace app
