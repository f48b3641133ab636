// The listener's door: accepting, TLS, the frame headers of each client read before gRPC.
#include "platform/net/FrameGate.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <openssl/err.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/Error.h"
#include "platform/net/NetErrors.h"

namespace net {

namespace {

constexpr char kPreface[] = "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n";
constexpr std::size_t kPrefaceBytes = sizeof kPreface - 1;
constexpr std::uint8_t kData = 0x0, kHeadersFrame = 0x1, kRstStream = 0x3, kSettings = 0x4,
                       kGoaway = 0x7, kContinuation = 0x9;
constexpr std::uint8_t kEndHeaders = 0x4;
constexpr std::uint32_t kEnhanceYourCalm = 0xb;
// Bytes kept in each direction of a connection.
constexpr std::size_t kBuffer = 64 * 1024;

using Clock = std::chrono::steady_clock;

int MsLeft(Clock::time_point end) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
    return static_cast<int>(std::max<std::int64_t>(0, left.count()));
}

void Frame(std::string& out, std::uint8_t type, std::uint8_t flags, std::uint32_t stream,
           const std::string& payload) {
    const std::size_t n = payload.size();
    const char head[9] = {static_cast<char>(n >> 16),
                          static_cast<char>(n >> 8),
                          static_cast<char>(n),
                          static_cast<char>(type),
                          static_cast<char>(flags),
                          static_cast<char>(stream >> 24),
                          static_cast<char>(stream >> 16),
                          static_cast<char>(stream >> 8),
                          static_cast<char>(stream)};
    out.append(head, sizeof head);
    out += payload;
}

std::string Word(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

// The peer as gRPC writes it.
std::string PeerText(const sockaddr_storage& a) {
    char text[INET6_ADDRSTRLEN] = {};
    if (a.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(a);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        return "ipv4:" + std::string(text) + ":" + std::to_string(ntohs(v4.sin_port));
    }
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(a);
    if (IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr)) {
        ::inet_ntop(AF_INET, &v6.sin6_addr.s6_addr[12], text, sizeof text);
        return "ipv4:" + std::string(text) + ":" + std::to_string(ntohs(v6.sin6_port));
    }
    ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
    return "ipv6:[" + std::string(text) + "]:" + std::to_string(ntohs(v6.sin6_port));
}

// ALPN: HTTP/2, which gRPC's clients ask for.
int SelectH2(SSL*, const unsigned char** out, unsigned char* outlen, const unsigned char* in,
             unsigned int inlen, void*) {
    for (unsigned int i = 0; i < inlen;) {
        const unsigned int n = in[i];
        if (i + 1 + n > inlen)
            break;
        if ((n == 2 && std::memcmp(in + i + 1, "h2", 2) == 0) ||
            (n == 8 && std::memcmp(in + i + 1, "grpc-exp", 8) == 0)) {
            *out = in + i + 1;
            *outlen = static_cast<unsigned char>(n);
            return SSL_TLSEXT_ERR_OK;
        }
        i += 1 + n;
    }
    return SSL_TLSEXT_ERR_ALERT_FATAL;
}

} // namespace

// ---- the frames ------------------------------------------------------------------------------

FrameInspector::FrameInspector(std::size_t maxHeaderBytes, bool preface)
    : max_(maxHeaderBytes), prefaceLeft_(preface ? kPrefaceBytes : 0) {}

bool FrameInspector::Feed(const std::uint8_t* p, std::size_t n) {
    passed_ = 0;
    if (stopped_)
        return false;
    std::size_t i = 0;
    while (i < n) {
        if (prefaceLeft_ > 0) {
            const std::size_t k = std::min(prefaceLeft_, n - i);
            if (std::memcmp(p + i, kPreface + (kPrefaceBytes - prefaceLeft_), k) != 0) {
                stopped_ = true;
                why_ = "не е HTTP/2";
                passed_ = i;
                return false;
            }
            i += k;
            prefaceLeft_ -= k;
            continue;
        }
        if (payloadLeft_ > 0) {
            const auto k = static_cast<std::size_t>(std::min<std::uint64_t>(payloadLeft_, n - i));
            i += k;
            payloadLeft_ -= k;
            continue;
        }
        const std::size_t start = have_ == 0 ? i : 0;
        const std::size_t k = std::min<std::size_t>(9 - have_, n - i);
        std::memcpy(head_ + have_, p + i, k);
        have_ += k;
        i += k;
        if (have_ < 9)
            continue;
        have_ = 0;
        if (!Header()) {
            passed_ = start;
            return false;
        }
    }
    passed_ = n;
    return true;
}

