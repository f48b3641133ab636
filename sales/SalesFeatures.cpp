// The sales subsystem's windows: the clients' credit limits.
#include "sales/SalesFeatures.h"

#include "features/FeatureRegistry.h"
#include "sales/TLimit_Kart.h"

namespace sales {

void RegisterSalesFeatures() {
    features::RegisterFeatureForm("TLimit_Kart",
                                  [](ui::Component* owner, features::FeatureCall&) -> ui::Form& {
                                      if (owner != nullptr)
                                          return ui::CreateForm<TLimit_Kart>(*owner);
                                      return *ui::MakeForm<TLimit_Kart>().release();
                                  });
}

} // namespace sales
