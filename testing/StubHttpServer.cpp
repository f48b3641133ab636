// The stand-in web service: one thread, one connection at a time.
#include "testing/StubHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace testkit {

namespace {

constexpr std::size_t kMaxRequest = 1 << 20;

} // namespace

StubHttpServer::StubHttpServer(Handler handler, bool silent)
    : handler_(std::move(handler)), silent_(silent) {
    listen_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listen_ < 0)
        throw std::runtime_error("stub: no socket");
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = 0;
    socklen_t len = sizeof a;
    if (::bind(listen_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::listen(listen_, 8) != 0 ||
        ::getsockname(listen_, reinterpret_cast<sockaddr*>(&a), &len) != 0) {
        ::close(listen_);
        throw std::runtime_error("stub: cannot listen on 127.0.0.1");
    }
    port_ = ntohs(a.sin_port);
    thread_ = std::thread([this] { Serve(); });
}

StubHttpServer::~StubHttpServer() {
    stop_ = true;
    thread_.join();
    ::close(listen_);
}

std::string StubHttpServer::Address() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

std::vector<std::string> StubHttpServer::Heads() const {
    std::lock_guard<std::mutex> lock(m_);
    return heads_;
}

std::vector<std::string> StubHttpServer::Bodies() const {
    std::lock_guard<std::mutex> lock(m_);
    return bodies_;
}

void StubHttpServer::Serve() {
    while (!stop_) {
        pollfd p{listen_, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const int fd = ::accept(listen_, nullptr, nullptr);
        if (fd < 0)
            continue;
        Reply(fd);
        ::close(fd);
    }
}

void StubHttpServer::Reply(int fd) {
    std::string in;
    std::size_t bodyAt = std::string::npos, length = 0;
    char buf[4096];
    while (!stop_ && in.size() < kMaxRequest) {
        if (bodyAt != std::string::npos && in.size() >= bodyAt + length)
            break;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 50) <= 0)
            continue;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            return;
        in.append(buf, static_cast<std::size_t>(n));
        if (bodyAt == std::string::npos) {
            const std::size_t end = in.find("\r\n\r\n");
            if (end == std::string::npos)
                continue;
            bodyAt = end + 4;
            std::string head = in.substr(0, end);
            for (char& c : head)
                c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            const std::size_t cl = head.find("content-length:");
            if (cl != std::string::npos)
                length = std::strtoul(head.c_str() + cl + 15, nullptr, 10);
        }
    }
    if (bodyAt == std::string::npos)
        return;
    const std::string body = in.substr(bodyAt, length);
    {
        std::lock_guard<std::mutex> lock(m_);
        heads_.push_back(in.substr(0, bodyAt - 4));
        bodies_.push_back(body);
    }
    if (silent_) {
        while (!stop_) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 50) > 0 && ::recv(fd, buf, sizeof buf, 0) <= 0)
                return; // the client gave up
        }
        return;
    }
    const StubHttpServer::Answer a = handler_(body);
    const std::string out = "HTTP/1.1 " + std::to_string(a.Status) +
                            " Stub\r\nContent-Type: " + a.ContentType +
                            "\r\nContent-Length: " + std::to_string(a.Body.size()) +
                            "\r\nConnection: close\r\n\r\n" + a.Body;
    std::size_t sent = 0;
    while (sent < out.size()) {
        const ssize_t n = ::send(fd, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (n <= 0)
            return;
        sent += static_cast<std::size_t>(n);
    }
}

} // namespace testkit
