// The MDI frame of the program: created after a successful login, it loads the session values,
// builds its menu from the user's rights, counts down the session, offers the tool-bar and
// pop-up commands, the branch/folder/unit panel, quick help, extra icons and wallpaper, opens
// the features that other windows ask for (messages 2015-2020), and ends the run when closed.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/Timer.h"

namespace data {
class DataSet;
}

namespace app {

// Window messages through which windows ask the main window for a feature:
// menu1 = message - 2014, menu2 = wParam, feature = lParam.
constexpr int WM_FEATURE_FIRST = 2015;
constexpr int WM_FEATURE_LAST = 2020;

class TMainForm : public ui::Form, public FeatureShell {
public:
    explicit TMainForm(ui::Component* owner);
    ~TMainForm() override;

    // Menus.
    ui::MainMenu MainM{this, "MainM"};
    ui::PopupMenu PopupMenu1{this, "PopupMenu1"};
    ui::MenuItem N1{this, "N1", "Име на фирмата"};
    ui::MenuItem N2{this, "N2", "Въвеждане на документи"};
    ui::MenuItem N5{this, "N5", "Материални ресурси"};
    ui::MenuItem KlonPN{this, "KlonPN", "Панел Клон/Папка/Звено"};
    ui::MenuItem ExtIco{this, "ExtIco", "Допълнителни икони"};
    ui::MenuItem WP{this, "WP", "WallPaper"};
    ui::MenuItem N7{this, "N7", "Избор на файл"};
    ui::MenuItem N3{this, "N3", "Системно"};
    ui::MenuItem TryState{this, "TryState", "Try icon"};
    ui::MenuItem Admin{this, "Admin", "Администратор"};
    ui::MenuItem N8{this, "N8", "Ресурсен администратор"};
    ui::MenuItem N9{this, "N9", "Тестова форма"};
    ui::MenuItem N10{this, "N10", "Пелва директория"};
    ui::MenuItem N4{this, "N4", "Изход"};
    ui::MenuItem N6{this, "N6", "Изход"}; // the item of ExMenu

    // The top bar and its tool bars.
    ui::Panel ControlBar1{this, "ControlBar1"};
    ui::ToolBar ToolBar1{this, "ToolBar1", &ControlBar1};
    ui::SpeedButton ToolButton1{this, "ToolButton1", &ToolBar1};
    ui::SpeedButton ToolButton2{this, "ToolButton2", &ToolBar1};
    ui::SpeedButton ToolButton3{this, "ToolButton3", &ToolBar1};
    ui::SpeedButton ToolButton11{this, "ToolButton11", &ToolBar1};
    ui::ToolBar ToolBar2{this, "ToolBar2", &ControlBar1};
    ui::SpeedButton ToolButton6{this, "ToolButton6", &ToolBar2};
    ui::SpeedButton ToolButton7{this, "ToolButton7", &ToolBar2};
    ui::SpeedButton ToolButton10{this, "ToolButton10", &ToolBar2};
    ui::SpeedButton ToolButton4{this, "ToolButton4", &ToolBar2};
    ui::ToolBar ToolBar3{this, "ToolBar3", &ControlBar1};
    ui::SpeedButton ToolButton8{this, "ToolButton8", &ToolBar3};
    ui::SpeedButton ToolButton9{this, "ToolButton9", &ToolBar3};
    ui::SpeedButton ToolButton12{this, "ToolButton12", &ToolBar3};
    ui::SpeedButton ToolButton5{this, "ToolButton5", &ToolBar3};
    ui::SpeedButton SMSBtn{this, "SMSBtn", &ToolBar3};
    ui::SpeedButton RmtAdminBtn{this, "RmtAdminBtn", &ToolBar3};
    ui::ToolBar ExtToolBar{this, "ExtToolBar", &ControlBar1};
    // Branch, folder and unit.
    ui::Panel KlonPanel{this, "KlonPanel", &ControlBar1};
    ui::Label LabelKlon{this, "LabelKlon", &KlonPanel};
    ui::Edit KlonE{this, "KlonE", &KlonPanel};
    ui::Label LabelPapka{this, "LabelPapka", &KlonPanel};
    ui::Edit EditPapka{this, "EditPapka", &KlonPanel};
    ui::Label PPName{this, "PPName", &KlonPanel};
    ui::Label LabelZveno{this, "LabelZveno", &KlonPanel};
    ui::Edit EditZveno{this, "EditZveno", &KlonPanel};
    // Quick help.
    ui::Panel QHelpP{this, "QHelpP", &ControlBar1};
    ui::Edit QuickHelpEd{this, "QuickHelpEd", &QHelpP};
    ui::Label QHF8{this, "QHF8", &QHelpP};
    ui::Label QHF6{this, "QHF6", &QHelpP};
    ui::Label QHF3{this, "QHF3", &QHelpP};
    ui::Label QHF4{this, "QHF4", &QHelpP};
    // The session countdown.
    ui::ToolBar RemoteBar{this, "RemoteBar", &ControlBar1};
    ui::ProgressBar SessionTime{this, "SessionTime", &RemoteBar};
    // Exit and about.
    ui::Panel PanelExit{this, "PanelExit", &ControlBar1};
    ui::SpeedButton SpeedButton2{this, "SpeedButton2", &PanelExit};
    ui::SpeedButton SpeedButton1{this, "SpeedButton1", &PanelExit};

