// Reads asked ahead in one call: while a read-ahead lives on a connection, the read-only calls
// that the last run of the same kind made between two writes are asked in one read batch with the
// first read after each write, and each call made again with the same arguments is answered from
// the batch. A call whose arguments changed from one run to the next is left out of the next
// batch; calls that were not foreseen go to the server as before.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/net/WireBatch.h"
#include "platform/net/WireValue.h"
#include "server/api/WireArgs.h"

namespace net {
class RpcClient;
}

namespace server {

class ReadAhead {
public:
    // kind names what runs under it (a document's save); one read-ahead per thread at a time
    // (an inner one takes over until it ends).
    ReadAhead(net::RpcClient& connection, std::string kind);
    ~ReadAhead();
    ReadAhead(const ReadAhead&) = delete;
    ReadAhead& operator=(const ReadAhead&) = delete;

    // The read-ahead of this thread on the connection, if any.
    static ReadAhead* ActiveOn(const net::RpcClient& connection);
    // The call through the read-ahead: a read answered from the batch where it can be, a write
    // sent and ending the batch's stretch.
    std::vector<net::WireValue> Call(const wire::OperationInfo& frame,
                                     const std::vector<net::WireValue>& args);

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
    // The batch of the stretch, with the call being made first.
    void Fetch(const wire::OperationInfo& frame, const std::vector<net::WireValue>& args);
    std::vector<net::WireValue> Plain(const wire::OperationInfo& frame,
                                      const std::vector<net::WireValue>& args);

    net::RpcClient& connection_;
    std::string kind_;
    ReadAhead* outer_;
    std::vector<std::vector<Recorded>> recorded_{1};
    std::vector<std::vector<Recorded>> learnt_;
    bool firstLearnt_ = false;
    std::size_t stretch_ = 0;
    bool fetched_ = false;
    std::vector<Answer> answers_;
    std::size_t answered_ = 0;
};

} // namespace server