bool FrameInspector::Header() {
    const std::uint64_t length =
        (std::uint64_t{head_[0]} << 16) | (std::uint64_t{head_[1]} << 8) | std::uint64_t{head_[2]};
    const std::uint8_t type = head_[3], flags = head_[4];
    const std::uint32_t stream = ((std::uint32_t{head_[5]} & 0x7f) << 24) |
                                 (std::uint32_t{head_[6]} << 16) | (std::uint32_t{head_[7]} << 8) |
                                 std::uint32_t{head_[8]};
    payloadLeft_ = length;
    if (max_ == 0)
        return true;
    if (type == kHeadersFrame) {
        block_ = length;
        stream_ = stream;
        inBlock_ = (flags & kEndHeaders) == 0;
    } else if (type == kContinuation) {
        block_ += length; // one without its HEADERS is gRPC's protocol error to report
        inBlock_ = (flags & kEndHeaders) == 0;
    } else {
        inBlock_ = false;
        return true;
    }
    if (block_ <= max_)
        return true;
    stopped_ = true;
    why_ = "заглавките на заявката са повече от " + std::to_string(max_) + " байта";
    return false;
}

// ---- the gate --------------------------------------------------------------------------------

struct FrameGate::Impl : std::enable_shared_from_this<FrameGate::Impl> {
    GateLimits limits;
    Handover handover;
    SSL_CTX* tls = nullptr;
    std::vector<int> listeners;
    int port = 0;
    int wake = -1;       // readable once the gate stops
    int acceptWake = -1; // readable once it takes no more connections
    std::thread acceptor;

    mutable std::mutex mu;
    std::condition_variable ended;
    int open = 0;
    std::uint64_t nextId = 0;
    std::map<int, std::pair<std::uint64_t, std::string>> peers; // gRPC's end: id, client
    std::atomic<long> refused{0};

    ~Impl() {
        for (int fd : listeners)
            ::close(fd);
        if (wake >= 0)
            ::close(wake);
        if (acceptWake >= 0)
            ::close(acceptWake);
        if (tls)
            SSL_CTX_free(tls);
    }

    void Accept();
    void Serve(int client, std::string peer);
};

namespace {

// One connection: the client's socket (with its TLS), and this end of the pair whose other end
// gRPC reads.
class Pump {
public:
    Pump(FrameGate::Impl& gate, int client, SSL* ssl) : gate_(gate), client_(client), ssl_(ssl) {}
    ~Pump() {
        if (ssl_)
            SSL_free(ssl_);
        ::close(client_);
        if (server_ >= 0)
            ::close(server_);
    }

    bool Handshake() {
        if (!ssl_)
            return true;
        const auto end = Clock::now() + std::chrono::milliseconds(gate_.limits.HandshakeMs);
        for (;;) {
            const int r = SSL_accept(ssl_);
            if (r == 1)
                return true;
            const int e = SSL_get_error(ssl_, r);
            short events = 0;
            if (e == SSL_ERROR_WANT_READ)
                events = POLLIN;
            else if (e == SSL_ERROR_WANT_WRITE)
                events = POLLOUT;
            else
                return false;
            pollfd p[2] = {{client_, events, 0}, {gate_.wake, POLLIN, 0}};
            const int left = MsLeft(end);
            if (left == 0 || ::poll(p, 2, left) <= 0 || p[1].revents)
                return false;
        }
    }

    void Attach(int server) { server_ = server; }

