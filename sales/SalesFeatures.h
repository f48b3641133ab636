// The sales subsystem's windows and procedures, registered with the feature dispatcher.
#pragma once

namespace sales {

void RegisterSalesFeatures();

} // namespace sales
