// The error of a service that is not installed.
#include "common/Hooks.h"

#include <string>

#include "platform/core/Error.h"

namespace common {

void ThrowMissingHook(const char* what) {
    throw core::Error(std::string("Не е налично: ") + what);
}

} // namespace common