    // Moves bytes both ways until either side ends, or the client's headers pass the limit.
    void Run() {
        FrameInspector up(gate_.limits.MaxHeaderBytes, true), down(0, false);
        std::vector<std::uint8_t> upBuf(kBuffer), downBuf(kBuffer);
        std::size_t upAt = 0, upLen = 0, downAt = 0, downLen = 0;
        bool clientEnd = false, serverEnd = false, shut = false;
        bool readWantsWrite = false, writeWantsRead = false;
        bool heardServer = false;
        // A client that does not even say it speaks HTTP/2 in time holds nothing for long.
        const auto prefaceBy = Clock::now() + std::chrono::milliseconds(gate_.limits.HandshakeMs);
        for (;;) {
            // The client's bytes, read through the inspector.
            readWantsWrite = false;
            while (!clientEnd && upLen < kBuffer) {
                const long n =
                    ReadClient(upBuf.data() + upLen, kBuffer - upLen, readWantsWrite, clientEnd);
                if (n <= 0)
                    break;
                if (!up.Feed(upBuf.data() + upLen, static_cast<std::size_t>(n))) {
                    Refuse(up, down, downBuf, downAt, downLen, heardServer);
                    return;
                }
                upLen += static_cast<std::size_t>(n);
            }
            if (upAt < upLen) {
                const ssize_t n = ::send(server_, upBuf.data() + upAt, upLen - upAt, MSG_NOSIGNAL);
                if (n > 0)
                    upAt += static_cast<std::size_t>(n);
                else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)
                    return;
                if (upAt == upLen)
                    upAt = upLen = 0;
            }
            if (clientEnd && upLen == 0 && !shut) {
                ::shutdown(server_, SHUT_WR);
                shut = true;
            }
            // gRPC's bytes to the client.
            while (!serverEnd && downLen < kBuffer) {
                const ssize_t n = ::recv(server_, downBuf.data() + downLen, kBuffer - downLen, 0);
                if (n > 0) {
                    down.Feed(downBuf.data() + downLen, static_cast<std::size_t>(n));
                    downLen += static_cast<std::size_t>(n);
                    heardServer = true;
                } else {
                    if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
                        serverEnd = true;
                    break;
                }
            }
            writeWantsRead = false;
            if (downAt < downLen) {
                const long n =
                    WriteClient(downBuf.data() + downAt, downLen - downAt, writeWantsRead);
                if (n < 0)
                    return;
                downAt += static_cast<std::size_t>(n);
                if (downAt == downLen)
                    downAt = downLen = 0;
            }
            if (serverEnd && downLen == 0) {
                if (ssl_)
                    SSL_shutdown(ssl_);
                return;
            }
            if (clientEnd && serverEnd)
                return;

            // A side that ended and has nothing to be written is not watched (its hang-up
            // would wake the poll at once, again and again).
            pollfd p[3] = {{clientEnd && downLen == 0 ? -1 : client_, 0, 0},
                           {serverEnd && upLen == 0 ? -1 : server_, 0, 0},
                           {gate_.wake, POLLIN, 0}};
            if ((!clientEnd && upLen < kBuffer) || writeWantsRead)
                p[0].events |= POLLIN;
            if (downLen > 0 || readWantsWrite)
                p[0].events |= POLLOUT;
            if (!serverEnd && downLen < kBuffer)
                p[1].events |= POLLIN;
            if (upLen > 0)
                p[1].events |= POLLOUT;
            const bool pending = ssl_ && !clientEnd && upLen < kBuffer && SSL_pending(ssl_) > 0;
            const int wait = pending ? 0 : up.PrefaceDone() ? -1 : MsLeft(prefaceBy);
            if (!pending && !up.PrefaceDone() && wait == 0)
                return;
            if (::poll(p, 3, wait) < 0 && errno != EINTR)
                return;
            if (p[2].revents)
                return;
        }
    }

private:
    // > 0: bytes read; 0: none now (or the end, then end is set); < 0 never.
    long ReadClient(std::uint8_t* to, std::size_t room, bool& wantsWrite, bool& end) {
        if (ssl_) {
            const int n = SSL_read(ssl_, to, static_cast<int>(room));
            if (n > 0)
                return n;
            const int e = SSL_get_error(ssl_, n);
            if (e == SSL_ERROR_WANT_WRITE)
                wantsWrite = true;
            else if (e != SSL_ERROR_WANT_READ)
                end = true;
            return 0;
        }
        const ssize_t n = ::recv(client_, to, room, 0);
        if (n > 0)
            return n;
        if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR))
            end = true;
        return 0;
    }

    // Bytes written (0: none now); < 0 when the client is gone.
    long WriteClient(const std::uint8_t* from, std::size_t n, bool& wantsRead) {
        if (ssl_) {
            const int w =
                SSL_write(ssl_, from, static_cast<int>(std::min<std::size_t>(n, kBuffer)));
            if (w > 0)
                return w;
            const int e = SSL_get_error(ssl_, w);
            if (e == SSL_ERROR_WANT_READ) {
                wantsRead = true;
                return 0;
            }
            return e == SSL_ERROR_WANT_WRITE ? 0 : -1;
        }
        const ssize_t w = ::send(client_, from, n, MSG_NOSIGNAL);
        if (w >= 0)
            return w;
        return errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR ? 0 : -1;
    }

    // Writes all of it within the time; false when the client is gone or too slow.
    bool WriteAll(const std::string& data, Clock::time_point end) {
        std::size_t at = 0;
        while (at < data.size()) {
            bool wantsRead = false;
            const long n = WriteClient(reinterpret_cast<const std::uint8_t*>(data.data()) + at,
                                       data.size() - at, wantsRead);
            if (n < 0)
                return false;
            at += static_cast<std::size_t>(n);
            if (at == data.size())
                break;
            pollfd p{client_, static_cast<short>(wantsRead ? POLLIN : POLLOUT), 0};
            const int left = MsLeft(end);
            if (left == 0 || ::poll(&p, 1, left) <= 0)
                return false;
        }
        return true;
    }

    // Ends the connection of a client whose headers passed the limit: gRPC's end is closed at
    // once, the client gets the end of the frame gRPC was writing, then RST_STREAM of the stream
    // and GOAWAY, and what it still sends is read and dropped for a moment, so that those frames
    // reach it before the connection closes.
    void Refuse(FrameInspector& up, FrameInspector& down, std::vector<std::uint8_t>& downBuf,
                std::size_t downAt, std::size_t downLen, bool heardServer) {
        ++gate_.refused;
        const auto end = Clock::now() + std::chrono::seconds(1);
        // The frame gRPC is in the middle of, if any, is finished first.
        while (!down.AtFrameEnd() && downLen < kBuffer && MsLeft(end) > 0) {
            pollfd p{server_, POLLIN, 0};
            if (::poll(&p, 1, std::min(MsLeft(end), 200)) <= 0)
                break;
            const ssize_t n = ::recv(server_, downBuf.data() + downLen, kBuffer - downLen, 0);
            if (n <= 0)
                break;
            down.Feed(downBuf.data() + downLen, static_cast<std::size_t>(n));
            downLen += static_cast<std::size_t>(n);
            heardServer = true;
        }
        ::close(server_);
        server_ = -1;
        std::string out;
        if (down.AtFrameEnd()) {
            out.assign(reinterpret_cast<const char*>(downBuf.data()) + downAt, downLen - downAt);
            if (!heardServer)
                Frame(out, kSettings, 0, 0, ""); // the server's preface
            const std::string why = "Сървърът отказа заявката: " + up.Why();
            Frame(out, kRstStream, 0, up.Stream(), Word(kEnhanceYourCalm));
            Frame(out, kGoaway, 0, 0, Word(up.Stream()) + Word(kEnhanceYourCalm) + why);
        }
        if (!out.empty() && WriteAll(out, end)) {
            if (ssl_)
                SSL_shutdown(ssl_);
            else
                ::shutdown(client_, SHUT_WR);
            // What the client still sends of its headers is dropped.
            std::uint8_t sink[16384];
            std::size_t dropped = 0;
            while (dropped < (64u << 20) && MsLeft(end) > 0) {
                pollfd p{client_, POLLIN, 0};
                if (::poll(&p, 1, MsLeft(end)) <= 0)
                    break;
                const ssize_t n = ::recv(client_, sink, sizeof sink, 0);
                if (n <= 0 && !(n < 0 && (errno == EAGAIN || errno == EINTR)))
                    break;
                if (n > 0)
                    dropped += static_cast<std::size_t>(n);
            }
        }
    }

    FrameGate::Impl& gate_;
    int client_;
    SSL* ssl_;
    int server_ = -1;
};

} // namespace

