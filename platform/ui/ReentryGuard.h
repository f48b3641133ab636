// Marks an event handler as running for the guard's lifetime, so that the focus moves and
// messages it causes do not run it again inside itself.
#pragma once

namespace ui {

// Sets the flag while it lives and clears it at the end. A guard made while the flag is already
// set reports Again() and leaves the flag to the run that set it.
class ReentryGuard {
public:
    explicit ReentryGuard(bool& flag) : flag_(flag), again_(flag) { flag_ = true; }
    ~ReentryGuard() {
        if (!again_)
            flag_ = false;
    }
    ReentryGuard(const ReentryGuard&) = delete;
    ReentryGuard& operator=(const ReentryGuard&) = delete;

    bool Again() const { return again_; }

private:
    bool& flag_;
    bool again_;
};

// An event handler running f, passed over while a handler guarded by the same flag runs.
template <class F> auto Guarded(bool& flag, F f) {
    return [&flag, f](auto&...) {
        const ReentryGuard guard(flag);
        if (!guard.Again())
            f();
    };
}

} // namespace ui
