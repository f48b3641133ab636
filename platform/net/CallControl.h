// What a running call knows of its transport: whether the caller has given up on it (its
// deadline passed or it was cancelled). The transport sets it around the call's handler; code
// deep inside the call (a statement's progress check) asks it.
#pragma once
#include <functional>

namespace net {

// True when the call running on this thread was cancelled or its deadline passed; false
// outside a call or when the transport has no deadline.
bool CurrentCallCancelled();

// Installs the check for the calls of this thread while it lives.
class CallCancelScope {
public:
    explicit CallCancelScope(std::function<bool()> cancelled);
    ~CallCancelScope();
    CallCancelScope(const CallCancelScope&) = delete;
    CallCancelScope& operator=(const CallCancelScope&) = delete;

private:
    const std::function<bool()>* previous_;
    std::function<bool()> cancelled_;
};

} // namespace net
