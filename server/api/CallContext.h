// What a server operation knows about the call it runs for: the session, its user and firm,
// the peer, the way to push a text to the session's callback channel and to send a reply in parts.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/net/CallControl.h"

namespace server {

struct CallContext {
    // The transport's session the call came on. A secret bearer token: never send it back to a
    // workstation, never log it.
    std::string SessionId;
    std::int32_t UserId = 0; // 0 until the user logged in (UserInit)
    std::string UserNumber;  // the user text of the connection
    std::string MachineId;   // the workstation identifier of the connection
    std::int32_t FirmId = 0; // 0 until FirmaLogin
    std::string Peer;        // the peer address as the transport gives it
    // Sends text to this session's callback channel (in order, on the channel's thread there).
    std::function<void(const std::string& text)> PushCallback;

    void Push(const std::string& text) const {
        if (PushCallback)
            PushCallback(text);
    }

    // Whether the caller takes the reply's stream in parts sent ahead of the reply, and the
    // send of one (throws core::Error when the caller does not take it).
    bool TakesParts() const { return net::CallTakesParts(); }
    void SendPart(net::WireBytes& part) const { net::SendCallPart(part); }
};

} // namespace server
