// The production subsystem's windows and procedures, each registered under its feature target.
#pragma once

namespace production {

void RegisterProductionFeatures();

} // namespace production
