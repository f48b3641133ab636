// The server's end of the transport: listens, authenticates connections into sessions, hands
// every call of a valid session to the call hook, and pushes texts to sessions' callback
// channels.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/NetErrors.h"
#include "platform/net/WireValue.h"

namespace core {
class MemoryBudget;
}

namespace net {

// Transport security of the listener: certificate chain and private key (PEM files).
struct ServerTls {
    std::string CertFile;
    std::string KeyFile;
    bool Enabled() const { return !CertFile.empty() || !KeyFile.empty(); }
};

// What the server knows of a session: made at Connect.
struct SessionInfo {
    std::string Token; // secret; travels with every call of the session, never shown or logged
    std::string User;  // the user name of the connection ("workstation id" NUL "user text")
    std::string Peer;  // the peer address as the transport gives it ("ipv4:127.0.0.1:40123")
};

// A connection asking for a session.
struct ConnectRequest {
    std::string User;
    std::string Password;
    std::string Peer;
};

// Bounds of what the listener takes from the network; 0 leaves a bound off.
struct ServerLimits {
    std::size_t MaxConnectBytes = 4096;      // a connection's user and password, before any check
    int MaxMessageBytes = 256 * 1024 * 1024; // a call's request (taken in parts) or its reply
    int MaxCallbacks = 0;                    // open callback streams in total
    int MaxCallbacksPerUser = 0;             // of one user (the user text of the connection)
    int MaxThreads = 0;                      // transport threads
    // The headers (metadata) of one request, as they come: beyond it the connection is refused
    // before they are parsed (see FrameGate). Never less than the credentials need.
    std::size_t MaxHeaderBytes = 8192;
    int MaxConnections = 0; // connections open at once
    // A part of a reply sent in parts that the caller does not take within this time ends the
    // call: a workstation that stops reading does not hold a server thread.
    int PartSendSeconds = 60;
    // The server's memory budget: each call takes its request before it is read whole, its
    // reply until it has been sent, and what it decodes and builds in between (null: none).
    core::MemoryBudget* Budget = nullptr;
};

// The header limit in force for limits: MaxHeaderBytes, raised to what the credentials of
// MaxConnectBytes take as metadata (base64) with the call's own headers.
std::size_t HeaderLimitOf(const ServerLimits& limits);

class RpcServer {
public:
    // Accepts or refuses a connection. Refused: the client gets "Authentication manager
    // rejected user credentials"; an AuthenticationError thrown gives its own text instead.
    // Runs on a transport thread.
    using Authenticator = std::function<bool(const ConnectRequest&)>;
    // Runs one call of a session and returns the var parameters in order, then the result. An
    // exception becomes the call's error; its what() text reaches the client. Runs on a
    // transport thread; calls of different sessions may run at the same time.
    using CallHandler = std::function<std::vector<WireValue>(
        const SessionInfo& session, const std::string& className, const std::string& operation,
        const std::vector<WireValue>& args)>;
    using SessionHandler = std::function<void(const SessionInfo& session)>;

    RpcServer();
    ~RpcServer(); // stops
    RpcServer(const RpcServer&) = delete;
    RpcServer& operator=(const RpcServer&) = delete;

    // Hooks; set before Listen.
    void SetAuthenticator(Authenticator a);
    void SetCallHandler(CallHandler h);
    // Called when a session ends (the client closes it, or CloseSession).
    void SetSessionClosedHandler(SessionHandler h);
    // TLS for the listener; without it only loopback addresses may be used unless
    // AllowInsecure(true) (the --insecure switch) is given.
    void SetTls(ServerTls tls);
    void AllowInsecure(bool allow);
    void SetLimits(ServerLimits limits);

    // Starts listening on host:port (port 0: the system picks one, see BoundPort). Throws
    // ConfigError for a non-loopback address without TLS or unreadable certificate files, and
    // core::Error when the address cannot be bound.
    void Listen(const std::string& host, int port);
    int BoundPort() const;
    // Stops listening, ends the callback channels and waits for running calls.
    void Stop();

    // Queues text to the session's callback channel (delivered in order once the channel is
    // open). False when there is no such session.
    bool Push(const std::string& sessionToken, const std::string& text);
    // To every session; returns how many.
    int PushAll(const std::string& text);
    // Ends a session: later calls with its token are refused, its channel ends.
    void CloseSession(const std::string& sessionToken);
    std::vector<SessionInfo> Sessions() const;
    // Whether the session's callback stream is open now.
    bool ChannelOpen(const std::string& sessionToken) const;
    // Whether the session's last callback stream ended because the peer went away (cancelled
    // or unwritable) and no other has opened since.
    bool ChannelBroken(const std::string& sessionToken) const;
    // Connections ended because their headers passed the limit.
    long RefusedForHeaders() const;

    // The transport's state (for its own sources).
    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// Whether host names the loopback interface ("localhost", 127.x.x.x, "::1").
bool IsLoopbackHost(const std::string& host);

} // namespace net
