// What a workstation learnt that a run of one kind (a document's save) reads, as the server keeps
// it per user and firm: the reads to ask with the run's first read, then the reads of each
// stretch between two writes with the write that opened it. A process that has not yet run the
// kind asks the kept list with its first read and gets the first reads answered in that call.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/net/WireBatch.h"

namespace server {

struct ReadAheadList {
    struct Stretch {
        std::string Opener;     // the write that opened it; "" for the first
        bool Transient = false; // that write was not foreseen
        std::vector<net::BatchedCall> Reads;
    };
    std::vector<net::BatchedCall> First;
    std::vector<Stretch> Stretches;
};

// The most bytes a kept list may take, and the longest kind name.
constexpr std::size_t kMaxReadAheadBytes = 64 * 1024;
constexpr std::size_t kMaxReadAheadKind = 64;

net::WireBytes EncodeReadAheadList(const std::string& className, const ReadAheadList& list);
// Throws core::Error when the bytes are larger than kMaxReadAheadBytes or no list of the class.
ReadAheadList DecodeReadAheadList(const net::WireBytes& bytes, const std::string& className);

// The calls of a first batch: calls, then those of first that are not among them, up to max in
// all. The workstation and the server both take the answers in this order.
std::vector<net::BatchedCall> WithFirstReads(std::vector<net::BatchedCall> calls,
                                             const std::vector<net::BatchedCall>& first,
                                             std::size_t max);

} // namespace server
