// What the transport sets once in the process before its first server or client: gRPC's
// locks without the lock-order graph that the packaged libraries keep in every build.
#pragma once

namespace net {

// Idempotent and thread-safe.
void PrepareTransport();

} // namespace net
