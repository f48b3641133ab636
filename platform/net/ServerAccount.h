// An account on a mail or FTP server and how it is reached: host, port, user, password, the TLS
// mode, the time-outs, a size limit and a progress callback that may cancel a transfer.
#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Error.h"

namespace net {

// A mail or FTP transfer failed: no connection, a refused login, a time-out, a size over the
// limit, a value that may not go on the wire. The text is the reason; it never holds a password.
class MailError : public core::Error {
public:
    using core::Error::Error;
};

// No connection to the server was made (refused, unknown host, no answer in time): a caller with
// a list of hosts tries the next one.
class ConnectError : public MailError {
public:
    using MailError::MailError;
};

enum class TlsMode {
    Implicit, // smtps, pop3s, ftps: TLS from the first byte
    StartTls, // STARTTLS, STLS or AUTH TLS before the login, required
    Plain,    // no TLS: to a loopback address, or anywhere when PlainToAnyHost
};

struct ServerAccount {
    std::string Host;
    int Port = 0;
    std::string User, Password;
    TlsMode Tls = TlsMode::StartTls;
    // The user chose a plain connection to a server that is not on this machine.
    bool PlainToAnyHost = false;
    // Certificates trusted besides the system's ("" for the system's only).
    std::string CaFile;
    // FTP only: the server opens each data connection to this machine (active mode, PORT/EPRT)
    // instead of this machine opening it to the server (passive mode, PASV/EPSV).
    bool ActiveFtpData = false;
    long ConnectTimeoutMs = 10000;
    long TotalTimeoutMs = 300000;
    // The largest message, listing or file one transfer takes.
    std::size_t MaxBytes = std::size_t{64} << 20;
    // Called while a transfer runs (the caller keeps its windows responsive); false cancels.
    std::function<bool()> Progress;
};

// 127.0.0.0/8, ::1 or "localhost" (the server transport's own test, RpcServer.cpp).
bool IsLoopbackHost(const std::string& host);
// True when the text holds a CR, an LF or a NUL, which would end a protocol line.
bool HasLineBreak(std::string_view text);

} // namespace net