void FrameGate::Impl::Serve(int client, std::string peer) {
    // A client gone while it is written to must not end the server.
    sigset_t pipe;
    sigemptyset(&pipe);
    sigaddset(&pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe, nullptr);

    std::uint64_t id = 0;
    int grpcEnd = -1;
    {
        SSL* ssl = nullptr;
        if (tls) {
            ssl = SSL_new(tls);
            if (!ssl) {
                ::close(client);
                return;
            }
            SSL_set_fd(ssl, client);
        }
        Pump pump(*this, client, ssl);
        int pair[2];
        if (pump.Handshake() &&
            ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair) == 0) {
            pump.Attach(pair[0]);
            grpcEnd = pair[1];
            {
                std::lock_guard lock(mu);
                id = ++nextId;
                peers[grpcEnd] = {id, peer};
            }
            handover(grpcEnd); // gRPC's from now on
            pump.Run();
        }
    }
    std::lock_guard lock(mu);
    if (grpcEnd >= 0) {
        const auto it = peers.find(grpcEnd);
        if (it != peers.end() && it->second.first == id)
            peers.erase(it);
    }
}

void FrameGate::Impl::Accept() {
    std::vector<pollfd> p;
    for (int fd : listeners)
        p.push_back({fd, POLLIN, 0});
    p.push_back({acceptWake, POLLIN, 0});
    for (;;) {
        if (::poll(p.data(), p.size(), -1) < 0 && errno != EINTR)
            return;
        if (p.back().revents)
            return;
        for (std::size_t i = 0; i + 1 < p.size(); ++i) {
            if (!p[i].revents)
                continue;
            sockaddr_storage a{};
            socklen_t len = sizeof a;
            const int fd = ::accept4(p[i].fd, reinterpret_cast<sockaddr*>(&a), &len,
                                     SOCK_NONBLOCK | SOCK_CLOEXEC);
            if (fd < 0) {
                if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                    pollfd w{acceptWake, POLLIN, 0}; // out of descriptors: a moment for some
                    ::poll(&w, 1, 100);
                }
                continue;
            }
            const int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            {
                std::lock_guard lock(mu);
                if (limits.MaxConnections > 0 && open >= limits.MaxConnections) {
                    ::close(fd);
                    continue;
                }
                ++open;
            }
            try {
                std::thread([self = shared_from_this(), fd, peer = PeerText(a)]() mutable {
                    self->Serve(fd, std::move(peer));
                    {
                        std::lock_guard lock(self->mu);
                        --self->open;
                    }
                    self->ended.notify_all();
                }).detach();
            } catch (...) { // no thread to be had
                ::close(fd);
                std::lock_guard lock(mu);
                --open;
            }
        }
    }
}

