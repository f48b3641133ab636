// A bare HTTP/2 client for the server benchmarks: it speaks to pelva-server from outside the
// way any client may, without gRPC's own checks (a gRPC client keeps its headers within the
// limit the server announces once it has heard it). Headers go as literals without Huffman
// coding or indexing, from a chosen local address when one is given (127.0.0.2: another
// workstation on the same machine).
#pragma once
#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace bench {

class RawHttp2 {
public:
    RawHttp2() = default;
    ~RawHttp2() { Close(); }
    RawHttp2(const RawHttp2&) = delete;
    RawHttp2& operator=(const RawHttp2&) = delete;

    // Connects to 127.0.0.1:port from `from` (empty: any) and sends the preface and SETTINGS.
    bool Open(int port, const std::string& from = "") {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        if (fd_ < 0)
            return false;
        const int one = 1;
        ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
        if (!from.empty()) {
            sockaddr_in local{};
            local.sin_family = AF_INET;
            ::inet_pton(AF_INET, from.c_str(), &local.sin_addr);
            if (::bind(fd_, reinterpret_cast<sockaddr*>(&local), sizeof local) != 0)
                return false;
        }
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_port = htons(static_cast<std::uint16_t>(port));
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (::connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0)
            return false;
        static const char preface[] = "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n";
        std::string out(preface, sizeof preface - 1);
        Frame(out, 0x4, 0, 0, "");
        return Send(out);
    }

    void Close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    // Sends a call's headers on stream `id` (odd, rising), then, unless `open`, an empty DATA
    // frame that ends the stream. Headers beyond a frame go on in CONTINUATION frames of 16 KiB.
    bool Call(std::uint32_t id, const std::string& path,
              const std::vector<std::pair<std::string, std::string>>& metadata, bool open = false) {
        return Send(Frames(id, path, metadata, open));
    }

    // The frames of such a call, to be sent with SendFrames.
    static std::string Frames(std::uint32_t id, const std::string& path,
                              const std::vector<std::pair<std::string, std::string>>& metadata,
                              bool open = false) {
        std::string block;
        const auto literal = [&block](const std::string& k, const std::string& v) {
            block.push_back('\0'); // literal without indexing, new name
            Length(block, k.size());
            block += k;
            Length(block, v.size());
            block += v;
        };
        literal(":method", "POST");
        literal(":scheme", "http");
        literal(":path", path);
        literal(":authority", "127.0.0.1");
        literal("content-type", "application/grpc");
        literal("te", "trailers");
        for (const auto& [k, v] : metadata)
            literal(k, v);
        std::string out;
        constexpr std::size_t kFrame = 16384;
        out.reserve(block.size() + block.size() / kFrame * 9 + 32);
        for (std::size_t at = 0; at < block.size() || at == 0;) {
            const std::size_t n = std::min(kFrame, block.size() - at);
            const bool first = at == 0, last = at + n == block.size();
            Frame(out, first ? 0x1 : 0x9, last ? 0x4 : 0, id,
                  std::string_view(block).substr(at, n));
            at += n;
            if (block.empty())
                break;
        }
        if (!open)
            Frame(out, 0x0, 0x1, id, "");
        return out;
    }

    bool SendFrames(const std::string& frames) { return Send(frames); }

