// Session marks: random keys and the set of those whose session is alive in this process.
#include "server/api/SessionMark.h"

#include <cstdio>
#include <mutex>
#include <random>
#include <set>

#include "server/api/FirmSession.h"
#include "server/api/SessionState.h"

namespace server {

namespace {

// A mark's constructor puts a random key into one process-wide set and its destructor takes it
// out, so Alive only has to look the key up. All three hold the same mutex while they touch the
// set.
std::mutex& LiveMutex() {
    static std::mutex m;
    return m;
}

std::set<std::string>& LiveKeys() {
    static std::set<std::string> keys;
    return keys;
}

std::string RandomKey() {
    std::random_device rd;
    std::string key;
    // Four 32-bit draws, each padded to 8 hex digits (0x1f becomes 0000001f), make a key of 32
    // characters; part has a ninth place for the terminator.
    for (int i = 0; i < 4; ++i) {
        char part[9];
        std::snprintf(part, sizeof part, "%08x", static_cast<unsigned>(rd()));
        key += part;
    }
    return key;
}

} // namespace

SessionMark::SessionMark() {
    std::lock_guard<std::mutex> lock(LiveMutex());
    // A key already in the set is drawn again: were it shared, the first mark destroyed would end
    // the other's key as well.
    do
        key_ = RandomKey();
    while (!LiveKeys().insert(key_).second);
}

SessionMark::~SessionMark() {
    std::lock_guard<std::mutex> lock(LiveMutex());
    LiveKeys().erase(key_);
}

bool SessionMark::Alive(const std::string& key) {
    if (key.empty())
        return false;
    std::lock_guard<std::mutex> lock(LiveMutex());
    return LiveKeys().count(key) != 0;
}

std::string SessionMarkOf(FirmSession& firm) {
    try {
        return firm.State().Get<SessionMark>().Key();
    } catch (const std::exception&) {
        // Failing to make the mark ends here too, not only a missing state.
        return "";
    }
}

} // namespace server
