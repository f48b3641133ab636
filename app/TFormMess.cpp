// The coded messages and their window.
#include "app/TFormMess.h"

#include <exception>

#include "app/LocalServerHost.h"
#include "common/CatalogTexts.h"
#include "common/ClientSession.h"
#include "server/TDataSnapClient_Frm.h"

namespace app {

TFormMess::TFormMess(ui::Component* owner) : ui::Form(owner, "FormMess") {
    SetCaption("PELVA '98");
    SetBorderStyle(ui::BorderStyle::Dialog);
    SetPosition(ui::FormPosition::ScreenCenter);
    SetBounds(0, 0, 420, 150);
    MessL.SetBounds(16, 16, 388, 60);
    OKBtn.SetCaption("ОK");
    OKBtn.SetModalResult(ui::mrOk);
    OKBtn.SetDefault(true);
    OKBtn.SetCancel(true);
    OKBtn.SetBounds(172, 90, 75, 25);
}

void ShowCodedError(int Code, const std::string& Extra) {
    // The text is looked up on the server in server mode, also before a firm is chosen; a
    // lookup that fails leaves it empty and the message still shows.
    std::string text;
    try {
        // Before the login of local mode there is no session yet: the texts of the local data.
        LocalServerHost* host = LocalHost();
        if (host != nullptr && DataModule() != nullptr && !DataModule()->ClientSQLCon.Connected())
            text = host->ErrorText(Code, common::CurrentSession().LanguageSuffix);
        else
            common::GetErrorText(Code, text);
    } catch (const std::exception&) {
        text.clear();
    }
    ui::Owned<TFormMess> form = ui::MakeForm<TFormMess>();
    form->MessL.SetCaption(text + " " + Extra);
    form->ShowModal();
}

} // namespace app