    // Reads until stream `id` ends (a frame of it with END_STREAM, or RST_STREAM), the
    // connection ends or `ms` pass. Answers SETTINGS and PING unless another thread is still
    // sending. "ended", "reset", "closed", "goaway" or "timeout".
    std::string WaitEnd(std::uint32_t id, int ms, bool answer = true) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        for (;;) {
            while (in_.size() >= 9) {
                const std::size_t len = (std::size_t(std::uint8_t(in_[0])) << 16) |
                                        (std::size_t(std::uint8_t(in_[1])) << 8) |
                                        std::size_t(std::uint8_t(in_[2]));
                if (in_.size() < 9 + len)
                    break;
                const auto type = std::uint8_t(in_[3]), flags = std::uint8_t(in_[4]);
                const std::uint32_t sid = ((std::uint32_t(std::uint8_t(in_[5])) & 0x7f) << 24) |
                                          (std::uint32_t(std::uint8_t(in_[6])) << 16) |
                                          (std::uint32_t(std::uint8_t(in_[7])) << 8) |
                                          std::uint32_t(std::uint8_t(in_[8]));
                const std::string payload = in_.substr(9, len);
                in_.erase(0, 9 + len);
                if (!answer && (type == 0x4 || type == 0x6)) {
                    // another thread is sending
                } else if (type == 0x4 && !(flags & 0x1)) { // SETTINGS: acknowledged
                    std::string out;
                    Frame(out, 0x4, 0x1, 0, "");
                    Send(out);
                } else if (type == 0x6 && !(flags & 0x1)) { // PING: answered
                    std::string out;
                    Frame(out, 0x6, 0x1, 0, payload);
                    Send(out);
                } else if (type == 0x7) {
                    goawayText_ = payload.size() > 8 ? payload.substr(8) : "";
                    return "goaway";
                } else if (sid == id && type == 0x3) {
                    return "reset";
                } else if (sid == id && (flags & 0x1) && (type == 0x0 || type == 0x1)) {
                    return "ended";
                }
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                                  end - std::chrono::steady_clock::now())
                                  .count();
            if (left <= 0)
                return "timeout";
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, static_cast<int>(left)) <= 0)
                continue;
            char buf[65536];
            const ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0)
                return "closed";
            in_.append(buf, static_cast<std::size_t>(n));
        }
    }

    // The debug text of the last GOAWAY.
    const std::string& GoawayText() const { return goawayText_; }

    // Base64 of bytes, as gRPC sends "-bin" metadata.
    static std::string Base64(const std::string& in) {
        static const char* a = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        std::string out;
        std::size_t i = 0;
        for (; i + 2 < in.size(); i += 3) {
            const std::uint32_t v = (std::uint32_t(std::uint8_t(in[i])) << 16) |
                                    (std::uint32_t(std::uint8_t(in[i + 1])) << 8) |
                                    std::uint8_t(in[i + 2]);
            out += {a[v >> 18], a[(v >> 12) & 63], a[(v >> 6) & 63], a[v & 63]};
        }
        if (i + 1 == in.size()) {
            const std::uint32_t v = std::uint32_t(std::uint8_t(in[i])) << 16;
            out += {a[v >> 18], a[(v >> 12) & 63]};
        } else if (i + 2 == in.size()) {
            const std::uint32_t v = (std::uint32_t(std::uint8_t(in[i])) << 16) |
                                    (std::uint32_t(std::uint8_t(in[i + 1])) << 8);
            out += {a[v >> 18], a[(v >> 12) & 63], a[(v >> 6) & 63]};
        }
        return out;
    }

private:
    static void Length(std::string& out, std::size_t n) { // 7-bit prefix integer
        if (n < 127) {
            out.push_back(static_cast<char>(n));
            return;
        }
        out.push_back(127);
        n -= 127;
        while (n >= 128) {
            out.push_back(static_cast<char>((n & 0x7f) | 0x80));
            n >>= 7;
        }
        out.push_back(static_cast<char>(n));
    }
    static void Frame(std::string& out, std::uint8_t type, std::uint8_t flags, std::uint32_t id,
                      std::string_view payload) {
        const std::size_t n = payload.size();
        out +=
            {static_cast<char>(n >> 16),  static_cast<char>(n >> 8),  static_cast<char>(n),
             static_cast<char>(type),     static_cast<char>(flags),   static_cast<char>(id >> 24),
             static_cast<char>(id >> 16), static_cast<char>(id >> 8), static_cast<char>(id)};
        out += payload;
    }
    bool Send(const std::string& data) {
        std::size_t at = 0;
        while (at < data.size()) {
            const ssize_t n = ::send(fd_, data.data() + at, data.size() - at, MSG_NOSIGNAL);
            if (n <= 0)
                return false;
            at += static_cast<std::size_t>(n);
        }
        return true;
    }

    int fd_ = -1;
    std::string in_;
    std::string goawayText_;
};

} // namespace bench
