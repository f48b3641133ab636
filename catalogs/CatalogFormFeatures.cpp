// The catalogue windows with more than a plain card, registered under their feature targets.
#include "catalogs/CatalogFormFeatures.h"

#include "catalogs/TDDSOsnovanie_Frm.h"
#include "catalogs/TFMekopakN.h"
#include "catalogs/TFmF_Struct.h"
#include "catalogs/TFmKart_VarMSm.h"
#include "catalogs/TFmKart_price.h"
#include "catalogs/TForm815.h"
#include "catalogs/TFormMatGr.h"
#include "catalogs/TFormPrice.h"
#include "catalogs/TFormValutenKurs.h"
#include "catalogs/TKartMatPics_Frm.h"
#include "catalogs/TKart_Measure.h"
#include "catalogs/TKart_Payment.h"
#include "catalogs/TMekotax.h"
#include "catalogs/TfmKart_MPolet.h"
#include "features/FeatureForms.h"
#include "features/FeatureRegistry.h"
#include "platform/ui/Application.h"

namespace catalogs {

namespace {

// The row's "Tag" property, which only the form takes.
void ApplyRowTag(ui::Form& form, const features::FeatureCall& call) {
    for (const auto& [name, value] : call.Sets)
        if (name == "Tag")
            form.SetTag(static_cast<int>(value.AsInteger()));
}

template <class T> void RegisterFormCard(const char* name) {
    features::RegisterFeatureForm(
        name, [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            T& form = features::CreateFeatureForm<T>(owner);
            ApplyRowTag(form, call);
            return form;
        });
}

template <class T> void RegisterPriceForm(const char* name) {
    features::RegisterFeatureForm(
        name, [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            T& form = features::CreateFeatureForm<T>(owner);
            ApplyRowTag(form, call);
            for (const auto& [set, value] : call.Sets)
                if (set == "UslugiFL")
                    form.UslugiFL = value.AsBoolean();
            return form;
        });
}

} // namespace

void RegisterCatalogFormFeatures() {
    // The groups window picks its levels by the Tag, which it has before its caption.
    features::RegisterFeatureForm(
        "TFormMatGr", [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            auto& form = features::CreateFeatureForm<TFormMatGr>(owner);
            form.SetTag(call.Feature);
            return form;
        });
    RegisterFormCard<TDDSOsnovanie_Frm>("TDDSOsnovanie_Frm");
    // 878 edits the grounds of the purchases: the table is named before the caption is set.
    features::RegisterFeatureHandler(
        "PurchaseGroundsTable", [](features::HandlerStage stage, features::FeatureCall& call) {
            if (stage != features::HandlerStage::AfterCreate)
                return;
            if (auto* form = dynamic_cast<TDDSOsnovanie_Frm*>(call.Form))
                form->tbKart.TableName = "DDSPokupki_Osnovanie";
        });
    RegisterFormCard<TKart_Payment>("TKart_Payment");
    RegisterFormCard<TKart_Measure>("TKart_Measure");
    RegisterFormCard<TFmKart_price>("TFmKart_price");
    RegisterFormCard<TFormValutenKurs>("TFormValutenKurs");
    // The prices of the materials, or of the services with UslugiFL.
    RegisterPriceForm<TFormPrice>("TFormPrice");
    RegisterPriceForm<TKartPriceUSL_Frm>("TKartPriceUSL_Frm");
    RegisterFormCard<TKartMatPics_Frm>("TKartMatPics_Frm");
    RegisterFormCard<TForm815>("TForm815");
    RegisterFormCard<TFmF_Struct>("TFmF_Struct");
    RegisterFormCard<TFmKart_VarMSm>("TFmKart_VarMSm");
    RegisterFormCard<TfmKart_MPolet>("TfmKart_MPolet");
    RegisterFormCard<TMekotax>("TMekotax");
    RegisterFormCard<TFMekopakN>("TFMekopakN");
}

} // namespace catalogs
