// The read-ahead of a run: what it learnt per kind, the batch per stretch between writes.
#include "server/ReadAhead.h"

#include <algorithm>
#include <map>
#include <mutex>

#include "platform/net/NetErrors.h"
#include "platform/net/RpcClient.h"
#include "server/api/ReadAheadList.h"

namespace server {

namespace {

constexpr const char* kReadBatch = "ReadBatch";
constexpr const char* kReadAheadBatch = "ReadAheadBatch";
constexpr std::size_t kMaxCalls = 64;
constexpr const char* kGetSetting = "GetNastrX";

thread_local ReadAhead* tActive = nullptr;

std::mutex& LearntMutex() {
    static std::mutex m;
    return m;
}

// Per kind, the reads of each stretch of its last run, and how many runs it has had; the list the
// server keeps for it as this process knows it, and one to keep there with the next first batch.
struct Learning {
    std::vector<std::vector<ReadAhead::Recorded>> Stretches;
    std::vector<std::string> Openers;
    std::vector<bool> Transient;
    int Runs = 0;
    bool Asked = false; // the server's list was asked (or kept) in this process
    net::WireBytes Kept;
    net::WireBytes Pending;
};
std::map<std::string, Learning>& Learnt() {
    static std::map<std::string, Learning> learnt;
    return learnt;
}

bool Same(const net::BatchedCall& a, const std::string& op,
          const std::vector<net::WireValue>& args) {
    return a.Operation == op && a.Args == args;
}

// Whether the kept list foresees every read of list (then it is not sent again: a read that one
// run makes and the next does not leaves no churn).
bool Covers(const net::WireBytes& kept, const net::WireBytes& list, const std::string& className) {
    if (kept.empty())
        return false;
    try {
        const ReadAheadList a = DecodeReadAheadList(kept, className);
        const ReadAheadList b = DecodeReadAheadList(list, className);
        if (a.Stretches.size() != b.Stretches.size())
            return false;
        auto within = [](const std::vector<net::BatchedCall>& from,
                         const std::vector<net::BatchedCall>& in) {
            return std::all_of(from.begin(), from.end(), [&](const net::BatchedCall& c) {
                return std::any_of(in.begin(), in.end(), [&](const net::BatchedCall& k) {
                    return Same(k, c.Operation, c.Args);
                });
            });
        };
        if (!within(b.First, a.First))
            return false;
        for (std::size_t j = 0; j < b.Stretches.size(); ++j)
            if (b.Stretches[j].Opener != a.Stretches[j].Opener ||
                !within(b.Stretches[j].Reads, a.Stretches[j].Reads))
                return false;
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

ReadAhead::ReadAhead(net::RpcClient& connection, std::string kind, SettingsCache* kept,
                     ReadAheadList declared)
    : connection_(connection), kind_(std::move(kind)), kept_(kept), outer_(tActive),
      declared_(std::move(declared)) {
    tActive = this;
    std::lock_guard<std::mutex> lock(LearntMutex());
    const auto found = Learnt().find(kind_);
    if (found != Learnt().end()) {
        learnt_ = found->second.Stretches;
        learntOpeners_ = found->second.Openers;
        learntTransient_ = found->second.Transient;
        firstLearnt_ = found->second.Runs == 1;
        keep_ = found->second.Pending;
    }
    askKept_ = learnt_.empty() && (found == Learnt().end() || !found->second.Asked);
    asked_.assign(learnt_.size(), false);
}

ReadAhead::~ReadAhead() {
    tActive = outer_;
    net::WireBytes list;
    if (!kind_.empty() && kind_.size() <= kMaxReadAheadKind)
        list = ListToKeep();
    std::lock_guard<std::mutex> lock(LearntMutex());
    Learning& l = Learnt()[kind_];
    l.Stretches = std::move(recorded_);
    l.Openers = std::move(recordedOpeners_);
    l.Transient = std::move(recordedTransient_);
    ++l.Runs;
    if (keptSent_ || keptGot_) {
        l.Asked = true;
        l.Kept = std::move(keptNow_);
        l.Pending.clear();
    }
    if (!list.empty() && !Covers(l.Kept, list, className_))
        l.Pending = std::move(list);
}

net::WireBytes ReadAhead::ListToKeep() const {
    // What the next run can foresee: the reads this run made as the run before it did.
    if (className_.empty())
        return {};
    // The first batch asks the first stretch with the unforeseen ones after it (as Fetch does)
    // and every setting the run reads.
    std::size_t leading = 1;
    while (leading < recorded_.size() && recordedTransient_[leading])
        ++leading;
    ReadAheadList list;
    bool any = false;
    for (std::size_t j = 0; j < recorded_.size(); ++j) {
        ReadAheadList::Stretch s{recordedOpeners_[j], recordedTransient_[j], {}};
        for (const Recorded& r : recorded_[j]) {
            if (!r.Stable)
                continue;
            any = true;
            s.Reads.push_back(r.Call);
            const bool listed =
                std::any_of(list.First.begin(), list.First.end(), [&](const net::BatchedCall& c) {
                    return Same(c, r.Call.Operation, r.Call.Args);
                });
            if ((j < leading || r.Call.Operation == kGetSetting) && !listed &&
                list.First.size() < kMaxCalls)
                list.First.push_back(r.Call);
        }
        list.Stretches.push_back(std::move(s));
    }
    if (!any)
        return {};
    net::WireBytes bytes = EncodeReadAheadList(className_, list);
    return bytes.size() <= kMaxReadAheadBytes ? bytes : net::WireBytes{};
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
    if (askKept_ && firstFetch_)
        return FetchKept(frame, args);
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
    // The list learnt in the last run goes to the server with the first batch of this one.
    const bool keep = firstFetch_ && !keep_.empty();
    firstFetch_ = false;
    if (calls.size() < 2 && !keep)
        return false; // one call asked alone costs the same
    std::vector<net::WireValue> reply;
    const std::uint64_t mark = kept_ != nullptr ? kept_->Mark() : 0;
    try {
        net::WireBytes bytes = net::EncodeCalls(frame.ClassName, calls);
        const auto size = static_cast<std::int64_t>(bytes.size());
        if (keep) {
            const auto keepSize = static_cast<std::int64_t>(keep_.size());
            reply = connection_.Call(frame.ClassName, kReadAheadBatch,
                                     {net::WireValue(kind_), net::WireValue(keep_),
                                      net::WireValue(keepSize), net::WireValue(std::move(bytes)),
                                      net::WireValue(size), net::WireValue(),
                                      net::WireValue(std::int64_t{0}), net::WireValue(),
                                      net::WireValue(std::int64_t{0})});
            keptSent_ = true;
            keptNow_ = keep_;
        } else {
            reply = connection_.Call(frame.ClassName, kReadBatch,
                                     {net::WireValue(std::move(bytes)), net::WireValue(size),
                                      net::WireValue(), net::WireValue(std::int64_t{0})});
        }
    } catch (const net::ConnectionError&) {
        throw;
    } catch (const std::exception&) {
        return false; // a server that cannot batch answers each call by itself
    }
    return TakeReplies(std::move(calls), reply, mark);
}

bool ReadAhead::FetchKept(const wire::OperationInfo& frame,
                          const std::vector<net::WireValue>& args) {
    askKept_ = false;
    firstFetch_ = false;
    if (kind_.empty() || kind_.size() > kMaxReadAheadKind)
        return false;
    // The declared first reads go with it; the server adds those of its kept list after them.
    std::vector<net::BatchedCall> calls =
        WithFirstReads({{frame.Name, args}}, declared_.First, kMaxCalls);
    std::vector<net::WireValue> reply;
    const std::uint64_t mark = kept_ != nullptr ? kept_->Mark() : 0;
    try {
        net::WireBytes bytes = net::EncodeCalls(frame.ClassName, calls);
        const auto size = static_cast<std::int64_t>(bytes.size());
        reply = connection_.Call(frame.ClassName, kReadAheadBatch,
                                 {net::WireValue(kind_), net::WireValue(net::WireBytes{}),
                                  net::WireValue(std::int64_t{0}), net::WireValue(std::move(bytes)),
                                  net::WireValue(size), net::WireValue(),
                                  net::WireValue(std::int64_t{0}), net::WireValue(),
                                  net::WireValue(std::int64_t{0})});
    } catch (const net::ConnectionError&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
    keptGot_ = true;
    // The kept list: what this run foresees from here on, and the first reads answered with it.
    const auto* learnt = reply.size() > 2 ? reply[2].Get<net::WireBytes>() : nullptr;
    if (learnt != nullptr && !learnt->empty()) {
        try {
            ReadAheadList list = DecodeReadAheadList(*learnt, frame.ClassName);
            calls = WithFirstReads(std::move(calls), list.First, kMaxCalls);
            for (ReadAheadList::Stretch& st : list.Stretches) {
                learnt_.emplace_back();
                for (net::BatchedCall& c : st.Reads)
                    learnt_.back().push_back({std::move(c), true});
                learntOpeners_.push_back(std::move(st.Opener));
                learntTransient_.push_back(st.Transient);
            }
            keptNow_ = *learnt;
        } catch (const std::exception&) {
            learnt_.clear();
            learntOpeners_.clear();
            learntTransient_.clear();
        }
    }
    if (learnt_.empty()) // nothing kept: what the owner declares
        for (ReadAheadList::Stretch& st : declared_.Stretches) {
            learnt_.emplace_back();
            for (net::BatchedCall& c : st.Reads)
                learnt_.back().push_back({std::move(c), true});
            learntOpeners_.push_back(std::move(st.Opener));
            learntTransient_.push_back(st.Transient);
        }
    asked_.assign(learnt_.size(), false);
    if (stretch_ < asked_.size())
        asked_[stretch_] = true;
    return TakeReplies(std::move(calls), reply, mark);
}

bool ReadAhead::TakeReplies(std::vector<net::BatchedCall> calls,
                            const std::vector<net::WireValue>& reply, std::uint64_t mark) {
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
    Answer* again = nullptr;
    for (Answer& a : answers_) {
        if (!Same(a.Call, op, args))
            continue;
        if (!a.Used)
            return &a;
        again = again != nullptr ? again : &a;
    }
    // A read made again with no write since is answered as it was.
    return again;
}

std::vector<net::WireValue> ReadAhead::Call(const wire::OperationInfo& frame,
                                            const std::vector<net::WireValue>& args) {
    className_ = frame.ClassName;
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
