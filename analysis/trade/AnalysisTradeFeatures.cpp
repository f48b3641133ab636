// The trade analyses' windows under their feature targets.
#include "analysis/trade/AnalysisTradeFeatures.h"

#include "analysis/trade/TInteraktivNal_frm.h"
#include "analysis/trade/TInteraktivProd_frm.h"
#include "analysis/trade/TInteraktivRealiz_frm.h"
#include "analysis/trade/TInteraktivZadal_frm.h"
#include "analysis/trade/TInteraktivZaiavka_frm.h"
#include "features/FeatureForms.h"

namespace analysis {

void RegisterAnalysisTradeFeatures() {
    features::RegisterFeatureForm(
        "TInteraktivProd_frm", [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            auto& f = features::CreateFeatureForm<TInteraktivProd_frm>(owner);
            if (owner != nullptr)
                f.SetFormStyle(ui::FormStyle::MDIChild);
            f.SetCaption(call.Caption);
            f.SetVidSpr(features::TextArg(call, 0));
            return f;
        });
    features::RegisterFeatureForm(
        "TInteraktivZaiavka_frm",
        [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            auto& f = features::CreateFeatureForm<TInteraktivZaiavka_frm>(owner);
            if (owner != nullptr)
                f.SetFormStyle(ui::FormStyle::MDIChild);
            f.SetCaption(call.Caption);
            f.SetVidSpr(features::TextArg(call, 0));
            return f;
        });
    features::RegisterFeatureForm(
        "TInteraktivZadal_frm", [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            auto& f = features::CreateFeatureForm<TInteraktivZadal_frm>(owner);
            if (owner != nullptr)
                f.SetFormStyle(ui::FormStyle::MDIChild);
            f.SetCaption(call.Caption);
            f.SetVidSpr(features::TextArg(call, 0));
            return f;
        });
    features::RegisterFeatureForm(
        "TInteraktivNal_frm", [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            auto& f = features::CreateFeatureForm<TInteraktivNal_frm>(owner);
            if (owner != nullptr)
                f.SetFormStyle(ui::FormStyle::MDIChild);
            f.SetTitl(call.Caption);
            return f;
        });
    features::RegisterFeatureForm(
        "TInteraktivRealiz_frm",
        [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            auto& f = features::CreateFeatureForm<TInteraktivRealiz_frm>(owner);
            if (owner != nullptr)
                f.SetFormStyle(ui::FormStyle::MDIChild);
            f.SetTitl(call.Caption);
            return f;
        });
}

} // namespace analysis
