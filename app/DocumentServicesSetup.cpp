// Installs the shell's document services.
#include "app/DocumentServicesSetup.h"

#include "app/TMainForm.h"
#include "common/SessionValues.h"
#include "documents/DocumentServices.h"
#include "documents/TErrorFrm.h"

namespace app {

// Fills the slots through which the document code calls back into the shell; each body runs only
// when called, so installing them does not need the main window to exist yet.
void InstallDocumentServices() {
    auto& services = documents::Services();
    services.ResetSessionClock = [] { ResetSessionClock(); };
    services.SetInactivityTimer = [](bool running) {
        // Without a main window the request is dropped, since the timer belongs to that form.
        if (MainForm != nullptr)
            MainForm->LockTimer.SetEnabled(running);
    };
    ShowDatabaseError = [](const std::string& message, const std::string& report) {
        auto frm = ui::MakeForm<documents::TErrorFrm>();
        frm->ErrLb.SetCaption(message);
        frm->SBOdy = report;
        frm->FirmaNameCap = common::FirmText("f_text");
        frm->ShowModal();
    };
}

} // namespace app
