// The catalogue windows with more than a plain card, registered under their feature targets.
#include "catalogs/workstation/CatalogFormFeatures.h"

#include "catalogs/workstation/TDDSOsnovanie_Frm.h"
#include "catalogs/workstation/TFmKart_price.h"
#include "catalogs/workstation/TFormMatGr.h"
#include "catalogs/workstation/TFormValutenKurs.h"
#include "catalogs/workstation/TKart_Measure.h"
#include "catalogs/workstation/TKart_Payment.h"
#include "features/FeatureRegistry.h"
#include "platform/ui/Application.h"

namespace catalogs {

namespace {

template <class T> T& Create(ui::Component* owner) {
    if (owner != nullptr)
        return ui::CreateForm<T>(*owner);
    return *ui::MakeForm<T>().release();
}

// The row's "Tag" property, which only the form takes.
void ApplyTag(ui::Form& form, const features::FeatureCall& call) {
    for (const auto& [name, value] : call.Sets)
        if (name == "Tag")
            form.SetTag(static_cast<int>(value.AsInteger()));
}

template <class T> void RegisterCard(const char* name) {
    features::RegisterFeatureForm(
        name, [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            T& form = Create<T>(owner);
            ApplyTag(form, call);
            return form;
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
    RegisterCard<TDDSOsnovanie_Frm>("TDDSOsnovanie_Frm");
    // 878 edits the grounds of the purchases: the table is named before the caption is set.
    features::RegisterFeatureHandler(
        "PurchaseGroundsTable", [](features::HandlerStage stage, features::FeatureCall& call) {
            if (stage != features::HandlerStage::AfterCreate)
                return;
            if (auto* form = dynamic_cast<TDDSOsnovanie_Frm*>(call.Form))
                form->tbKart.TableName = "DDSPokupki_Osnovanie";
        });
    RegisterCard<TKart_Payment>("TKart_Payment");
    RegisterCard<TKart_Measure>("TKart_Measure");
    RegisterCard<TFmKart_price>("TFmKart_price");
    RegisterCard<TFormValutenKurs>("TFormValutenKurs");
}

} // namespace catalogs
