// The in-process end of the transport: the same hooks as the network listener (authenticator,
// call handler, session end, pushes), called directly by a client in the same process. Local
// mode runs the application server this way, so a workstation takes one road in both modes.
#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/CallControl.h"
#include "platform/net/RpcServer.h"

namespace net {

class LocalServer {
public:
    using PushHandler = std::function<void(const std::string&)>;
    using EndHandler = std::function<void()>;

    void SetAuthenticator(RpcServer::Authenticator a);
    void SetCallHandler(RpcServer::CallHandler h);
    void SetSessionClosedHandler(RpcServer::SessionHandler h);

    // A session for user/password: its token. Throws AuthenticationError as the network
    // transport words it when the authenticator refuses.
    std::string Connect(const std::string& user, const std::string& password);
    // Runs a call of the session. No session: SessionError; an error of the handler: RemoteError
    // with its text, as the client of the network transport sees it.
    std::vector<WireValue> Call(const std::string& token, const std::string& className,
                                const std::string& operation, const std::vector<WireValue>& args);
    // The same, the reply's stream handed to onPart in parts as the handler sends them (see
    // SendCallPart); an error of onPart ends the call and is thrown again as it is.
    std::vector<WireValue> CallInParts(const std::string& token, const std::string& className,
                                       const std::string& operation,
                                       const std::vector<WireValue>& args,
                                       const CallPartReader& onPart);
    void Disconnect(const std::string& token);

    // The callback channel of a session: pushed texts go to handler; onEnd runs when the server
    // ends the session. A handler set again replaces the old one; Stop removes it.
    void OpenChannel(const std::string& token, PushHandler handler, EndHandler onEnd);
    void CloseChannel(const std::string& token);

    // As RpcServer's: texts for the channel of one session or of all.
    bool Push(const std::string& token, const std::string& text);
    int PushAll(const std::string& text);
    // Ends a session from the server's side (its channel's onEnd runs).
    void CloseSession(const std::string& token);
    std::vector<SessionInfo> Sessions() const;
    bool ChannelOpen(const std::string& token) const;
    // The server goes away: its hooks are dropped and its sessions forgotten without calling
    // them; clients still holding a session get SessionError.
    void Detach();

private:
    struct Entry {
        SessionInfo Info;
        std::shared_ptr<PushHandler> Push;
        std::shared_ptr<EndHandler> End;
    };
    void Close(const std::string& token, bool fromServer);

    mutable std::mutex m_;
    RpcServer::Authenticator authenticator_;
    RpcServer::CallHandler callHandler_;
    RpcServer::SessionHandler closedHandler_;
    std::map<std::string, Entry> sessions_;
};

} // namespace net
