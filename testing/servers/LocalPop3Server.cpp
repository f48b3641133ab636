// The POP3 test server.
#include "testing/servers/LocalPop3Server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/ssl.h>

#include <cctype>
#include <memory>
#include <stdexcept>

#include "testing/servers/LocalServerProcess.h"

namespace testkit {

namespace {

// One connection, plain or, after STLS, over TLS.
struct Link {
    int Fd;
    SSL_CTX* Ctx = nullptr;
    SSL* Ssl = nullptr;
    ~Link() {
        if (Ssl) {
            SSL_shutdown(Ssl);
            SSL_free(Ssl);
        }
        if (Ctx)
            SSL_CTX_free(Ctx);
    }
    bool Send(const std::string& text) {
        std::size_t at = 0;
        while (at < text.size()) {
            const int n = Ssl ? SSL_write(Ssl, text.data() + at, static_cast<int>(text.size() - at))
                              : static_cast<int>(
                                    ::send(Fd, text.data() + at, text.size() - at, MSG_NOSIGNAL));
            if (n <= 0)
                return false;
            at += static_cast<std::size_t>(n);
        }
        return true;
    }
    // >0 bytes read, 0 nothing yet, <0 the connection ended.
    int Receive(char* buf, int size) {
        if (!(Ssl && SSL_pending(Ssl) > 0)) {
            pollfd p{Fd, POLLIN, 0};
            if (::poll(&p, 1, 50) <= 0)
                return 0;
        }
        const int n = Ssl ? SSL_read(Ssl, buf, size) : static_cast<int>(::recv(Fd, buf, size, 0));
        return n <= 0 ? -1 : n;
    }
    bool StartTls(const std::string& cert, const std::string& key) {
        Ctx = SSL_CTX_new(TLS_server_method());
        if (!Ctx || SSL_CTX_use_certificate_file(Ctx, cert.c_str(), SSL_FILETYPE_PEM) != 1 ||
            SSL_CTX_use_PrivateKey_file(Ctx, key.c_str(), SSL_FILETYPE_PEM) != 1)
            return false;
        Ssl = SSL_new(Ctx);
        SSL_set_fd(Ssl, Fd);
        return SSL_accept(Ssl) == 1;
    }
};

// The message as a multi-line answer: dot-stuffed, CR LF lines, ending in ".".
std::string MultiLine(const std::string& text) {
    std::string out;
    bool lineStart = true;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        if (lineStart && ch == '.')
            out += '.';
        lineStart = ch == '\n';
        if (ch == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r'; // a bare LF becomes CR LF
        out += ch;
    }
    if (!text.empty() && !lineStart)
        out += "\r\n";
    return out + ".\r\n";
}

std::string HeaderOf(const std::string& text) {
    auto at = text.find("\r\n\r\n");
    if (at != std::string::npos)
        return text.substr(0, at + 2);
    at = text.find("\n\n");
    return at == std::string::npos ? text : text.substr(0, at + 1);
}

std::string Base64(const std::string& data) {
    static const char a[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (std::size_t i = 0; i < data.size(); i += 3) {
        unsigned v = static_cast<unsigned char>(data[i]) << 16;
        if (i + 1 < data.size())
            v |= static_cast<unsigned char>(data[i + 1]) << 8;
        if (i + 2 < data.size())
            v |= static_cast<unsigned char>(data[i + 2]);
        out += a[v >> 18];
        out += a[(v >> 12) & 63];
        out += i + 1 < data.size() ? a[(v >> 6) & 63] : '=';
        out += i + 2 < data.size() ? a[v & 63] : '=';
        if (out.size() % 78 == 76)
            out += "\r\n";
    }
    return out + "\r\n";
}

} // namespace

std::string TestMail(const std::string& from, const std::string& subject, const std::string& date,
                     const std::vector<std::pair<std::string, std::string>>& attachments) {
    std::string m = "From: " + from + "\r\nTo: data@x.bg\r\nDate: " + date +
                    "\r\nSubject: " + subject + "\r\nMIME-Version: 1.0\r\n";
    if (attachments.empty())
        return m + "Content-Type: text/plain; charset=UTF-8\r\n\r\nДанни\r\n";
    m += "Content-Type: multipart/mixed; boundary=\"b1\"\r\n\r\n--b1\r\n"
         "Content-Type: text/plain\r\n\r\nДанни\r\n";
    for (const auto& [name, bytes] : attachments)
        m += "--b1\r\nContent-Type: application/octet-stream\r\nContent-Transfer-Encoding: "
             "base64\r\nContent-Disposition: attachment; filename=\"" +
             name + "\"\r\n\r\n" + Base64(bytes);
    return m + "--b1--\r\n";
}

LocalPop3Server::LocalPop3Server(std::string user, std::string password,
                                 std::vector<std::string> messages,
                                 const TestCertificate* certificate)
    : user_(std::move(user)), password_(std::move(password)), messages_(std::move(messages)) {
    if (certificate) {
        certFile_ = certificate->CertFile();
        keyFile_ = certificate->KeyFile();
    }
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof a;
    if (listen_ < 0 || ::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(listen_, 8) != 0 ||
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        if (listen_ >= 0)
            ::close(listen_);
        throw std::runtime_error("LocalPop3Server did not start: cannot listen on 127.0.0.1");
    }
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

LocalPop3Server::~LocalPop3Server() {
    stop_ = true;
    thread_.join();
    ::close(listen_);
}

std::vector<std::string> LocalPop3Server::Messages() const {
    std::lock_guard<std::mutex> lock(m_);
    return messages_;
}

std::vector<std::string> LocalPop3Server::Commands() const {
    std::lock_guard<std::mutex> lock(m_);
    return commands_;
}

void LocalPop3Server::FailRetrieve(int n, int times) {
    std::lock_guard<std::mutex> lock(m_);
    failRetrieve_[n] = times;
}

void LocalPop3Server::Serve() {
    pollfd waiting{listen_, POLLIN, 0};
    while (!stop_) {
        waiting.revents = 0;
        if (::poll(&waiting, 1, 50) <= 0 || !(waiting.revents & POLLIN))
            continue;
        if (const int fd = ::accept(listen_, nullptr, nullptr); fd >= 0) {
            ++connections_;
            Session(fd);
            ::close(fd);
        }
    }
}

void LocalPop3Server::Session(int fd) {
    Link link{fd};
    if (!link.Send("+OK test POP3 server ready\r\n"))
        return;
    bool loggedIn = false, quit = false;
    std::vector<bool> deleted(Messages().size(), false);
    std::string in;
    char buf[4096];
    while (!stop_ && !quit) {
        const auto eol = in.find("\r\n");
        if (eol == std::string::npos) {
            const int n = link.Receive(buf, sizeof buf);
            if (n < 0 || in.size() > 65536)
                return; // a dropped session deletes nothing
            in.append(buf, static_cast<std::size_t>(n));
            continue;
        }
        const std::string line = in.substr(0, eol);
        in.erase(0, eol + 2);
        if (line == "STLS" && !certFile_.empty() && !link.Ssl) {
            {
                std::lock_guard<std::mutex> lock(m_);
                commands_.push_back(line);
            }
            if (!link.Send("+OK begin TLS\r\n") || !link.StartTls(certFile_, keyFile_))
                return;
            in.clear();
            continue;
        }
        if (!link.Send(Answer(line, loggedIn, quit, deleted)))
            return;
    }
}

std::string LocalPop3Server::Answer(const std::string& line, bool& loggedIn, bool& quit,
                                    std::vector<bool>& deleted) {
    std::string verb = line.substr(0, line.find(' '));
    for (char& ch : verb)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const std::string arg = line.size() > verb.size() ? line.substr(verb.size() + 1) : "";
    std::lock_guard<std::mutex> lock(m_);
    commands_.push_back(verb == "PASS" ? "PASS" : line);
    if (verb == "CAPA")
        return std::string("+OK\r\nUSER\r\nTOP\r\nUIDL\r\n") +
               (certFile_.empty() ? "" : "STLS\r\n") + ".\r\n";
    if (verb == "QUIT") {
        quit = true;
        if (loggedIn) {
            std::vector<std::string> kept;
            for (std::size_t i = 0; i < messages_.size(); ++i)
                if (!deleted[i])
                    kept.push_back(messages_[i]);
            messages_ = std::move(kept);
        }
        return "+OK bye\r\n";
    }
    if (!loggedIn) {
        if (verb == "USER") {
            pendingUser_ = arg;
            return "+OK\r\n";
        }
        if (verb == "PASS" && pendingUser_ == user_ && arg == password_) {
            loggedIn = true;
            return "+OK logged in\r\n";
        }
        return "-ERR not logged in\r\n";
    }
    auto number = [&](const std::string& text) -> int {
        const int n = std::atoi(text.c_str());
        return n >= 1 && n <= static_cast<int>(messages_.size()) && !deleted[n - 1] ? n : 0;
    };
    if (verb == "NOOP")
        return "+OK\r\n";
    if (verb == "RSET") {
        deleted.assign(deleted.size(), false);
        return "+OK\r\n";
    }
    if (verb == "STAT" || verb == "LIST" || verb == "UIDL") {
        std::string list;
        std::size_t count = 0, bytes = 0;
        for (std::size_t i = 0; i < messages_.size(); ++i) {
            if (deleted[i])
                continue;
            ++count;
            bytes += messages_[i].size();
            list += std::to_string(i + 1) + " " +
                    (verb == "UIDL" ? "uid" + std::to_string(i + 1)
                                    : std::to_string(messages_[i].size())) +
                    "\r\n";
        }
        if (verb == "STAT")
            return "+OK " + std::to_string(count) + " " + std::to_string(bytes) + "\r\n";
        if (!arg.empty()) {
            const int n = number(arg);
            return n ? "+OK " + std::to_string(n) + " " + std::to_string(messages_[n - 1].size()) +
                           "\r\n"
                     : "-ERR no such message\r\n";
        }
        return "+OK\r\n" + list + ".\r\n";
    }
    const int n = number(arg);
    if (!n)
        return "-ERR no such message\r\n";
    if (verb == "TOP")
        return "+OK\r\n" + MultiLine(HeaderOf(messages_[n - 1]));
    if (verb == "RETR") {
        if (failRetrieve_[n] > 0) {
            --failRetrieve_[n];
            return "-ERR cannot read the message now\r\n";
        }
        return "+OK\r\n" + MultiLine(messages_[n - 1]);
    }
    if (verb == "DELE") {
        deleted[n - 1] = true;
        return "+OK marked\r\n";
    }
    return "-ERR unknown command\r\n";
}

} // namespace testkit
