// The read-ahead of a run: what it learnt per kind, the batch per stretch between writes.
#include "server/ReadAhead.h"

#include <map>
#include <mutex>

#include "platform/net/NetErrors.h"
#include "platform/net/RpcClient.h"

namespace server {

namespace {

constexpr const char* kReadBatch = "ReadBatch";
constexpr std::size_t kMaxCalls = 64;

thread_local ReadAhead* tActive = nullptr;

std::mutex& LearntMutex() {
    static std::mutex m;
    return m;
}

// Per kind, the reads of each stretch of its last run, and how many runs it has had.
struct Learning {
    std::vector<std::vector<ReadAhead::Recorded>> Stretches;
    int Runs = 0;
};
std::map<std::string, Learning>& Learnt() {
    static std::map<std::string, Learning> learnt;
    return learnt;
}

bool Same(const net::BatchedCall& a, const std::string& op,
          const std::vector<net::WireValue>& args) {
    return a.Operation == op && a.Args == args;
}

} // namespace

ReadAhead::ReadAhead(net::RpcClient& connection, std::string kind)
    : connection_(connection), kind_(std::move(kind)), outer_(tActive) {
    tActive = this;
    std::lock_guard<std::mutex> lock(LearntMutex());
    const auto found = Learnt().find(kind_);
    if (found != Learnt().end()) {
        learnt_ = found->second.Stretches;
        firstLearnt_ = found->second.Runs == 1;
    }
}

ReadAhead::~ReadAhead() {
    tActive = outer_;
    std::lock_guard<std::mutex> lock(LearntMutex());
    Learning& l = Learnt()[kind_];
    l.Stretches = std::move(recorded_);
    ++l.Runs;
}

ReadAhead* ReadAhead::ActiveOn(const net::RpcClient& connection) {
    return tActive != nullptr && &tActive->connection_ == &connection ? tActive : nullptr;
}

void ReadAhead::ForgetAll() {
    std::lock_guard<std::mutex> lock(LearntMutex());
    Learnt().clear();
}

std::vector<net::WireValue> ReadAhead::Plain(const wire::OperationInfo& frame,
                                             const std::vector<net::WireValue>& args) {
    std::vector<net::WireValue> reply = connection_.Call(frame.ClassName, frame.Name, args);
    wire::CheckReply(frame, reply);
    return reply;
}

void ReadAhead::Fetch(const wire::OperationInfo& frame, const std::vector<net::WireValue>& args) {
    fetched_ = true;
    if (stretch_ >= learnt_.size())
        return;
    std::vector<net::BatchedCall> calls{{frame.Name, args}};
    bool skippedSelf = false;
    for (const Recorded& r : learnt_[stretch_]) {
        if (!(r.Stable || firstLearnt_))
            continue; // its arguments change from run to run
        if (!skippedSelf && Same(r.Call, frame.Name, args)) {
            skippedSelf = true;
            continue;
        }
        if (calls.size() < kMaxCalls)
            calls.push_back(r.Call);
    }
    if (calls.size() < 2)
        return; // one call asked alone costs the same
    std::vector<net::WireValue> reply;
    try {
        net::WireBytes bytes = net::EncodeCalls(frame.ClassName, calls);
        const auto size = static_cast<std::int64_t>(bytes.size());
        reply = connection_.Call(frame.ClassName, kReadBatch,
                                 {net::WireValue(std::move(bytes)), net::WireValue(size),
                                  net::WireValue(), net::WireValue(std::int64_t{0})});
    } catch (const net::ConnectionError&) {
        throw;
    } catch (const std::exception&) {
        return; // a server that cannot batch answers each call by itself
    }
    const auto* answers = reply.empty() ? nullptr : reply.front().Get<net::WireBytes>();
    if (answers == nullptr)
        return;
    std::vector<net::BatchedReply> replies;
    try {
        replies = net::DecodeReplies(*answers, calls.size());
    } catch (const std::exception&) {
        return;
    }
    if (replies.size() != calls.size())
        return;
    for (std::size_t i = 0; i < calls.size(); ++i)
        answers_.push_back({std::move(calls[i]), std::move(replies[i]), false});
}

std::vector<net::WireValue> ReadAhead::Call(const wire::OperationInfo& frame,
                                            const std::vector<net::WireValue>& args) {
    if (!frame.ReadOnly) {
        // What was read before a write may not answer what is read after it.
        auto reply = Plain(frame, args);
        ++stretch_;
        recorded_.emplace_back();
        fetched_ = false;
        answers_.clear();
        return reply;
    }
    if (recorded_.back().size() < kMaxCalls) {
        bool stable = false;
        if (stretch_ < learnt_.size())
            for (const Recorded& r : learnt_[stretch_])
                if (Same(r.Call, frame.Name, args)) {
                    stable = true;
                    break;
                }
        recorded_.back().push_back({{frame.Name, args}, stable});
    }
    if (!fetched_)
        Fetch(frame, args);
    for (Answer& a : answers_) {
        if (a.Used || !Same(a.Call, frame.Name, args))
            continue;
        a.Used = true;
        ++answered_;
        if (a.Reply.Failed)
            throw net::RemoteError(a.Reply.Error);
        wire::CheckReply(frame, a.Reply.Values);
        return a.Reply.Values;
    }
    return Plain(frame, args);
}

} // namespace server
