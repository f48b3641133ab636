// A list of calls carried as one stream, and their replies as another: what the read batch of
// the application server takes and gives back.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

#include "platform/net/WireValue.h"

namespace net {

struct BatchedCall {
    std::string Operation;
    std::vector<WireValue> Args;
};

// A call's values (var parameters, then the result), or the text of its error.
struct BatchedReply {
    bool Failed = false;
    std::string Error;
    std::vector<WireValue> Values;
};

WireBytes EncodeCalls(const std::string& className, const std::vector<BatchedCall>& calls);
// Throws core::Error when the bytes are no batch, name another class, or hold more than
// maxCalls calls.
std::vector<BatchedCall> DecodeCalls(const WireBytes& bytes, const std::string& className,
                                     std::size_t maxCalls);

WireBytes EncodeReplies(const std::vector<BatchedReply>& replies);
// Throws core::Error when the bytes are no batch of replies or hold more than maxReplies.
std::vector<BatchedReply> DecodeReplies(const WireBytes& bytes, std::size_t maxReplies);

} // namespace net
