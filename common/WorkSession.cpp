// The workstation's private work session and its folder.
#include "common/WorkSession.h"

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "platform/core/Paths.h"
#include "platform/data/Session.h"

namespace common {

namespace {

// Keeps one data session per process over a folder named by the process id, built by the first
// WorkSession call and torn down with the static Work object. The destructor ends the session
// before it deletes the folder beneath it.
struct Work {
    std::string dir;
    std::unique_ptr<data::Session> session;
    ~Work() {
        session.reset();
        std::error_code ec;
        if (!dir.empty())
            std::filesystem::remove_all(dir, ec);
    }
};

} // namespace

data::Session& WorkSession() {
    static Work work;
    static std::once_flag once;
    // Concurrent first callers wait here until the session exists; if the setup throws, the next
    // call runs it again.
    std::call_once(once, [] {
        work.dir = core::TempRoot() + "/pelva-work-" + std::to_string(::getpid());
        // An ended process with the same id may have left its folder behind.
        std::filesystem::remove_all(work.dir);
        std::filesystem::create_directories(work.dir);
        std::filesystem::permissions(work.dir, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
        work.session = std::make_unique<data::Session>(work.dir);
    });
    return *work.session;
}

} // namespace common