    ui::Timer LockTimer{this, "LockTimer"};

    // Creation, showing, closing and window messages.
    void FormCreate();
    void FormShow();
    void FormClose(ui::Component& sender, ui::CloseAction& action);
    void FormDestroy();
    // Leaves the session and the feature dispatch when this is the main window they keep.
    void ForgetMainWindow();
    void FormResize();
    void FormActivate();
    void FormMouseMove();
    // Messages 2015-2020: opens (message - 2014, wParam, lParam) with its menu text.
    void WMFeature(ui::Message& m);
    // False when an MDI child has the feature number as its Tag.
    bool FeatureWindowFree(int feature) const override;
    ui::Form& ShellWindow() override { return *this; }

    // The menu from the rights dataset; MenuCh is the click of every leaf.
    void MenuInit(data::DataSet* prava);
    // Every item MenuInit made hidden and dropped, then the menu from the session's rights
    // dataset again (after the logged-in user's rights changed).
    void RebuildMenu();
    // The three-language text entry (TTextInForm): its modal result; the texts arrive in Tb,
    // TGb and TAlt whichever button closed it.
    int TextIn();
    std::string Tb, TGb, TAlt;
    void MenuCh(ui::Component& sender);

    // The session countdown.
    void ResetSessionClock() override;
    void LockTimerTimer();

    // Commands, keys and the global error handler.
    void ToolButtonClick(ui::Component& sender);
    void FormKeyUp(ui::Component& sender, int& key, ui::ShiftState shift);
    // The emergency key (Ctrl+Alt+F12): in server mode asks, then shuts the server down.
    void EmergencyKey();
    void N2Click();
    void N5Click();
    void N4Click();
    void N6Click();
    void N3Click();
    void TryStateClick();
    void N9Click();
    void N10Click();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void GlobalExceptionHandler(ui::Component* sender, const std::exception& e);

    // Panels.
    void LoadBranchFolderUnit(const std::string& user);
    void SaveBranchFolderUnit(const std::string& user);
    void ShowBranchFolderUnit();
    void SetBranchCaption(const std::string& text);
    void KlonEClick();
    void KlonEExit();
    void EditPapkaKeyPress(ui::Component& sender, char32_t& key);
    void EditPapkaChange();
    void EditPapkaDblClick();
    void EditZvenoClick();
    void KlonPNClick();
    void QuickHelpEdKeyUp(ui::Component& sender, int& key, ui::ShiftState shift);
    void QuickHelpEdKeyPress(ui::Component& sender, char32_t& key);
    void QuickHelpLabelClick(ui::Component& sender);
    void ExtIcoClick();
    void LoadExtraIcons();
    void ExtIconClick(ui::Component& sender);
    void WallpaperSetup();
    void N7Click();

    // The wallpaper: on, its file, and the picture bytes the desktop draws.
    bool WallpaperOn = false;
    std::string WallpaperFile;
    std::vector<std::uint8_t> WallpaperBytes;
    // The largest wallpaper picture read (a larger one shows no wallpaper).
    static constexpr std::uintmax_t kMaxWallpaperBytes = 32u << 20;
    // The desktop's texts and background, as the front end draws them (see Desktop()).
    void UpdateDesktop();

private:
    void BuildControls();
    // The panels the session settings switch on.
    void AdjustPanels();
    void StartSessionClock();
    // Copies of settings read at creation and showing.
    void ReadSettingCopies();
    void LoadFirmData();
    void PrepareTempDir();
    void ArrangeExitPanel();
    std::string FeatureText(int menu1, int menu2, int feature) const;

    // The automatic lock after minutes without input (0: off): minimise, or leave the program.
    void CheckIdleLock(core::DateTime now);
    int idleLockMinutes_ = 0;
    bool idleLockMinimises_ = false;

    bool shown_ = false;
    std::vector<ui::SpeedButton*> extraButtons_;
    std::vector<ui::MenuItem*> rightsMenu_; // the top items MenuInit made
};

// The program's main window while it exists (it registers itself when created); nullptr
// without one.
TMainForm* MainWindow();

// Resets the countdown of the main window when there is one (any window may call it).
void ResetSessionClock();
// 900 seconds, or with the server's permission 900 + 300 x the setting's number (0 when it is
// not one).
int ComputeSessionLength(bool extended, const std::string& setting);
// The minutes of the automatic lock (6.100.100/10 on, /11 the minutes, "15" when empty); 0 when
// it is off or the minutes are no whole number from 1 to 999.
int IdleLockMinutes(bool on, const std::string& minutes);

// Registers the database-error window (the program registers it; without one the message is
// shown alone); an empty one removes it.
using DatabaseErrorWindow =
    std::function<void(const std::string& message, const std::string& report)>;
void SetDatabaseErrorWindow(DatabaseErrorWindow window);

// The text of the database-error report: "***" date time ";" user ";0;" Sar1 ";" Sar2
// ";(" menu1 "." menu2 "." feature ")*** %0A%0A" message (CR LF as "%0A").
std::string ErrorReportLine(core::DateTime when, int user, std::int64_t sar1, std::int64_t sar2,
                            int menu1, int menu2, int feature, const std::string& message);

} // namespace app
