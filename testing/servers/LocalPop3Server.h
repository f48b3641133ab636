// A POP3 server for tests: one thread on 127.0.0.1 and a free port, one connection at a time,
// over messages given as .eml texts. It speaks CAPA, USER/PASS, STAT, LIST, UIDL, TOP, RETR,
// DELE (removed at QUIT), RSET, NOOP and QUIT, with a certificate also STLS (OpenSSL), and
// records the commands it received (PASS
// without its value) so that a test sees what a client asked.
#pragma once
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testkit {

class TestCertificate;

class LocalPop3Server {
public:
    // certificate: STLS offered with it (nullptr: plain only).
    LocalPop3Server(std::string user, std::string password, std::vector<std::string> messages,
                    const TestCertificate* certificate = nullptr);
    ~LocalPop3Server();
    LocalPop3Server(const LocalPop3Server&) = delete;
    LocalPop3Server& operator=(const LocalPop3Server&) = delete;

    int Port() const { return port_; }
    // The messages still in the mailbox.
    std::vector<std::string> Messages() const;
    // The commands of every session ("USER u", "PASS", "RETR 2"...).
    std::vector<std::string> Commands() const;
    int Connections() const { return connections_; }
    // RETR of message n fails the next `times` times.
    void FailRetrieve(int n, int times);

private:
    void Serve();
    void Session(int fd);
    std::string Answer(const std::string& line, bool& loggedIn, bool& quit,
                       std::vector<bool>& deleted);

    std::string user_, password_;
    std::string certFile_, keyFile_;
    int listen_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> connections_{0};
    mutable std::mutex m_;
    std::vector<std::string> messages_, commands_;
    std::map<int, int> failRetrieve_;
    std::string pendingUser_;
    std::thread thread_;
};

// A message text: From, Date, Subject and, per attachment (name, bytes), a base64 part.
std::string TestMail(const std::string& from, const std::string& subject, const std::string& date,
                     const std::vector<std::pair<std::string, std::string>>& attachments = {});

} // namespace testkit
