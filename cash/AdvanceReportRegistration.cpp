// The menu targets of the advance reports in leva and in currency.
#include "cash/TfmAvOtchet.h"
#include "cash/TfmValOtchet.h"
#include "features/FeatureRegistry.h"

namespace cash {

namespace {

// Registers the two advance report windows under their target names, with a factory that makes the
// window when it is asked for. Without an owner the window is released from its smart pointer and
// returned by reference; with one it belongs to that owner and becomes an MDI child.
template <class Window> void RegisterWindow(const char* target) {
    features::RegisterFeatureForm(target,
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner == nullptr)
                                          return *ui::MakeForm<Window>().release();
                                      auto& f = ui::CreateForm<Window>(*owner);
                                      f.SetFormStyle(ui::FormStyle::MDIChild);
                                      return f;
                                  });
}

} // namespace

void RegisterAdvanceReport() {
    RegisterWindow<TfmAvOtchet>("TfmAvOtchet");
}

void RegisterCurrencyAdvanceReport() {
    RegisterWindow<TfmValOtchet>("TfmValOtchet");
}

} // namespace cash
