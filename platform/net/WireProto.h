// Conversion between wire values and their message form (for this folder's sources only).
#pragma once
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

// The metadata key that carries the session token.
inline constexpr const char* kSessionKey = "x-pelva-session";
// Message size limit of both ends: 1 GiB plus room for the frame.
inline constexpr int kMaxMessageBytes = (1 << 30) + (1 << 20);

} // namespace net
