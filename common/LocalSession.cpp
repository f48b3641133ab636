// The one pointer to the workstation's local data session.
#include "common/LocalSession.h"

#include <atomic>

namespace common {

namespace {
std::atomic<data::Session*> g_local{nullptr};
}

void SetLocalSession(data::Session* session) {
    g_local.store(session);
}

data::Session* LocalSession() {
    return g_local.load();
}

} // namespace common
