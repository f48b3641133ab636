// The cancellation check and the part sink of the call running on a thread.
#include "platform/net/CallControl.h"

#include "platform/core/Error.h"

namespace net {

namespace {
// Each points into the innermost scope object alive on this thread, or is null when there is none.
// The functions belong to the scopes, so a scope must end on the thread that made it, and nested
// ones in reverse order.
thread_local const std::function<bool()>* current = nullptr;
thread_local const CallPartSink* currentSink = nullptr;
thread_local const CallPartAwait* currentAwait = nullptr;
} // namespace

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

bool CallTakesParts() {
    return currentSink && *currentSink;
}

void SendCallPart(WireBytes& part) {
    if (!CallTakesParts())
        throw core::Error("Отговорът не може да бъде изпратен на части");
    (*currentSink)(part);
}

void AwaitCallParts() {
    if (CallTakesParts() && currentAwait && *currentAwait)
        (*currentAwait)();
}

// When await is left out, the empty function still replaces an outer scope's wait, so
// AwaitCallParts returns at once inside this scope.
CallPartScope::CallPartScope(CallPartSink sink, CallPartAwait await)
    : previous_(currentSink), previousAwait_(currentAwait), sink_(std::move(sink)),
      await_(std::move(await)) {
    currentSink = &sink_;
    currentAwait = &await_;
}

CallPartScope::~CallPartScope() {
    currentSink = previous_;
    currentAwait = previousAwait_;
}

} // namespace net
