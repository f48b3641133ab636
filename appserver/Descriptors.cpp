// The descriptor limit of the server process and the firm connections it allows.
#include "appserver/Descriptors.h"

#include <dirent.h>
#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <string>

#include "platform/data/Session.h"

namespace appserver {

namespace {
// The server's database, its log, the listener and the transport's own descriptors.
constexpr long kServerOwn = 128;
// A session's connection: the client's socket, and the pair between the transport's gate and
// gRPC.
constexpr long kPerSession = 3;
// Kept free when the descriptors are counted: files the server opens later (a log, a copy of a
// firm, a temporary file)...
constexpr long kServerSpare = 64;
// ...and the connections of the sessions on their way in.
constexpr long kArriving = 16;
// However few sessions exist, the pools leave room for the sockets of this many (or of the most
// sessions allowed, when fewer): a burst of logins finds its sockets free.
constexpr long kSessionsKeptFor = 200;

// The sessions whose sockets the pools leave room for: those that exist and some on their way,
// at least kSessionsKeptFor, never more than are allowed.
long SessionsKeptFor(const DescriptorUse& use) {
    long most = std::max(0, use.Sessions) + kArriving;
    long kept = kSessionsKeptFor;
    if (use.MaxSessions > 0) {
        most = std::min<long>(most, use.MaxSessions);
        kept = std::min<long>(kept, use.MaxSessions);
    }
    return std::max(most, kept);
}
} // namespace

DescriptorLimit CurrentDescriptorLimit() {
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) != 0)
        return {};
    const auto clamp = [](rlim_t v) {
        return v == RLIM_INFINITY ? 1L << 20 : static_cast<long>(std::min<rlim_t>(v, 1L << 30));
    };
    return {clamp(r.rlim_cur), clamp(r.rlim_max)};
}

DescriptorLimit RaiseDescriptorLimit() {
    rlimit r{};
    if (getrlimit(RLIMIT_NOFILE, &r) == 0 && r.rlim_cur < r.rlim_max) {
        r.rlim_cur = r.rlim_max;
        setrlimit(RLIMIT_NOFILE, &r); // a refusal leaves the soft limit in force
    }
    return CurrentDescriptorLimit();
}

int DescriptorsPerFirmConnection() {
    int files = 0;
    for (const auto& alias : data::Session::Aliases())
        if (!data::Session::IsTempAlias(alias))
            ++files;
    return 3 * files;
}

long DescriptorsInUse() {
    DIR* dir = opendir("/proc/self/fd");
    if (!dir) // out of descriptors: all of them are in use
        return errno == EMFILE || errno == ENFILE ? CurrentDescriptorLimit().Soft : -1;
    long n = 0;
    while (const dirent* e = readdir(dir))
        if (e->d_name[0] != '.')
            ++n;
    closedir(dir);
    return n - 1; // the directory's own
}

int FirmConnectionsFor(const DescriptorUse& use) {
    const long per = DescriptorsPerFirmConnection();
    // The ceiling: what is left after the server's own files and the sockets of the sessions
    // kept for, whether or not their sockets are open now.
    long connections = (use.Limit - kServerOwn - kPerSession * SessionsKeptFor(use)) / per;
    if (use.InUse >= 0) {
        // Counted: those open and as many more as the free descriptors hold.
        const long free = use.Limit - use.InUse - kServerSpare - kPerSession * kArriving;
        connections = std::min(connections, std::max(0, use.FirmOpen) + std::max(0L, free) / per);
    }
    return static_cast<int>(std::clamp(connections, 2L, 100000L));
}

// The limit in force, for the help and the log.
std::string DescriptorText() {
    const auto limit = CurrentDescriptorLimit();
    return "Файлови дескриптори: в сила са " + std::to_string(limit.Soft) + " (твърда граница " +
           std::to_string(limit.Hard) +
           "); сървърът вдига меката граница до твърдата при стартиране, по " +
           std::to_string(DescriptorsPerFirmConnection()) + " на връзка към фирма.\n";
}

} // namespace appserver
