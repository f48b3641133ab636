// The services of other subsystems reach the shared helpers as hooks that the program installs;
// a call of one not installed raises an error that names it.
#pragma once

namespace common {

// Raises core::Error "Не е налично: " + what.
[[noreturn]] void ThrowMissingHook(const char* what);

template <class F> const F& RequireHook(const F& hook, const char* what) {
    if (!hook)
        ThrowMissingHook(what);
    return hook;
}

} // namespace common
