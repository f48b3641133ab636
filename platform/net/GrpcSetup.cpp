// The process-wide settings of the transport's libraries.
#include "platform/net/GrpcSetup.h"

#include <mutex>

#include <absl/synchronization/mutex.h>

namespace net {

void PrepareTransport() {
    static std::once_flag once;
    std::call_once(once, [] {
        // The packaged abseil checks every lock taken against one lock-order graph behind one
        // global lock: every call of every session queued on it. Deadlocks are found in the
        // sanitizer builds instead.
        absl::SetMutexDeadlockDetectionMode(absl::OnDeadlockCycle::kIgnore);
    });
}

} // namespace net
