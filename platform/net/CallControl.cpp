// The cancellation check of the call running on a thread.
#include "platform/net/CallControl.h"

namespace net {

namespace {
thread_local const std::function<bool()>* current = nullptr;
}

bool CurrentCallCancelled() {
    return current && *current && (*current)();
}

CallCancelScope::CallCancelScope(std::function<bool()> cancelled)
    : previous_(current), cancelled_(std::move(cancelled)) {
    current = &cancelled_;
}

CallCancelScope::~CallCancelScope() {
    current = previous_;
}

} // namespace net
