// Where the program's tests leave their screenshots: beside the test executable, so that no
// compiled object carries the checkout's path.
#pragma once
#include <string>

#include "platform/core/Paths.h"

namespace apptests {

inline std::string ShotDir() {
    return core::ExecutableDir() + "/screenshots";
}

} // namespace apptests
