// The read-ahead of a run: what it learnt per kind, the batch per stretch between writes.
#include "server/ReadAhead.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/net/NetErrors.h"
#include "platform/net/RpcClient.h"

namespace server {

namespace {

constexpr const char* kReadBatch = "ReadBatch";
constexpr std::size_t kMaxCalls = 64;
constexpr const char* kGetSetting = "GetNastrX";

thread_local ReadAhead* tActive = nullptr;

std::mutex& LearntMutex() {
    static std::mutex m;
    return m;
}

// Per kind, the reads of each stretch of its last run, and how many runs it has had.
struct Learning {
    std::vector<std::vector<ReadAhead::Recorded>> Stretches;
    std::vector<std::string> Openers;
    std::vector<bool> Transient;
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

ReadAhead::ReadAhead(net::RpcClient& connection, std::string kind, SettingsCache* kept)
    : connection_(connection), kind_(std::move(kind)), kept_(kept), outer_(tActive) {
    tActive = this;
    std::lock_guard<std::mutex> lock(LearntMutex());
    const auto found = Learnt().find(kind_);
    if (found != Learnt().end()) {
        learnt_ = found->second.Stretches;
        learntOpeners_ = found->second.Openers;
        learntTransient_ = found->second.Transient;
        firstLearnt_ = found->second.Runs == 1;
    }
    asked_.assign(learnt_.size(), false);
}

ReadAhead::~ReadAhead() {
    tActive = outer_;
    std::lock_guard<std::mutex> lock(LearntMutex());
    Learning& l = Learnt()[kind_];
    l.Stretches = std::move(recorded_);
    l.Openers = std::move(recordedOpeners_);
    l.Transient = std::move(recordedTransient_);
    ++l.Runs;
}

ReadAhead* ReadAhead::ActiveOn(const net::RpcClient& connection) {
    return tActive != nullptr && &tActive->connection_ == &connection ? tActive : nullptr;
}

void ReadAhead::ForgetAll() {
    std::lock_guard<std::mutex> lock(LearntMutex());
    Learnt().clear();
}

void ReadAhead::NoteKeptSetting(const net::RpcClient& connection, const SettingsCache::Key& key) {
    if (ReadAhead* ahead = ActiveOn(connection))
        ahead->Record(kGetSetting, {net::WireValue(key[0]), net::WireValue(key[1]),
                                    net::WireValue(key[2]), net::WireValue(key[3])});
}

std::optional<SettingsCache::Key> ReadAhead::KeptKey(const net::BatchedCall& call) const {
    if (kept_ == nullptr || call.Operation != kGetSetting || call.Args.size() != 4)
        return std::nullopt;
    SettingsCache::Key key{};
    for (std::size_t i = 0; i < 4; ++i) {
        const auto* v = call.Args[i].Get<std::int32_t>();
        if (v == nullptr)
            return std::nullopt;
        key[i] = *v;
    }
    return key;
}

void ReadAhead::Record(const std::string& op, const std::vector<net::WireValue>& args) {
    if (recorded_.back().size() >= kMaxCalls)
        return;
    bool stable = false; // the last run made it too, wherever its writes fell
    for (const auto& stretch : learnt_)
        for (const Recorded& r : stretch)
            if (Same(r.Call, op, args)) {
                stable = true;
                break;
            }
    recorded_.back().push_back({{op, args}, stable});
}

std::vector<net::WireValue> ReadAhead::Plain(const wire::OperationInfo& frame,
                                             const std::vector<net::WireValue>& args) {
    std::vector<net::WireValue> reply = connection_.Call(frame.ClassName, frame.Name, args);
    wire::CheckReply(frame, reply);
    return reply;
}

bool ReadAhead::Fetch(std::size_t stretch, const wire::OperationInfo& frame,
                      const std::vector<net::WireValue>& args) {
    if (stretch >= learnt_.size() || asked_[stretch])
        return false;
    asked_[stretch] = true;
    std::vector<net::BatchedCall> calls{{frame.Name, args}};
    bool skippedSelf = false;
    std::vector<const Recorded*> foreseen;
    for (std::size_t j = stretch; j < learnt_.size(); ++j) {
        if (j > stretch && !learntTransient_[j])
            break;
        for (const Recorded& r : learnt_[j])
            foreseen.push_back(&r);
    }
    for (const Recorded* p : foreseen) {
        const Recorded& r = *p;
        if (!(r.Stable || firstLearnt_))
            continue; // its arguments change from run to run
        if (!skippedSelf && Same(r.Call, frame.Name, args)) {
            skippedSelf = true;
            continue;
        }
        const auto key = KeptKey(r.Call);
        if ((key && kept_->Has(*key)) || Answered(r.Call.Operation, r.Call.Args) != nullptr)
            continue;
        if (calls.size() < kMaxCalls)
            calls.push_back(r.Call);
    }
    // The first batch of the run also asks the kept settings that the rest of it will read.
    if (kept_ != nullptr && firstFetch_)
        for (std::size_t j = 0; j < learnt_.size(); ++j)
            for (const Recorded& r : j == stretch ? std::vector<Recorded>{} : learnt_[j]) {
                const auto key = KeptKey(r.Call);
                if (!key || kept_->Has(*key) || calls.size() >= kMaxCalls)
                    continue;
                bool asked = false;
                for (const net::BatchedCall& c : calls)
                    asked = asked || Same(c, r.Call.Operation, r.Call.Args);
                if (!asked)
                    calls.push_back(r.Call);
            }
    firstFetch_ = false;
    if (calls.size() < 2)
        return false; // one call asked alone costs the same
    const std::uint64_t mark = kept_ != nullptr ? kept_->Mark() : 0;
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
        return false; // a server that cannot batch answers each call by itself
    }
    const auto* answers = reply.empty() ? nullptr : reply.front().Get<net::WireBytes>();
    if (answers == nullptr)
        return false;
    std::vector<net::BatchedReply> replies;
    try {
        replies = net::DecodeReplies(*answers, calls.size());
    } catch (const std::exception&) {
        return false;
    }
    if (replies.size() != calls.size())
        return false;
    for (std::size_t i = 0; i < calls.size(); ++i) {
        const auto key = KeptKey(calls[i]);
        const auto* text = replies[i].Values.size() == 1 && !replies[i].Failed
                               ? replies[i].Values.front().Get<std::string>()
                               : nullptr;
        if (key && text != nullptr)
            kept_->Offer(*key, *text, mark);
        answers_.push_back({std::move(calls[i]), std::move(replies[i]), false});
    }
    return true;
}

ReadAhead::Answer* ReadAhead::Answered(const std::string& op,
                                       const std::vector<net::WireValue>& args) {
    for (Answer& a : answers_)
        if (!a.Used && Same(a.Call, op, args))
            return &a;
    return nullptr;
}

std::vector<net::WireValue> ReadAhead::Call(const wire::OperationInfo& frame,
                                            const std::vector<net::WireValue>& args) {
    if (!frame.ReadOnly) {
        // What was read before a write may not answer what is read after it.
        auto reply = Plain(frame, args);
        // The learnt stretch this write opened, past those whose writes this run skipped.
        std::size_t next = stretch_ + 1;
        while (next < learnt_.size() && learntOpeners_[next] != frame.Name)
            ++next;
        const bool foreseen = next < learnt_.size();
        stretch_ = foreseen ? next : stretch_ + 1;
        recorded_.emplace_back();
        recordedOpeners_.push_back(frame.Name);
        recordedTransient_.push_back(!foreseen);
        fetched_ = false;
        answers_.clear();
        asked_.assign(learnt_.size(), false);
        return reply;
    }
    Record(frame.Name, args);
    if (!fetched_) {
        fetched_ = true;
        Fetch(stretch_, frame, args);
    }
    Answer* a = Answered(frame.Name, args);
    if (a == nullptr) {
        // Not foreseen here: the last run may have made it after a write this run skipped.
        // The nearest such stretch after this one first, then the nearest before it.
        std::vector<std::size_t> order;
        for (std::size_t j = stretch_ + 1; j < learnt_.size(); ++j)
            order.push_back(j);
        for (std::size_t j = std::min(stretch_, learnt_.size()); j-- > 0;)
            order.push_back(j);
        for (const std::size_t j : order) {
            if (a != nullptr)
                break;
            if (asked_[j])
                continue;
            bool there = false;
            for (const Recorded& r : learnt_[j])
                there = there || Same(r.Call, frame.Name, args);
            if (there && Fetch(j, frame, args)) {
                stretch_ = j;
                a = Answered(frame.Name, args);
            }
        }
    }
    if (a == nullptr)
        return Plain(frame, args);
    a->Used = true;
    ++answered_;
    if (a->Reply.Failed)
        throw net::RemoteError(a->Reply.Error);
    wire::CheckReply(frame, a->Reply.Values);
    return a->Reply.Values;
}

} // namespace server
