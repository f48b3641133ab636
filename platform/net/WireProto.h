// Conversion between wire values and their message form (for this folder's sources only).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/NetErrors.h"
#include "platform/net/WireValue.h"

namespace google::protobuf {
template <typename T> class RepeatedPtrField;
}
namespace pelva::net {
class Value;
}

namespace net {

void ToProto(const WireValue& v, pelva::net::Value& out);
// Moves the bytes of texts and streams out of the message.
WireValue FromProto(pelva::net::Value& v);

void ToProto(const std::vector<WireValue>& values,
             google::protobuf::RepeatedPtrField<pelva::net::Value>& out);
std::vector<WireValue> FromProto(google::protobuf::RepeatedPtrField<pelva::net::Value>& values);

// The metadata keys that carry the session token, and the user and password of a connection.
inline constexpr const char* kSessionKey = "x-pelva-session";
inline constexpr const char* kUserKey = "x-pelva-user-bin";
inline constexpr const char* kPasswordKey = "x-pelva-password-bin";
// The largest reply a workstation takes: 1 GiB plus room for the frame.
inline constexpr std::uint64_t kMaxMessageBytes = (1ull << 30) + (1ull << 20);

} // namespace net
