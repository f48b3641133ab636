// Numbering and keeping of the sessions' card arrays.
#include "catalogs/posting/CardArrays.h"

#include "platform/core/Text.h"

namespace catalogs {

// Hands out numbers for catalogue cursors, separately for each session, and keeps the state of
// each under its number. Open creates the session's entry when needed; the other methods only look
// it up and report an unknown session or number by an empty result, false or 0. One mutex guards
// all sessions, and each public method holds it throughout.
int CardArrays::Open(const std::string& session, const std::string& alias, const std::string& table,
                     bool newInstance) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto& s = sessions_[session];
    if (!newInstance) {
        // A closed array of the same catalogue is reopened too, with the index columns it last
        // had.
        for (auto& [id, a] : s.arrays)
            if (core::SameText(a.Alias, alias) && core::SameText(a.Table, table)) {
                a.Open = true;
                return id;
            }
    }
    CardArray fresh{alias, table, {}, true};
    int permanent = 0, request = 0;
    for (const auto& [id, a] : s.arrays)
        (id <= kLastPermanentArray ? permanent : request)++;
    // A new instance never takes a permanent number. Otherwise the lowest free one is used: with
    // 1, 2 and 4 held, the next is 3.
    if (!newInstance && permanent < kLastPermanentArray) {
        for (int id = kFirstPermanentArray; id <= kLastPermanentArray; ++id)
            if (!s.arrays.count(id)) {
                s.arrays.emplace(id, std::move(fresh));
                return id;
            }
    }
    if (request >= kMaxRequestArrays)
        return 0;
    // The search goes on from the last number given, so a freed number is not reused at once;
    // after 89999 it returns to 12. Each number is tried at most once.
    for (int tries = 0; tries <= kLastRequestArray - kFirstRequestArray; ++tries) {
        const int id = s.nextRequest;
        s.nextRequest = id >= kLastRequestArray ? kFirstRequestArray : id + 1;
        if (!s.arrays.count(id)) {
            s.arrays.emplace(id, std::move(fresh));
            return id;
        }
    }
    return 0;
}

std::optional<CardArray> CardArrays::Get(const std::string& session, int id) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto s = sessions_.find(session);
    if (s == sessions_.end())
        return std::nullopt;
    const auto a = s->second.arrays.find(id);
    if (a == s->second.arrays.end())
        return std::nullopt;
    // A copy, so the caller can read it after the lock is released; changes go through SetOpen and
    // SetIndex.
    return a->second;
}

bool CardArrays::SetOpen(const std::string& session, int id, bool open) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto s = sessions_.find(session);
    if (s == sessions_.end() || !s->second.arrays.count(id))
        return false;
    // The check above matters because operator[] would create an array for an unknown number.
    s->second.arrays[id].Open = open;
    return true;
}

bool CardArrays::SetIndex(const std::string& session, int id, std::vector<std::string> columns) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto s = sessions_.find(session);
    if (s == sessions_.end() || !s->second.arrays.count(id))
        return false;
    s->second.arrays[id].Index = std::move(columns);
    return true;
}

bool CardArrays::Free(const std::string& session, int id) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto s = sessions_.find(session);
    // The session's entry stays even without arrays, so nextRequest carries on.
    return s != sessions_.end() && s->second.arrays.erase(id) > 0;
}

void CardArrays::DropSession(const std::string& session) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Also drops nextRequest, so a session of the same name starts numbering afresh.
    sessions_.erase(session);
}

int CardArrays::Count(const std::string& session) const {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto s = sessions_.find(session);
    return s == sessions_.end() ? 0 : static_cast<int>(s->second.arrays.size());
}

std::size_t CardArrays::Sessions() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return sessions_.size();
}

} // namespace catalogs
