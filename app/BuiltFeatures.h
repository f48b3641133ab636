// The feature targets and row handlers of every subsystem the program is built with.
#pragma once

namespace app {

// Registers them with the dispatcher, once, before the first feature opens.
void RegisterBuiltFeatures();

} // namespace app
