// The data exchange's feature targets, registered with the dispatcher.
#pragma once

namespace exchange {

void RegisterExchangeFeatures();

} // namespace exchange
