// The commit numbers seen per file and the process's own commits among them.
#include "platform/data/CommitNumbers.h"

#include <map>
#include <mutex>
#include <set>

namespace data::changes {

namespace {

// The last number seen of a file, and the process's own numbers taken since.
struct Commits {
    static constexpr std::size_t kMostOwn = 4096; // more unseen: the next look counts a change
    std::uint32_t Seen = 0;
    std::set<std::uint32_t> Own;
    bool Lost = false;
};

struct Files {
    std::mutex m;
    std::map<FileKey, Commits> files; // those whose numbers have been looked at
};

Files& TheFiles() {
    static Files f;
    return f;
}

// Whether a comes after b, the numbers running round.
bool After(std::uint32_t a, std::uint32_t b) {
    return static_cast<std::int32_t>(a - b) > 0;
}

} // namespace

void OwnCommit(const FileKey& file, std::uint32_t number) {
    auto& f = TheFiles();
    std::lock_guard lock(f.m);
    const auto it = f.files.find(file);
    if (it == f.files.end() || !After(number, it->second.Seen))
        return; // nobody looks yet, or seen already (and counted as a change)
    Commits& c = it->second;
    if (c.Own.size() >= Commits::kMostOwn) {
        c.Own.clear();
        c.Lost = true;
        return;
    }
    c.Own.insert(number);
}

void SeeCommitNumber(const FileKey& file, std::uint32_t number) {
    auto& f = TheFiles();
    bool other = false;
    {
        std::lock_guard lock(f.m);
        const auto [it, first] = f.files.try_emplace(file);
        Commits& c = it->second;
        if (!first && !c.Lost && number == c.Seen)
            return;
        other = first || c.Lost || !After(number, c.Seen) || number - c.Seen > c.Own.size();
        for (std::uint32_t n = c.Seen + 1; !other && n != number + 1; ++n)
            other = !c.Own.contains(n);
        std::erase_if(c.Own, [&](std::uint32_t n) { return !After(n, number); });
        c.Seen = number;
        c.Lost = false;
    }
    if (other)
        CountFileChange(file);
}

} // namespace data::changes
