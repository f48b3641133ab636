// A session object of its own for a test: built fresh and installed on the application object
// while it lives (the one installed before comes back afterwards). Tests set the values the code
// under test reads on it.
#pragma once
#include "common/ClientSession.h"
#include "platform/ui/SessionObject.h"

namespace testkit {

class ScopedSession : public common::ClientSession {
public:
    ScopedSession() = default;
    ScopedSession(const ScopedSession&) = delete;
    ScopedSession& operator=(const ScopedSession&) = delete;

private:
    ui::SessionScope scope_{*this};
};

} // namespace testkit
