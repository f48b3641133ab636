// The workstation's end of the server transport: connects and authenticates, runs calls by
// class and operation name with their values, and receives the server's callback messages.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/CallControl.h"
#include "platform/net/NetErrors.h"
#include "platform/net/WireValue.h"

namespace net {

class LocalServer;

// Transport security of a connection. Without Enabled the link is plain TCP.
struct ClientTls {
    bool Enabled = false;
    std::string RootCertFile;       // PEM of the certificate authority; empty: the system's roots
    std::string ServerNameOverride; // name checked in the server's certificate; empty: the host
};

class RpcClient {
public:
    RpcClient();
    ~RpcClient(); // closes
    RpcClient(const RpcClient&) = delete;
    RpcClient& operator=(const RpcClient&) = delete;

    // Opens the link to host:port and authenticates user/password within timeoutMs (<= 0: 15 s).
    // Throws AuthenticationError for refused credentials, ConnectionError when the server
    // cannot be reached. An open connection is closed first.
    void Connect(const std::string& host, int port, const std::string& user,
                 const std::string& password, int timeoutMs, const ClientTls& tls = {});
    // Opens a session on a server in this process (local mode): the same authentication, calls,
    // errors and callback channel as over the network, without a socket. The server must outlive
    // the connection.
    void ConnectLocal(std::shared_ptr<LocalServer> server, const std::string& user,
                      const std::string& password);
    bool Connected() const;
    // Whether the open connection is to a server in this process.
    bool IsLocal() const;
    // Ends the session on the server (best effort), stops the callback channel, drops the link.
    void Close();
    // Drops the link at once without ending the session, as a workstation that dies does.
    void Abandon();

    // Runs className.operation with the arguments; returns the values the server sent back (the
    // var parameters in order, then the result). Server errors throw RemoteError (the text is
    // the server's), a call without session SessionError, a broken link ConnectionError.
    // Not for use by two threads at once.
    std::vector<WireValue> Call(const std::string& className, const std::string& operation,
                                const std::vector<WireValue>& args);

    // The same call, its reply's stream taken in parts as the server reads it: each part is
    // given to onPart in order before the values come back. An error
    // thrown by onPart ends the call and is thrown again here.
    std::vector<WireValue> CallInParts(const std::string& className, const std::string& operation,
                                       const std::vector<WireValue>& args,
                                       const CallPartReader& onPart);

    // How many calls this client has made (all sessions, both roads).
    std::uint64_t CallCount() const;

    // Opens the callback channel of this session: each text the server pushes is passed to
    // handler on the channel's own thread, in order. A second call replaces the channel.
    // onEnd (optional) runs on that thread when the channel ends without Close.
    void StartCallbacks(std::function<void(const std::string&)> handler,
                        std::function<void()> onEnd = {});
    void StopCallbacks();

    // The session token the server gave at Connect; empty when not connected.
    const std::string& SessionToken() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace net
