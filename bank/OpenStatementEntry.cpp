// Opens the leva or the currency statement entry window and runs its start-up checks.
#include "bank/OpenStatementEntry.h"

#include "bank/TFBank1.h"
#include "bank/TFBank1Lv.h"
#include "platform/ui/Application.h"

namespace bank {

TFBank1Lv* OpenBankStatementEntry(bool currency, const std::string& caption, int menu1, int menu2,
                                  int feature) {
    ui::Form* main = ui::App().MainForm();
    ui::Component& owner = main != nullptr ? static_cast<ui::Component&>(*main) : ui::App();
    TFBank1Lv* f = currency ? static_cast<TFBank1Lv*>(&ui::CreateForm<TFBank1>(owner))
                            : &ui::CreateForm<TFBank1Lv>(owner);
    if (main != nullptr)
        f->SetFormStyle(ui::FormStyle::MDIChild);
    f->SetTag(feature);
    f->mi1 = menu1;
    f->mi2 = menu2;
    f->mi3 = feature;
    if (!caption.empty())
        f->SetCaption(caption);
    bool ready = f->FormCreate();
    if (ready && currency)
        ready = static_cast<TFBank1*>(f)->LoadCurrencies();
    if (!ready) {
        f->Release();
        return nullptr;
    }
    f->Show();
    return f;
}

} // namespace bank
