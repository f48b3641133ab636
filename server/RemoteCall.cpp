// One call of a server operation through the connection.
#include "server/RemoteCall.h"

#include "platform/data/DataStream.h"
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

std::vector<net::WireValue> RemoteCallInParts(net::RpcClient& connection,
                                              const wire::OperationInfo& frame,
                                              const std::vector<net::WireValue>& args,
                                              const net::CallPartReader& onPart) {
    if (ReadAhead::ActiveOn(connection))
        return RemoteCall(connection, frame, args);
    // In local mode the parts are read on the server's thread, inside its call: their reading
    // is the workstation's, not charged to the call nor held to its bounds.
    std::vector<net::WireValue> reply = connection.CallInParts(
        frame.ClassName, frame.Name, args, [&onPart](const std::uint8_t* data, std::size_t size) {
            data::OutsideCallScope workstation;
            onPart(data, size);
        });
    wire::CheckReply(frame, reply);
    return reply;
}

} // namespace server
