// The goods and service line dialogs the purchase documents open.
#include "common/LineDialogs.h"
#include "purchases/TStokForm.h"
#include "purchases/TUslugForm.h"

namespace purchases {

void RegisterPurchaseLineDialogs() {
    common::LineDialogFactories f = common::GetLineDialogFactories();
    f.Goods = [](ui::Component* owner) {
        return ui::Owned<common::PurchaseGoodsLineDialog>(new TStokForm(owner));
    };
    f.Service = [] {
        return ui::Owned<common::PurchaseServiceLineDialog>(new TUslugForm(nullptr));
    };
    common::SetLineDialogFactories(std::move(f));
}

} // namespace purchases
