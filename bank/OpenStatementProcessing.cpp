// Opens the leva or the currency statement posting window and runs its start-up checks.
#include "bank/OpenStatementProcessing.h"

#include "bank/StatementWindowStart.h"
#include "bank/TFBank2.h"
#include "bank/TFBank2Lv.h"

namespace bank {

TFBank2Lv* OpenBankStatementProcessing(bool currency, const std::string& caption, int menu1,
                                       int menu2, int feature) {
    TFBank2Lv* f =
        CreateStatementWindow<TFBank2Lv, TFBank2>(currency, caption, menu1, menu2, feature);
    f->OnClose = [](ui::Component&, ui::CloseAction& action) { action = ui::CloseAction::Free; };
    if (!f->FormCreate()) {
        f->Release();
        return nullptr;
    }
    f->Show();
    return f;
}

} // namespace bank
