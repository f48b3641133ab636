// Opens the leva or the currency statement posting window and runs its start-up checks.
#include "bank/OpenStatementProcessing.h"

#include "bank/TFBank2.h"
#include "bank/TFBank2Lv.h"
#include "platform/ui/Application.h"

namespace bank {

TFBank2Lv* OpenBankStatementProcessing(bool currency, const std::string& caption, int menu1,
                                       int menu2, int feature) {
    ui::Form* main = ui::App().MainForm();
    ui::Component& owner = main != nullptr ? static_cast<ui::Component&>(*main) : ui::App();
    TFBank2Lv* f = currency ? static_cast<TFBank2Lv*>(&ui::CreateForm<TFBank2>(owner))
                            : &ui::CreateForm<TFBank2Lv>(owner);
    if (main != nullptr)
        f->SetFormStyle(ui::FormStyle::MDIChild);
    f->SetTag(feature);
    f->mi1 = menu1;
    f->mi2 = menu2;
    f->mi3 = feature;
    if (!caption.empty())
        f->SetCaption(caption);
    f->OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    if (!f->FormCreate()) {
        f->Release();
        return nullptr;
    }
    f->Show();
    return f;
}

} // namespace bank
