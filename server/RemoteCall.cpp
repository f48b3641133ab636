// One call of a server operation through the connection.
#include "server/RemoteCall.h"

#include "platform/net/RpcClient.h"

namespace server {

std::vector<net::WireValue> RemoteCall(net::RpcClient& connection, const wire::OperationInfo& frame,
                                       const std::vector<net::WireValue>& args) {
    std::vector<net::WireValue> reply = connection.Call(frame.ClassName, frame.Name, args);
    wire::CheckReply(frame, reply);
    return reply;
}

} // namespace server
