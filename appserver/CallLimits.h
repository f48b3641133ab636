// The bounds of one call on the server, on both roads: its statements end when the call's time
// is up (the server's statement time, or the transport's deadline or cancellation), the data
// set streams it reads are bounded, and so is the memory of what it decodes and of the result it
// builds (the send limit), each charged to the server's one memory budget as well. Every
// connection of the firm pools checks them.
#pragma once
#include <chrono>
#include <memory>

#include "appserver/ServerOptions.h"

namespace core {
class MemoryBudget;
}

namespace data {
class CallMemoryScope;
class Session;
class StreamLimitScope;
} // namespace data

namespace appserver {

class CallLimitScope {
public:
    // budget: the server's, charged with what the call decodes and builds (null: none).
    CallLimitScope(const ServerOptions& options, core::MemoryBudget* budget);
    ~CallLimitScope();
    CallLimitScope(const CallLimitScope&) = delete;
    CallLimitScope& operator=(const CallLimitScope&) = delete;
    // Whether a statement of this call was ended because the call's time was up.
    bool Stopped() const;

private:
    std::chrono::steady_clock::time_point previous_;
    bool previousStopped_;
    std::unique_ptr<data::StreamLimitScope> streams_;
    std::unique_ptr<data::CallMemoryScope> memory_;
};

// True when the call running on this thread must end (its time is up or its caller gave up).
bool CallMustStop();

// Limits of a firm connection: the length of one text or blob value, and the progress check
// that ends a statement of a call that must stop.
void SetUpFirmConnection(data::Session& session, const ServerOptions& options);

} // namespace appserver