FrameGate::FrameGate(GateLimits limits, Handover handover) : impl_(std::make_shared<Impl>()) {
    impl_->limits = limits;
    impl_->handover = std::move(handover);
    impl_->wake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    impl_->acceptWake = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (impl_->wake < 0 || impl_->acceptWake < 0)
        throw core::Error("Сървърът не може да създаде събитие за спиране");
}

FrameGate::~FrameGate() {
    Stop();
}

void FrameGate::UseTls(const std::string& certFile, const std::string& keyFile) {
    OPENSSL_init_ssl(0, nullptr);
    SSL_CTX* ctx = SSL_CTX_new(TLS_server_method());
    if (!ctx)
        throw ConfigError("TLS не може да бъде подготвен");
    SSL_CTX_set_min_proto_version(ctx, TLS1_2_VERSION);
    SSL_CTX_set_options(ctx, SSL_OP_NO_RENEGOTIATION | SSL_OP_CIPHER_SERVER_PREFERENCE);
    SSL_CTX_set_mode(ctx, SSL_MODE_ENABLE_PARTIAL_WRITE | SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER |
                              SSL_MODE_RELEASE_BUFFERS);
    SSL_CTX_set_alpn_select_cb(ctx, &SelectH2, nullptr);
    if (SSL_CTX_use_certificate_chain_file(ctx, certFile.c_str()) != 1) {
        SSL_CTX_free(ctx);
        ERR_clear_error();
        throw ConfigError("Сертификатът не може да бъде прочетен: " + certFile);
    }
    if (SSL_CTX_use_PrivateKey_file(ctx, keyFile.c_str(), SSL_FILETYPE_PEM) != 1 ||
        SSL_CTX_check_private_key(ctx) != 1) {
        SSL_CTX_free(ctx);
        ERR_clear_error();
        throw ConfigError("Ключът не може да бъде прочетен или не е на сертификата: " + keyFile);
    }
    if (impl_->tls)
        SSL_CTX_free(impl_->tls);
    impl_->tls = ctx;
}

