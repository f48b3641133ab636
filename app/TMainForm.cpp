// The main window's creation and closing.
#include "app/TMainForm.h"

#include "app/SessionSettings.h"
#include "platform/ui/Application.h"
#include "server/TDataSnapClient_Frm.h"

namespace app {

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(ui::Component* owner) : ui::Form(owner, "MainForm") {
    SetCaption("PELVA '98");
    SetFormStyle(ui::FormStyle::MDIForm);
    SetWindowState(ui::WindowState::Maximized);
    SetKeyPreview(true);
    SetBounds(0, 0, 1024, 720);
    SetMenu(&MainM);
    OnCreate = [this](ui::Component&) { FormCreate(); };
    OnClose = [this](ui::Component& sender, ui::CloseAction& action) { FormClose(sender, action); };
    OnDestroy = [this](ui::Component&) {
        if (MainForm == this)
            MainForm = nullptr;
    };
}

void TMainForm::FormCreate() {
    MainForm = this;
    LoadSessionSettings();
}

void TMainForm::FormClose(ui::Component&, ui::CloseAction& action) {
    action = ui::CloseAction::Free;
    if (DataSnapClient_Frm != nullptr) {
        DataSnapClient_Frm->DSCCBManager.CloseClientChannel();
        DataSnapClient_Frm->ClientSQLCon.Close();
        DataSnapClient_Frm->AppServer.reset();
    }
    ServerMode = false;
}

} // namespace app
