// The menu targets of the customs declaration and the temporary one.
#include "features/FeatureRegistry.h"
#include "purchases/TMit_DekVremfm.h"
#include "purchases/TMit_Dekfm.h"

namespace purchases {

namespace {

// The window of the feature target: an MDI child of the owner, or a free form without one.
template <class F> void RegisterDeclaration(const char* target) {
    features::RegisterFeatureForm(target,
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner == nullptr)
                                          return *ui::MakeForm<F>().release();
                                      F& f = ui::CreateForm<F>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace

void RegisterCustomsDeclarationWindow() {
    RegisterDeclaration<TMit_Dekfm>("TMit_Dekfm");
}

void RegisterTemporaryDeclarationWindow() {
    RegisterDeclaration<TMit_DekVremfm>("TMit_DekVremfm");
}

} // namespace purchases