void FrameGate::Listen(const std::string& host, int port) {
    std::string h = host;
    if (h.size() >= 2 && h.front() == '[' && h.back() == ']')
        h = h.substr(1, h.size() - 2);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE;
    addrinfo* found = nullptr;
    const std::string where = h + ":" + std::to_string(port);
    if (::getaddrinfo(h.empty() ? nullptr : h.c_str(), std::to_string(port).c_str(), &hints,
                      &found) != 0 ||
        !found)
        throw core::Error("Сървърът не може да слуша на " + where + ": непознат адрес");
    bool v4 = false, v6 = false;
    for (addrinfo* a = found; a; a = a->ai_next)
        (a->ai_family == AF_INET ? v4 : v6) = true;
    int bound = port;
    std::vector<int> fds;
    std::string error;
    for (addrinfo* a = found; a; a = a->ai_next) {
        const int fd = ::socket(a->ai_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0)
            continue;
        const int one = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (a->ai_family == AF_INET6 && v4 && v6)
            ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof one);
        // Every address of the name listens on the same port (the first one's, when picked).
        sockaddr_storage s{};
        std::memcpy(&s, a->ai_addr, a->ai_addrlen);
        if (a->ai_family == AF_INET)
            reinterpret_cast<sockaddr_in&>(s).sin_port = htons(static_cast<std::uint16_t>(bound));
        else
            reinterpret_cast<sockaddr_in6&>(s).sin6_port = htons(static_cast<std::uint16_t>(bound));
        if (::bind(fd, reinterpret_cast<sockaddr*>(&s), a->ai_addrlen) != 0 ||
            ::listen(fd, 1024) != 0) {
            error = std::strerror(errno);
            ::close(fd);
            continue;
        }
        if (bound == 0) {
            sockaddr_storage b{};
            socklen_t len = sizeof b;
            ::getsockname(fd, reinterpret_cast<sockaddr*>(&b), &len);
            bound = ntohs(b.ss_family == AF_INET ? reinterpret_cast<sockaddr_in&>(b).sin_port
                                                 : reinterpret_cast<sockaddr_in6&>(b).sin6_port);
        }
        fds.push_back(fd);
    }
    ::freeaddrinfo(found);
    if (fds.empty())
        throw core::Error("Сървърът не може да слуша на " + where +
                          (error.empty() ? "" : ": " + error));
    impl_->listeners = std::move(fds);
    impl_->port = bound;
    impl_->acceptor = std::thread([impl = impl_] { impl->Accept(); });
}

int FrameGate::Port() const {
    return impl_->port;
}

void FrameGate::CloseListener() {
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto w = ::write(impl_->acceptWake, &one, sizeof one);
    if (impl_->acceptor.joinable())
        impl_->acceptor.join();
    for (int fd : impl_->listeners)
        ::close(fd);
    impl_->listeners.clear();
}

void FrameGate::Stop() {
    CloseListener();
    const std::uint64_t one = 1;
    [[maybe_unused]] const auto w = ::write(impl_->wake, &one, sizeof one);
    std::unique_lock lock(impl_->mu);
    impl_->ended.wait(lock, [this] { return impl_->open == 0; });
}

std::string FrameGate::PeerOf(const std::string& grpcPeer) const {
    if (grpcPeer.rfind("fd:", 0) != 0)
        return grpcPeer;
    try {
        const int fd = std::stoi(grpcPeer.substr(3));
        std::lock_guard lock(impl_->mu);
        const auto it = impl_->peers.find(fd);
        if (it != impl_->peers.end())
            return it->second.second;
    } catch (...) {
    }
    return grpcPeer;
}

int FrameGate::Connections() const {
    std::lock_guard lock(impl_->mu);
    return impl_->open;
}

long FrameGate::Refused() const {
    return impl_->refused;
}

} // namespace net
