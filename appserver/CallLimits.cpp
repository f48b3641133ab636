// The time and stream bounds of a call, and the progress check of the firm connections.
#include "appserver/CallLimits.h"

#include <sqlite3.h>

#include "platform/data/CallMemory.h"
#include "platform/data/DataStream.h"
#include "platform/data/Session.h"
#include "platform/net/CallControl.h"

namespace appserver {

namespace {

// Kept per thread, as calls on other threads have their own time; the zero time point means no
// time limit.
thread_local std::chrono::steady_clock::time_point deadline{};
thread_local bool stopped = false;

// SQLite's progress callback: non-zero ends the running statement with SQLITE_INTERRUPT.
int Progress(void*) {
    if (!CallMustStop())
        return 0;
    stopped = true;
    return 1;
}

} // namespace

// Saves the thread's current values before the body replaces them, so scopes can nest.
CallLimitScope::CallLimitScope(const ServerOptions& options, core::MemoryBudget* budget)
    : previous_(deadline), previousStopped_(stopped) {
    // With 30 the call ends 30 seconds from now; 0 or less means no deadline.
    deadline = options.StatementSeconds > 0 ? std::chrono::steady_clock::now() +
                                                  std::chrono::seconds(options.StatementSeconds)
                                            : std::chrono::steady_clock::time_point{};
    stopped = false;
    streams_ = std::make_unique<data::StreamLimitScope>(
        data::StreamLimits{options.MaxStreamBytes, options.MaxStreamRows, options.MaxStreamCells});
    // A negative send limit becomes 0, because the cast would turn it into a huge unsigned one.
    memory_ = std::make_unique<data::CallMemoryScope>(data::CallMemoryLimits{
        options.MaxCallMemory,
        options.MaxMessageBytes > 0 ? static_cast<std::uint64_t>(options.MaxMessageBytes) : 0,
        budget});
}

// Must run on the thread that built the scope, inner scopes first, or another call's values come
// back.
CallLimitScope::~CallLimitScope() {
    deadline = previous_;
    stopped = previousStopped_;
}

bool CallLimitScope::Stopped() const {
    return stopped;
}

bool CallMustStop() {
    if (deadline != std::chrono::steady_clock::time_point{} &&
        std::chrono::steady_clock::now() > deadline)
        return true;
    return net::CurrentCallCancelled();
}

void SetUpFirmConnection(data::Session& session, const ServerOptions& options) {
    sqlite3* db = session.Db().Handle();
    if (options.MaxValueBytes > 0)
        sqlite3_limit(db, SQLITE_LIMIT_LENGTH, options.MaxValueBytes);
    // SQLite calls Progress on the thread running the statement, about every 4000 virtual machine
    // steps, so a pooled connection follows its current call's deadline.
    sqlite3_progress_handler(db, 4000, &Progress, nullptr);
}

} // namespace appserver
