// Opens the leva or the currency statement entry window and runs its start-up checks.
#include "bank/OpenStatementEntry.h"

#include "bank/StatementWindowStart.h"
#include "bank/TFBank1.h"
#include "bank/TFBank1Lv.h"

namespace bank {

TFBank1Lv* OpenBankStatementEntry(bool currency, const std::string& caption, int menu1, int menu2,
                                  int feature) {
    TFBank1Lv* f =
        CreateStatementWindow<TFBank1Lv, TFBank1>(currency, caption, menu1, menu2, feature);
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
