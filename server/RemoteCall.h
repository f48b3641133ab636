// One call of a server operation through the connection, checked against the operation's frame.
#pragma once
#include <vector>

#include "platform/net/CallControl.h"
#include "platform/net/WireValue.h"
#include "server/api/WireArgs.h"

namespace net {
class RpcClient;
}

namespace server {

// Sends the arguments of frame's operation and returns the reply (var parameters in order,
// then the result), after checking it against the frame (ProtocolError when it does not fit).
std::vector<net::WireValue> RemoteCall(net::RpcClient& connection, const wire::OperationInfo& frame,
                                       const std::vector<net::WireValue>& args);
// The same, the reply's stream taken in parts as the server sends them (each to onPart, in
// order). Where a read-ahead runs on the connection the call goes through it, and a server that
// sends no parts sends its stream in the reply as usual.
std::vector<net::WireValue> RemoteCallInParts(net::RpcClient& connection,
                                              const wire::OperationInfo& frame,
                                              const std::vector<net::WireValue>& args,
                                              const net::CallPartReader& onPart);

} // namespace server
