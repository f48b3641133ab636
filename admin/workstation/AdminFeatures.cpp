// The administration windows under their feature targets.
#include "admin/workstation/AdminFeatures.h"

#include "admin/workstation/TForm855.h"
#include "admin/workstation/TFormFirma.h"
#include "features/FeatureRegistry.h"
#include "platform/ui/Application.h"

namespace admin {

namespace {

template <class T> void RegisterDialog(const char* name) {
    features::RegisterFeatureForm(name,
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner != nullptr)
                                          return ui::CreateForm<T>(*owner);
                                      return *ui::MakeForm<T>().release();
                                  });
}

} // namespace

void RegisterAdminFeatures() {
    RegisterDialog<TFormFirma>("TFormFirma");
    RegisterDialog<TForm855>("TForm855");
}

} // namespace admin
