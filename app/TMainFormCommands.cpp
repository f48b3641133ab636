// The main window's tool-bar and pop-up commands, its keys and the global error handler.
#include "app/TMainForm.h"

#include <filesystem>
#include <utility>

#include "admin/ProcessControl.h"
#include "admin/TAboutBox.h"
#include "admin/TTestForm.h"
#include "app/FeatureDispatch.h"
#include "app/ServiceCommands.h"
#include "app/UpdateCheck.h"
#include "common/ClientSession.h"
#include "common/FeatureRights.h"
#include "common/Settings.h"
#include "exchange/EInvoiceExportFeature.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTimeError.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/net/NetErrors.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "server/TDataSnapClient_Frm.h"

namespace app {

namespace {

DatabaseErrorWindow& RegisteredErrorWindow() {
    static DatabaseErrorWindow window;
    return window;
}

constexpr const char* kNoRight = "Липсват права за работа с този документ!";

struct ToolCommand {
    const char* Button;
    int Menu1, Menu2, Feature;
    const char* Caption;
    bool ProgramBox; // the refusal through the program message box
};

const ToolCommand kToolCommands[] = {
    {"ToolButton1", 1, 705, 301, "301. Преместване от склад в склад", false},
    {"ToolButton2", 1, 705, 303, "303. Складова разписка за получаване", false},
    {"ToolButton3", 1, 705, 302, "302. Искане за разход", false},
    {"ToolButton11", 1, 711, 713, "713. Акт за въвеждане в експлоатация на ДА", false},
    {"ToolButton6", 1, 805, 888, "888. Осчетоводяване на документи", true},
    {"ToolButton7", 1, 703, 789, "789. Издаване на фактура с отстъпки", true},
    {"ToolButton10", 1, 704, 725, "725. Фактура - покупки", false},
    {"ToolButton4", 1, 703, 610, "610.Заявка за доставка на стоки", false},
    {"ToolButton8", 4, 802, 804, "804.Сметкоплан", false},
    {"ToolButton9", 4, 702, 755, "755 - Картотека материали и стоки", false},
    {"ToolButton12", 4, 702, 777, "777. Картотека - Контрагенти", false},
    {"ToolButton5", 5, 50, 555, "", false},
};

void ShowBox(const std::string& text, ui::MsgDlgType type) {
    ui::ShowMessageDialog(text, type, ui::kProgramCaption, {ui::mbOK});
}

} // namespace

void SetDatabaseErrorWindow(DatabaseErrorWindow window) {
    RegisteredErrorWindow() = std::move(window);
}

std::string ErrorReportLine(core::DateTime when, int user, std::int64_t sar1, std::int64_t sar2,
                            int menu1, int menu2, int feature, const std::string& message) {
    const core::FormatSettings& fs = core::ProcessFormatSettings();
    return "***" + core::FormatDateTime(fs.ShortDateFormat + " " + fs.LongTimeFormat, when) + ";" +
           std::to_string(user) + ";0;" + std::to_string(sar1) + ";" + std::to_string(sar2) + ";(" +
           std::to_string(menu1) + "." + std::to_string(menu2) + "." + std::to_string(feature) +
           ")*** %0A%0A" + core::StringReplace(message, "\r\n", "%0A");
}

void TMainForm::BuildControls() {
    ControlBar1.SetBounds(0, 0, 1024, 34);
    ControlBar1.SetAlign(ui::Align::Top);
    const struct {
        ui::SpeedButton* button;
        const char* hint;
        const char* caption;
    } buttons[] = {
        {&ToolButton1, "301.Преместване от склад в склад", "301"},
        {&ToolButton2, "303.Складова разписка за получаване", "303"},
        {&ToolButton3, "302.Искане за разход", "302"},
        {&ToolButton11, "713. Акт за въвеждане в експлоатация на ДА", "713"},
        {&ToolButton6, "888. Документ за осчетоводяване", "888"},
        {&ToolButton7, "789. Фактура - продажби с отстъпка", "789"},
        {&ToolButton10, "725. Фактура - покупки", "725"},
        {&ToolButton4, "610.Заявка за доставка на стоки", "610"},
        {&ToolButton8, "804.Сметкоплан", "PKO"},
        {&ToolButton9, "755. Картотека материали и стоки", "755"},
        {&ToolButton12, "777. Картотека - Контрагенти", "777"},
        {&ToolButton5, "555. Дневник на въведените документи", "555"},
        {&SMSBtn, "Интернет обновяване", "www"},
        {&RmtAdminBtn, "Директна връзка с Орвантекс", "?"},
    };
    int left = 0;
    for (const auto& b : buttons) {
        b.button->SetHint(b.hint);
        b.button->SetCaption(b.caption);
        b.button->SetFlat(true);
        b.button->SetBounds(left, 2, 34, 28);
        left += 36;
    }
    for (const ToolCommand& c : kToolCommands)
        FindControlAs<ui::SpeedButton>(c.Button)->OnClick = [this](ui::Component& s) {
            ToolButtonClick(s);
        };
    RmtAdminBtn.OnClick = [](ui::Component&) { OpenFeature(6, 999, 9998, ""); };
    SMSBtn.OnClick = [](ui::Component&) { ShowRealAddress(); };
    ToolBar1.SetBounds(0, 0, 150, 32);
    ToolBar2.SetBounds(150, 0, 150, 32);
    ToolBar3.SetBounds(300, 0, 230, 32);
    ExtToolBar.SetBounds(530, 0, 0, 32);
    ExtToolBar.SetVisible(false);

    KlonPanel.SetBounds(540, 0, 330, 32);
    KlonPanel.SetVisible(false);
    LabelKlon.SetCaption("Клон:");
    LabelKlon.SetBounds(3, 8, 40, 16);
    KlonE.SetBounds(45, 4, 40, 21);
    KlonE.SetVisible(false);
    LabelKlon.SetVisible(false);
    LabelPapka.SetCaption("Папка:");
    LabelPapka.SetBounds(95, 8, 40, 16);
    LabelPapka.SetVisible(false);
    EditPapka.SetBounds(137, 4, 40, 21);
    EditPapka.SetVisible(false);
    PPName.SetBounds(180, 8, 60, 16);
    PPName.SetVisible(false);
    LabelZveno.SetCaption("Звено:");
    LabelZveno.SetBounds(245, 8, 40, 16);
    LabelZveno.SetVisible(false);
    EditZveno.SetBounds(287, 4, 40, 21);
    EditZveno.SetVisible(false);

    QHelpP.SetBounds(700, 0, 260, 32);
    QHelpP.SetVisible(false);
    QuickHelpEd.SetBounds(4, 4, 90, 21);
    const struct {
        ui::Label* label;
        const char* caption;
        int left;
    } help[] = {{&QHF8, "F8 -наличност", 98},
                {&QHF6, "F6 -нал-ст период", 150},
                {&QHF3, "F3 -доставки", 98},
                {&QHF4, "F4 -продажби", 150}};
    for (const auto& h : help) {
        h.label->SetCaption(h.caption);
        h.label->SetBounds(h.left, 2, 50, 14);
        h.label->OnClick = [this](ui::Component& s) { QuickHelpLabelClick(s); };
    }

    RemoteBar.SetBounds(760, 0, 150, 32);
    RemoteBar.SetVisible(false);
    SessionTime.SetHint("Оставащо време до изтичане на сесията.");
    SessionTime.SetBounds(2, 6, 140, 20);
    SessionTime.SetBarColors(ui::clMoneyGreen, ui::clGreen);
    PanelExit.SetBounds(910, 0, 110, 32);
    SpeedButton2.SetCaption("Изход");
    SpeedButton2.SetHint("Изход от програмата");
    SpeedButton2.SetBounds(2, 2, 70, 28);
    SpeedButton1.SetCaption("?");
    SpeedButton1.SetBounds(74, 2, 30, 28);
    SpeedButton2.OnClick = [this](ui::Component&) { SpeedButton2Click(); };
    SpeedButton1.OnClick = [this](ui::Component&) { SpeedButton1Click(); };

    for (ui::MenuItem* item :
         {&N1, &N2, &N5, &KlonPN, &ExtIco, &WP, &N3, &TryState, &Admin, &N8, &N9, &N10, &N4})
        PopupMenu1.Items().Add(*item);
    WP.Add(N7);
    SetPopupMenu(&PopupMenu1);
    ControlBar1.SetPopupMenu(&PopupMenu1);
    for (ui::MenuItem* item : {&N1, &N2, &N5, &N4})
        item->SetChecked(true);
    N2.OnClick = [this](ui::Component&) { N2Click(); };
    N5.OnClick = [this](ui::Component&) { N5Click(); };
    N4.OnClick = [this](ui::Component&) { N4Click(); };
    N6.OnClick = [this](ui::Component&) { N6Click(); };
    N3.OnClick = [this](ui::Component&) { N3Click(); };
    TryState.OnClick = [this](ui::Component&) { TryStateClick(); };
    N9.OnClick = [this](ui::Component&) { N9Click(); };
    // The test window is for administrators only.
    N9.SetVisible(admin::CurrentUserIsAdmin());
    N10.OnClick = [this](ui::Component&) { N10Click(); };
    KlonPN.OnClick = [this](ui::Component&) { KlonPNClick(); };
    ExtIco.OnClick = [this](ui::Component&) { ExtIcoClick(); };
    N7.OnClick = [this](ui::Component&) { N7Click(); };
    Admin.OnClick = [](ui::Component&) { RemoveTurnoversCommand(false); };
    N8.OnClick = [](ui::Component&) { PurgeStornoDocumentsCommand(); };

    KlonE.OnClick = [this](ui::Component&) { KlonEClick(); };
    KlonE.OnDblClick = [this](ui::Component&) { KlonEClick(); };
    KlonE.OnExit = [this](ui::Component&) { KlonEExit(); };
    EditPapka.OnKeyPress = ui::Bind(this, &TMainForm::EditPapkaKeyPress);
    EditPapka.OnChange = [this](ui::Component&) { EditPapkaChange(); };
    EditPapka.OnExit = [this](ui::Component&) { EditPapkaChange(); };
    EditPapka.OnDblClick = [this](ui::Component&) { EditPapkaDblClick(); };
    EditZveno.OnClick = [this](ui::Component&) { EditZvenoClick(); };
    EditZveno.OnDblClick = [this](ui::Component&) { EditZvenoClick(); };
    QuickHelpEd.OnKeyUp = ui::Bind(this, &TMainForm::QuickHelpEdKeyUp);
    QuickHelpEd.OnKeyPress = ui::Bind(this, &TMainForm::QuickHelpEdKeyPress);

    OnKeyUp = ui::Bind(this, &TMainForm::FormKeyUp);
    OnKeyDown = [this](ui::Component&, int& key, ui::ShiftState shift) {
        if (key == ui::VK_F12 && shift == (ui::ssCtrl | ui::ssAlt)) {
            key = 0;
            EmergencyKey();
        }
    };
    LockTimer.SetEnabled(false);
    LockTimer.OnTimer = [this](ui::Component&) { LockTimerTimer(); };
}

void TMainForm::ToolButtonClick(ui::Component& sender) {
    for (const ToolCommand& c : kToolCommands) {
        if (sender.Name() != c.Button)
            continue;
        if (common::UserHasRight(c.Menu1, c.Menu2, c.Feature))
            OpenFeature(c.Menu1, c.Menu2, c.Feature, c.Caption);
        else if (c.ProgramBox)
            ShowBox(kNoRight, ui::mtWarning);
        else
            ui::ShowPlainMessage(kNoRight);
        return;
    }
}

void TMainForm::FormKeyUp(ui::Component&, int& key, ui::ShiftState shift) {
    ResetSessionClock();
    if (QHelpP.Visible())
        QuickHelpEdKeyUp(QuickHelpEd, key, shift);
    if (key == ui::VK_F5 && shift == (ui::ssCtrl | ui::ssAlt))
        RemoveTurnoversCommand(true);
}

void TMainForm::EmergencyKey() {
    // The system-wide key of the platform is a key of this window here; it shuts the server
    // down for everybody, so it asks first, and the server checks the administrator right.
    // Without a server of its own the workstation would only stop the server it runs itself:
    // in local mode the key does nothing.
    if (LocalMode() || DataModule() == nullptr || !DataModule()->AppServer)
        return;
    if (ui::ShowMessageDialog("Сървърът ще бъде спрян за всички потребители!\r\n"
                              "Сигурни ли сте, че желаете да продължите?",
                              ui::mtConfirmation, ui::kProgramCaption,
                              {ui::mbYes, ui::mbNo}) != ui::mrYes)
        return;
    bool stopped = false;
    try {
        stopped = DataModule()->AppServer->RemoteShutdown();
    } catch (const std::exception&) {
    }
    if (!stopped) {
        ShowBox("Нямате права да спрете сървъра.", ui::mtWarning);
        return;
    }
    Close();
    ui::App().Terminate();
}

void TMainForm::N2Click() {
    ToolBar2.SetVisible(!N2.Checked());
    N2.SetChecked(!N2.Checked());
}

void TMainForm::N5Click() {
    ToolBar1.SetVisible(!N5.Checked());
    N5.SetChecked(!N5.Checked());
}

void TMainForm::N4Click() {
    if (N4.Checked()) {
        PanelExit.Hide();
        MainM.Items().Add(N6);
    } else {
        PanelExit.Show();
        MainM.Items().Remove(N6);
    }
    N4.SetChecked(!N4.Checked());
}

void TMainForm::N6Click() {
    Close();
}

void TMainForm::N3Click() {
    // The reset of the firm list of the old multi-firm installations: no firm store has that
    // list, so it finds nothing to reset and ends silently, as it does on any error.
}

void TMainForm::TryStateClick() {
    TryState.SetChecked(!TryState.Checked());
    common::SetNastrLocalTable(1, 1, 0, common::CurrentSession().CurrentUserNo,
                               TryState.Checked() ? "True" : "False");
}

void TMainForm::N9Click() {
    admin::ShowTestForm(
        [] { PurgeStornoDocumentsCommand(); },
        [] {
            // The fixed test run: the first quarter of 2014 into a folder of the
            // user's documents.
            const std::string folder =
                core::IncludeTrailingPathDelimiter(core::DocumentsDir()) + "e-faktura-test";
            std::error_code ec;
            std::filesystem::create_directories(folder, ec);
            exchange::ExportEInvoicesForPeriod(core::EncodeDate(2014, 1, 1),
                                               core::EncodeDate(2014, 3, 31), folder);
        });
}

void TMainForm::N10Click() {
    ui::ShowPlainMessage(core::ExecutablePath());
}

void TMainForm::SpeedButton1Click() {
    admin::ShowAboutBox();
}

void TMainForm::SpeedButton2Click() {
    Close();
}

void TMainForm::GlobalExceptionHandler(ui::Component* sender, const std::exception& e) {
    const std::string message = e.what();
    TDataSnapClient_Frm* dm = DataModule();
    if (dm != nullptr && dm->ClientSQLCon.Connected() && dm->AppServer) {
        std::string text;
        if (auto* form = dynamic_cast<ui::Form*>(sender))
            text = "Form:" + form->Name() + " Tag:" + std::to_string(form->Tag());
        try {
            dm->AppServer->RemoteLogMessage("ClientERROR", text + "  Msg:" + message);
        } catch (const std::exception&) {
        }
    }
    // The kinds of the platform's exceptions, in the order they are tested.
    if (dynamic_cast<const net::SessionError*>(&e) != nullptr) {
        // The server closed the connection.
        ShowBox("Връзката със сървъра е прекъсната!", ui::mtWarning);
        ui::App().Terminate();
        return;
    }
    if (dynamic_cast<const net::ConnectionError*>(&e) != nullptr) {
        // The connection could not be read: it is lost.
        ShowBox("          Връзката със сървъра се е разпаднала!\r\nПроверете имате ли интернет "
                "свързаност и стартирайте Пелва отново!",
                ui::mtWarning);
        ui::App().Terminate();
        return;
    }
    if (dynamic_cast<const net::RemoteError*>(&e) != nullptr ||
        dynamic_cast<const net::ConnectionError*>(&e) != nullptr) {
        ShowBox(message + "\r\nВръзката със сървъра се е разпаднала!", ui::mtError);
        return;
    }
    if (dynamic_cast<const core::DateTimeError*>(&e) != nullptr) {
        ShowBox(message + "\r\nНекоректно въведена дата", ui::mtError);
        return;
    }
    if (dynamic_cast<const core::ConversionError*>(&e) != nullptr) {
        ShowBox(message + "\r\nНекоректно въведени числови стойностти!", ui::mtError);
        return;
    }
    if (dynamic_cast<const data::DatabaseError*>(&e) != nullptr) {
        const common::FeatureTriple f = common::CurrentSession().CurrentFeature;
        const std::string report = ErrorReportLine(
            core::Now(), common::CurrentSession().CurrentUserNo, common::CurrentSession().Sar1,
            common::CurrentSession().Sar2, f.Menu1, f.Menu2, f.Feature, message);
        if (const DatabaseErrorWindow& window = RegisteredErrorWindow())
            window(message, report);
        else
            ShowBox(message, ui::mtError);
        return;
    }
    ShowBox(message, ui::mtError);
}

} // namespace app
