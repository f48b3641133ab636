// An SMTP server for tests: Debian's python3-aiosmtpd on 127.0.0.1 and a free port, storing
// every message it accepts in a Maildir that the test reads; with a certificate it offers
// STARTTLS. Stopped by its process id with the object.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "testing/servers/LocalServerProcess.h"

namespace testkit {

class LocalSmtpServer {
public:
    // certificate: offer STARTTLS with it (nullptr: plain only).
    explicit LocalSmtpServer(const TestCertificate* certificate = nullptr);
    ~LocalSmtpServer();

    int Port() const { return process_->Port(); }
    // The stored messages, oldest first, as the server wrote them.
    std::vector<std::string> Messages() const;

private:
    std::string dir_;
    std::unique_ptr<LocalServerProcess> process_;
};

} // namespace testkit
