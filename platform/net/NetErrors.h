// Errors of the server transport: a connection that cannot be made or is lost, a refused login,
// and an error that the server reported for one call.
#pragma once
#include "platform/core/Error.h"

namespace net {

// The message of a refused login.
inline constexpr const char* kRejectedCredentials =
    "Authentication manager rejected user credentials";

// The server cannot be reached or the link broke. The text carries the cause the login looks
// for ("Connection refused", "Connection reset by peer", a text beginning "Connection timeout").
class ConnectionError : public core::Error {
public:
    using core::Error::Error;
};

// The server refused the user name or password of the connection; the text contains
// "Authentication manager rejected user credentials".
class AuthenticationError : public ConnectionError {
public:
    using ConnectionError::ConnectionError;
};

// The server ran the call and reported an error; the text is the server's message. The
// connection stays usable.
class RemoteError : public core::Error {
public:
    using core::Error::Error;
};

// The server refused what the call carried (a core::RefusalError there, such as a document the
// store does not take): the text says what to fix; the server changed nothing and the
// connection stays usable. Apart from the other RemoteErrors, which are failures.
class RefusedError : public RemoteError {
public:
    using RemoteError::RemoteError;
};

// The call was refused because the connection has no valid session (never connected, closed,
// or closed by the server).
class SessionError : public RemoteError {
public:
    using RemoteError::RemoteError;
};

// A listen address, certificate or key that cannot be used.
class ConfigError : public core::Error {
public:
    using core::Error::Error;
};

} // namespace net
