// One call of a server operation through the connection.
#include "server/RemoteCall.h"

#include "platform/net/RpcClient.h"
#include "server/ReadAhead.h"

namespace server {

std::vector<net::WireValue> RemoteCall(net::RpcClient& connection, const wire::OperationInfo& frame,
                                       const std::vector<net::WireValue>& args) {
    if (ReadAhead* ahead = ReadAhead::ActiveOn(connection))
        return ahead->Call(frame, args);
    std::vector<net::WireValue> reply = connection.Call(frame.ClassName, frame.Name, args);
    wire::CheckReply(frame, reply);
    return reply;
}

} // namespace server
