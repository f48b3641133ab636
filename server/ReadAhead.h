// Reads asked ahead in one call: while a read-ahead lives on a connection, the read-only calls
// that the last run of the same kind made between two writes are asked in one read batch with the
// first read after each write, and each call made again with the same arguments is answered from
// the batch. A call whose arguments changed from one run to the next is left out of the next
// batch. A stretch that the last run opened with a write it had not foreseen is asked with the
// stretch before it; a read that was not foreseen where it came, but that the last run made
// after another write, asks the reads of that stretch with it.
// What a kind's runs read is kept on the server per user and firm: a process that has not run the
// kind asks it with its first read and gets the first reads answered in that call; a run that
// learnt a different list sends it with the next run's first batch.
// Where nothing is kept yet (a firm's first run of the kind), the reads that the kind's owner
// declares are asked as a kept list would be.
// Settings the workstation keeps are learnt too: those the run will read and that are not kept
// (after a login) are asked with the first batch of the run, wherever the last run read them, and
// kept from there on (the callback channel keeps them current across the run's writes).
#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/net/WireBatch.h"
#include "platform/net/WireValue.h"
#include "server/SettingsCache.h"
#include "server/api/ReadAheadList.h"
#include "server/api/WireArgs.h"

namespace net {
class RpcClient;
}

namespace server {

class ReadAhead {
public:
    // kind names what runs under it (a document's save); one read-ahead per thread at a time
    // (an inner one takes over until it ends).
    // kept: the settings the workstation keeps (nullptr: none), answered without a call.
    // declared: the reads the kind is known to make, used while nothing of it is kept.
    ReadAhead(net::RpcClient& connection, std::string kind, SettingsCache* kept = nullptr,
              ReadAheadList declared = {});
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The read-ahead of this thread on the connection, if any.
    static ReadAhead* ActiveOn(const net::RpcClient& connection);
    // The call through the read-ahead: a read answered from the batch where it can be, a write
    // sent and ending the batch's stretch.
    std::vector<net::WireValue> Call(const wire::OperationInfo& frame,
                                     const std::vector<net::WireValue>& args);

    // A setting (GetNastrX) read from the kept settings without a call: the read-ahead of this
    // thread on the connection learns it, so that a run without it kept asks it ahead.
    static void NoteKeptSetting(const net::RpcClient& connection, const SettingsCache::Key& key);

    // How many calls were answered from batches (for the benchmark and tests).
    std::size_t Answered() const { return answered_; }
    // Forgets what every kind learnt.
    static void ForgetAll();

    // A recorded read; Stable when the run before made it too.
    struct Recorded {
        net::BatchedCall Call;
        bool Stable = false;
    };

private:
    struct Answer {
        net::BatchedCall Call;
        net::BatchedReply Reply;
        bool Used = false;
    };
    // The batch of the learnt stretch, with the call being made first; false when nothing was
    // asked.
    bool Fetch(std::size_t stretch, const wire::OperationInfo& frame,
               const std::vector<net::WireValue>& args);
    // The first batch of a kind this process has not run: the server's kept list comes with the
    // answers of its first reads.
    bool FetchKept(const wire::OperationInfo& frame, const std::vector<net::WireValue>& args);
    // The replies of a batch of calls become the run's answers.
    bool TakeReplies(std::vector<net::BatchedCall> calls, const std::vector<net::WireValue>& reply,
                     std::uint64_t mark);
    // This run's foreseeable reads as a list for the server to keep; empty when none.
    net::WireBytes ListToKeep() const;
    void Record(const std::string& op, const std::vector<net::WireValue>& args);
    // The answer of the batch to the call; nullptr when it has none.
    Answer* Answered(const std::string& op, const std::vector<net::WireValue>& args);
    // The setting a call reads, when it is one the workstation keeps.
    std::optional<SettingsCache::Key> KeptKey(const net::BatchedCall& call) const;
    std::vector<net::WireValue> Plain(const wire::OperationInfo& frame,
                                      const std::vector<net::WireValue>& args);

    net::RpcClient& connection_;
    std::string kind_;
    SettingsCache* kept_;
    ReadAhead* outer_;
    // Per stretch: its reads, the write that opened it ("" for the first) and whether that
    // write was not foreseen (a write the next run will likely not make, as a card array opened
    // once per login: the next run asks this stretch's reads with those before it).
    std::vector<std::vector<Recorded>> recorded_{1};
    std::vector<std::string> recordedOpeners_{""};
    std::vector<bool> recordedTransient_{false};
    std::vector<std::vector<Recorded>> learnt_;
    std::vector<std::string> learntOpeners_;
    std::vector<bool> learntTransient_;
    bool firstLearnt_ = false;
    bool firstFetch_ = true;    // no batch asked yet in this run
    std::size_t stretch_ = 0;   // the learnt stretch this part of the run follows
    bool fetched_ = false;      // the current stretch's batch was asked
    std::vector<bool> asked_{}; // learnt stretches asked since the last write
    std::vector<Answer> answers_;
    std::size_t answered_ = 0;
    std::string className_;  // of the calls made
    bool askKept_ = false;   // nothing learnt in this process: the server's list is asked
    net::WireBytes keep_;    // the last run's list, to keep on the server
    bool keptSent_ = false;  // keep_ went with this run's first batch
    bool keptGot_ = false;   // the server's list was asked
    net::WireBytes keptNow_; // the list the server keeps now, as far as this run knows
    ReadAheadList declared_;
};

} // namespace server
