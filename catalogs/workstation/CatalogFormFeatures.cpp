// The catalogue windows with more than a plain card, registered under their feature targets.
#include "catalogs/workstation/CatalogFormFeatures.h"

#include "catalogs/workstation/TFormMatGr.h"
#include "features/FeatureRegistry.h"
#include "platform/ui/Application.h"

namespace catalogs {

namespace {

template <class T> T& Create(ui::Component* owner) {
    if (owner != nullptr)
        return ui::CreateForm<T>(*owner);
    return *ui::MakeForm<T>().release();
}

template <class T> void RegisterPlain(const char* name) {
    features::RegisterFeatureForm(
        name, [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
            return Create<T>(owner);
        });
}

} // namespace

void RegisterCatalogFormFeatures() {
    // The groups window picks its levels by the Tag, which it has before its caption.
    features::RegisterFeatureForm(
        "TFormMatGr", [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            auto& form = Create<TFormMatGr>(owner);
            form.SetTag(call.Feature);
            return form;
        });
}

} // namespace catalogs
