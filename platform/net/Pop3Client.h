// Reading a mailbox by POP3 over libcurl: the number of messages, a message's header (TOP n 0),
// a whole message, a deletion mark; the server removes marked messages at QUIT. USER/PASS only
// over TLS (STLS or pop3s), or plain to a loopback address or by the user's explicit choice.
// One connection serves every call until Quit or the object's end.
#pragma once
#include <memory>
#include <string>

#include "platform/net/ServerAccount.h"

namespace net {

namespace curl {
class Connection;
}

class Pop3Client {
public:
    explicit Pop3Client(ServerAccount account);
    ~Pop3Client();
    Pop3Client(const Pop3Client&) = delete;
    Pop3Client& operator=(const Pop3Client&) = delete;

    // Connects and logs in. Throws MailError.
    void Connect();
    // The number of messages in the mailbox.
    int Count();
    // Message n's header (1-based), and the whole message; at most the account's MaxBytes.
    std::string Header(int n);
    std::string Retrieve(int n);
    // Marks message n deleted.
    void Delete(int n);
    // Ends the session: the marked messages are removed. Never throws.
    void Quit();

private:
    std::string Ask(const std::string& path, const std::string& command, bool body,
                    const std::string& what);

    std::unique_ptr<curl::Connection> link_;
    bool open_ = true;
};

} // namespace net
