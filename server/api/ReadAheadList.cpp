// The kept read-ahead list as one call batch: a "#First" mark before the first reads and a
// "#Stretch" mark (opener, transient) before each stretch's reads.
#include "server/api/ReadAheadList.h"

#include <algorithm>

#include "platform/core/Error.h"

namespace server {

namespace {

constexpr const char* kFirstMark = "#First";
constexpr const char* kStretchMark = "#Stretch";
constexpr std::size_t kMaxListedCalls = 4096;

bool Same(const net::BatchedCall& a, const net::BatchedCall& b) {
    return a.Operation == b.Operation && a.Args == b.Args;
}

} // namespace

net::WireBytes EncodeReadAheadList(const std::string& className, const ReadAheadList& list) {
    std::vector<net::BatchedCall> calls;
    calls.push_back({kFirstMark, {}});
    calls.insert(calls.end(), list.First.begin(), list.First.end());
    for (const ReadAheadList::Stretch& s : list.Stretches) {
        calls.push_back({kStretchMark, {net::WireValue(s.Opener), net::WireValue(s.Transient)}});
        calls.insert(calls.end(), s.Reads.begin(), s.Reads.end());
    }
    return net::EncodeCalls(className, calls);
}

ReadAheadList DecodeReadAheadList(const net::WireBytes& bytes, const std::string& className) {
    if (bytes.size() > kMaxReadAheadBytes)
        throw core::Error("Списъкът за четене напред е по-голям от " +
                          std::to_string(kMaxReadAheadBytes) + " байта");
    std::vector<net::BatchedCall> calls = net::DecodeCalls(bytes, className, kMaxListedCalls);
    if (calls.empty() || calls.front().Operation != kFirstMark)
        throw core::Error("Списъкът за четене напред не е четим");
    ReadAheadList list;
    std::vector<net::BatchedCall>* into = &list.First;
    for (std::size_t i = 1; i < calls.size(); ++i) {
        net::BatchedCall& c = calls[i];
        if (c.Operation != kStretchMark) {
            into->push_back(std::move(c));
            continue;
        }
        const auto* opener = c.Args.size() == 2 ? c.Args[0].Get<std::string>() : nullptr;
        const auto* transient = c.Args.size() == 2 ? c.Args[1].Get<bool>() : nullptr;
        if (opener == nullptr || transient == nullptr)
            throw core::Error("Списъкът за четене напред не е четим");
        list.Stretches.push_back({*opener, *transient, {}});
        into = &list.Stretches.back().Reads;
    }
    return list;
}

std::vector<net::BatchedCall> WithFirstReads(std::vector<net::BatchedCall> calls,
                                             const std::vector<net::BatchedCall>& first,
                                             std::size_t max) {
    const std::size_t asked = calls.size();
    for (const net::BatchedCall& c : first) {
        if (calls.size() >= max)
            break;
        const auto end = calls.begin() + static_cast<std::ptrdiff_t>(asked);
        if (std::none_of(calls.begin(), end, [&](const net::BatchedCall& a) { return Same(a, c); }))
            calls.push_back(c);
    }
    return calls;
}

} // namespace server
