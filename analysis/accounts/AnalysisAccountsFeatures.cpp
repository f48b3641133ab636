// The account analyses' windows under their feature targets.
#include "analysis/accounts/AnalysisAccountsFeatures.h"

#include "analysis/accounts/TInteraktivRazhodi_El_frm.h"
#include "analysis/accounts/TInteraktivSpr_frm.h"
#include "features/FeatureForms.h"

namespace analysis {

// Registers a factory for each of the two account analysis windows under its class name. When
// called, a factory creates the form, takes the caption from the call and starts the window at
// level 1.
void RegisterAnalysisAccountsFeatures() {
    features::RegisterFeatureForm(
        "TInteraktivSpr_frm", [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            auto& f = features::CreateFeatureForm<TInteraktivSpr_frm>(owner);
            // With an owner the window opens as an MDI child inside it; without one it keeps its
            // own form style.
            if (owner != nullptr)
                f.SetFormStyle(ui::FormStyle::MDIChild);
            f.SetCaption(call.Caption);
            f.Level = 1;
            return f;
        });
    features::RegisterFeatureForm(
        "TInteraktivRazhodi_El_frm",
        [](ui::Component* owner, features::FeatureCall& call) -> ui::Form& {
            auto& f = features::CreateFeatureForm<TInteraktivRazhodi_El_frm>(owner);
            if (owner != nullptr)
                f.SetFormStyle(ui::FormStyle::MDIChild);
            f.SetCaption(call.Caption);
            f.Level = 1;
            return f;
        });
}

} // namespace analysis
