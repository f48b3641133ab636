// The menu targets of the purchase protocols: received or returned goods, and goods received on
// consignment.
#include "features/FeatureRegistry.h"
#include "purchases/TConsiPrtFRM.h"
#include "purchases/TFmPrtDost.h"

namespace purchases {

namespace {

// Ties each feature name to a function that builds its window through Create, which makes an MDI
// child under the given owner or, for a null owner, a form released from its smart pointer, so
// nothing here deletes it.
template <class Window> Window& Create(ui::Component* owner) {
    if (owner == nullptr)
        return *ui::MakeForm<Window>().release();
    auto& f = ui::CreateForm<Window>(*owner);
    f.SetFormStyle(ui::FormStyle::MDIChild);
    return f;
}

} // namespace

void RegisterPurchaseProtocolWindow() {
    features::RegisterFeatureForm(
        "TFmPrtDost", [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            TFmPrtDost& f = Create<TFmPrtDost>(owner);
            // Sets other than DOCKIND are ignored, and a repeated DOCKIND leaves its last value.
            for (const auto& [name, value] : call.Sets)
                if (name == "DOCKIND")
                    f.DOCKIND = static_cast<int>(value.AsInteger());
            // Set after the loop because the protocol window's save hands Tag() to the server.
            f.SetTag(f.DOCKIND);
            return f;
        });
}

void RegisterConsignmentDeliveryWindow() {
    features::RegisterFeatureForm("TConsiPrtFRM",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      return Create<TConsiPrtFRM>(owner);
                                  });
}

} // namespace purchases
