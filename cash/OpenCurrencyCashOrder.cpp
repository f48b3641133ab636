// The openers of the currency cash order windows.
#include "cash/OpenCurrencyCashOrder.h"

#include "cash/TPKOValForm.h"
#include "cash/TRKOValForm.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "platform/ui/Application.h"

namespace cash {

CashOrderWindow* OpenCurrencyCashOrder(bool payment, const std::string& caption, int menu1,
                                       int menu2, int feature) {
    ui::Form* main = ui::App().MainForm();
    ui::Component& owner = main != nullptr ? static_cast<ui::Component&>(*main) : ui::App();
    CashOrderWindow* f = payment
                             ? static_cast<CashOrderWindow*>(&ui::CreateForm<TRKOValForm>(owner))
                             : &ui::CreateForm<TPKOValForm>(owner);
    if (main != nullptr)
        f->SetFormStyle(ui::FormStyle::MDIChild);
    if (!f->LoadValKasaSettings()) {
        f->Release();
        return nullptr;
    }
    f->SetTag(feature != 0 ? feature : (payment ? 7076 : 7072));
    f->menu1 = menu1;
    f->menu2 = menu2;
    f->menu3 = feature;
    if (!caption.empty())
        f->SetCaption(caption);
    f->SetActiveControl(f->MOLE.Enabled() ? static_cast<ui::Control*>(&f->MOLE) : &f->SchDataE);
    f->Show();
    return f;
}

void RegisterCurrencyCashOrders() {
    for (const bool payment : {false, true})
        features::RegisterFeatureProcedure(
            payment ? "OpenCurrencyCashPaymentOrder" : "OpenCurrencyCashReceiptOrder",
            [payment](features::FeatureCall& call) {
                auto arg = [&call](std::size_t i) {
                    return core::TryStrToInt(features::TextArg(call, i)).value_or(0);
                };
                call.Form = OpenCurrencyCashOrder(payment, features::TextArg(call, 0), arg(1),
                                                  arg(2), arg(3));
            });
}

} // namespace cash
