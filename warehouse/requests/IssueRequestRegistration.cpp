// The menu targets of the issue requests in one and in two measures.
#include "features/FeatureRegistry.h"
#include "warehouse/requests/TIskaneForm.h"
#include "warehouse/requests/TIskaneForm_2M.h"

namespace warehouse {

namespace {

// The window of the feature target: stays on top of the owner (or an MDI child), or a free form
// without one.
template <class F> void RegisterIssueWindow(const char* target, ui::FormStyle style) {
    features::RegisterFeatureForm(
        target, [style](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
            if (owner == nullptr)
                return *ui::MakeForm<F>().release();
            F& f = ui::CreateForm<F>(*owner);
            f.SetFormStyle(style);
            return f;
        });
}

} // namespace

void RegisterIssueRequestWindow() {
    RegisterIssueWindow<TIskaneForm>("TIskaneForm", ui::FormStyle::StayOnTop);
}

void RegisterTwoMeasureIssueWindow() {
    RegisterIssueWindow<TIskaneForm_2M>("TIskaneForm_2M", ui::FormStyle::MDIChild);
}

} // namespace warehouse
