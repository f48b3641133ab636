// What a running call knows of its transport: whether the caller has given up on it (its
// deadline passed or it was cancelled), and whether the caller takes its reply's stream in parts
// sent ahead of the reply. The transport sets both around the call's handler; code deep inside
// the call (a statement's progress check, a result written as it is read) asks them.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/net/WireValue.h"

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

// Sends one part to the caller; throws core::Error when the caller is gone or stopped reading.
using CallPartSink = std::function<void(WireBytes& part)>;

// Takes one part of a reply on the caller's side, in order.
using CallPartReader = std::function<void(const std::uint8_t* data, std::size_t size)>;

// Waits until the parts a sink took have reached the caller; throws core::Error when they
// cannot be delivered.
using CallPartAwait = std::function<void()>;

// Whether the call running on this thread may send parts of its reply ahead of it.
bool CallTakesParts();
// Sends part to the caller of the call running on this thread (its bytes may be taken); throws
// core::Error outside such a call or when the part cannot be delivered. Over the network the
// part is only queued: the call goes on reading while its caller takes the parts.
void SendCallPart(WireBytes& part);
// Returns once every part the call running on this thread sent has reached its caller: the
// call gives back what it holds (its firm connection) first and waits here. Throws core::Error
// when the caller does not take them; nothing to wait for outside such a call.
void AwaitCallParts();

// Installs the sink of the calls of this thread while it lives, and the wait for what it took.
class CallPartScope {
public:
    explicit CallPartScope(CallPartSink sink, CallPartAwait await = {});
    ~CallPartScope();
    CallPartScope(const CallPartScope&) = delete;
    CallPartScope& operator=(const CallPartScope&) = delete;

private:
    const CallPartSink* previous_;
    const CallPartAwait* previousAwait_;
    CallPartSink sink_;
    CallPartAwait await_;
};

} // namespace net
