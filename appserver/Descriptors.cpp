// The descriptor limit of the server process and the firm connections it allows.
#include "appserver/Descriptors.h"

#include <sys/resource.h>

#include <algorithm>
#include <string>

#include "platform/data/Session.h"

namespace appserver {

namespace {
// The server's database, its log, the listener and the transport's own descriptors.
constexpr long kServerOwn = 128;
// A session's connection: the client's socket, and the pair between the transport's gate and
// gRPC.
constexpr long kPerSession = 3;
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

int FirmConnectionsFor(long descriptors, int maxSessions) {
    const long room = descriptors - kServerOwn - kPerSession * std::max(0, maxSessions);
    return static_cast<int>(std::clamp(room / DescriptorsPerFirmConnection(), 2L, 100000L));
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
