// The listener's gate and the server's memory budget on the transport: a client's header block
// is summed over its frames and refused at the first frame header that passes the limit (bytes
// split anywhere), an oversized header over the network is refused at once without touching
// another client's connection, a request is taken from the budget before it is read and
// refused when it does not fit, and a reply's memory is held until it has been sent.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "platform/core/MemoryBudget.h"
#include "platform/net/FrameGate.h"
#include "platform/net/RpcClient.h"
#include "platform/net/RpcServer.h"

namespace net {
namespace frame_gate_test {

using Clock = std::chrono::steady_clock;
constexpr char kPreface[] = "PRI * HTTP/2.0\r\n\r\nSM\r\n\r\n";

std::string Frame(std::uint8_t type, std::uint8_t flags, std::uint32_t stream, std::size_t length,
                  bool withPayload = true) {
    std::string f = {static_cast<char>(length >> 16), static_cast<char>(length >> 8),
                     static_cast<char>(length),       static_cast<char>(type),
                     static_cast<char>(flags),        static_cast<char>(stream >> 24),
                     static_cast<char>(stream >> 16), static_cast<char>(stream >> 8),
                     static_cast<char>(stream)};
    if (withPayload)
        f += std::string(length, 'h');
    return f;
}

// Feeds the bytes in pieces of `piece`; false once the inspector refused them.
bool FeedInPieces(FrameInspector& in, const std::string& bytes, std::size_t piece) {
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const std::size_t n = std::min(piece, bytes.size() - at);
        if (!in.Feed(reinterpret_cast<const std::uint8_t*>(bytes.data()) + at, n))
            return false;
    }
    return true;
}

TEST(FrameInspectorTest, AHeaderBlockIsSummedOverItsFramesAndRefusedBeyondTheLimit) {
    const std::string preface(kPreface, sizeof kPreface - 1);
    // SETTINGS, a header block of 3000 + 3000 bytes, DATA of 100 KB: within 8192.
    const std::string fits = preface + Frame(0x4, 0, 0, 0) + Frame(0x1, 0, 1, 3000) +
                             Frame(0x9, 0x4, 1, 3000) + Frame(0x0, 0, 1, 16384) +
                             Frame(0x0, 0x1, 1, 100);
    for (std::size_t piece : {1u, 7u, 9u, 4096u, 100000u}) {
        FrameInspector in(8192, true);
        EXPECT_TRUE(FeedInPieces(in, fits, piece)) << piece;
        EXPECT_TRUE(in.AtFrameEnd());
    }
    // The next block passes it on its third frame: refused when that frame's header comes,
    // none of its payload read.
    const std::string block = Frame(0x1, 0, 3, 4000) + Frame(0x9, 0, 3, 4000);
    const std::string third = Frame(0x9, 0x4, 3, 4000, false);
    for (std::size_t piece : {1u, 5u, 16384u}) {
        FrameInspector in(8192, true);
        EXPECT_TRUE(FeedInPieces(in, fits + block, piece));
        EXPECT_FALSE(FeedInPieces(in, third, piece)) << piece;
        EXPECT_EQ(in.Stream(), 3u);
        EXPECT_EQ(in.HeaderBytes(), 12000u);
        EXPECT_EQ(in.Why(), "заглавките на заявката са повече от 8192 байта");
    }
    // An 8 MB header in one HEADERS frame header: refused before its payload.
    FrameInspector one(8192, true);
    const std::string huge = preface + Frame(0x1, 0x4, 1, 8u << 20, false);
    EXPECT_FALSE(one.Feed(reinterpret_cast<const std::uint8_t*>(huge.data()), huge.size()));
    EXPECT_EQ(one.Passed(), preface.size());
    // Not HTTP/2 at all.
    FrameInspector http1(8192, true);
    const std::string get = "GET / HTTP/1.1\r\n\r\n";
    EXPECT_FALSE(http1.Feed(reinterpret_cast<const std::uint8_t*>(get.data()), get.size()));
    // The server's direction: no preface, no limit, only the frame ends.
    FrameInspector down(0, false);
    const std::string frames = Frame(0x4, 0, 0, 6) + Frame(0x1, 0x4, 1, 20000);
    EXPECT_TRUE(down.Feed(reinterpret_cast<const std::uint8_t*>(frames.data()), 20));
    EXPECT_FALSE(down.AtFrameEnd());
    EXPECT_TRUE(
        down.Feed(reinterpret_cast<const std::uint8_t*>(frames.data()) + 20, frames.size() - 20));
    EXPECT_TRUE(down.AtFrameEnd());
}

// A server that takes anyone and echoes its arguments, or makes a reply of the size asked.
class OpenServer {
public:
    explicit OpenServer(ServerLimits limits = {}) {
        server.SetLimits(limits);
        server.SetAuthenticator([](const ConnectRequest&) { return true; });
        server.SetCallHandler([this](const SessionInfo&, const std::string&, const std::string& op,
                                     const std::vector<WireValue>& args) {
            if (op == "Reply")
                return std::vector<WireValue>{WireValue(
                    WireBytes(static_cast<std::size_t>(*args.at(0).Get<std::int64_t>())))};
            if (op == "Hold") {
                held.store(true);
                while (!release.load())
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            return args;
        });
        server.Listen("127.0.0.1", 0);
    }
    RpcServer server;
    std::atomic<bool> held{false}, release{false};
};

int ConnectTo(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<std::uint16_t>(port));
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

TEST(FrameGateTest, AnOversizedHeaderIsRefusedAtOnceAndOtherConnectionsGoOn) {
    OpenServer srv;
    RpcClient other;
    other.Connect("127.0.0.1", srv.server.BoundPort(), "u", "p", 5000);
    ASSERT_EQ(other.Call("C", "Echo", {WireValue("преди")}).at(0), WireValue("преди"));

    const int fd = ConnectTo(srv.server.BoundPort());
    ASSERT_GE(fd, 0);
    // The preface, and a HEADERS frame that says 8 MB: nothing of it needs to be sent.
    const std::string start = std::string(kPreface, sizeof kPreface - 1) + Frame(0x4, 0, 0, 0) +
                              Frame(0x1, 0x4, 1, 8u << 20, false) + std::string(65536, 'x');
    const auto t0 = Clock::now();
    ASSERT_EQ(::send(fd, start.data(), start.size(), MSG_NOSIGNAL),
              static_cast<ssize_t>(start.size()));
    // The client hears RST_STREAM and GOAWAY, then the end of the connection.
    std::string heard;
    char buf[4096];
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 5000) <= 0)
            break;
        const ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0)
            break;
        heard.append(buf, static_cast<std::size_t>(n));
    }
    EXPECT_LT(Clock::now() - t0, std::chrono::seconds(2));
    ::close(fd);
    EXPECT_NE(heard.find(std::string("\x00\x00\x04\x03", 4)), std::string::npos); // RST_STREAM
    EXPECT_NE(heard.find("заглавките на заявката са повече от 8192 байта"), std::string::npos);
    EXPECT_EQ(srv.server.RefusedForHeaders(), 1);

    EXPECT_EQ(other.Call("C", "Echo", {WireValue("след")}).at(0), WireValue("след"));
}

TEST(FrameGateTest, ARequestIsTakenFromTheBudgetBeforeItIsReadAndRefusedWhenItDoesNotFit) {
    core::MemoryBudget budget(16 << 20, std::chrono::milliseconds(100));
    ServerLimits limits;
    limits.Budget = &budget;
    OpenServer srv(limits);
    RpcClient c;
    c.Connect("127.0.0.1", srv.server.BoundPort(), "u", "p", 5000);
    // 6 MB: twice that is taken (its bytes and their message), and given back after.
    const auto back = c.Call("C", "Echo", {WireValue(WireBytes(6 << 20, 1))});
    EXPECT_EQ(back.at(0).Get<WireBytes>()->size(), 6u << 20);
    EXPECT_GE(budget.Peak(), 12u << 20);
    // 9 MB does not fit twice in 16 MB.
    try {
        c.Call("C", "Echo", {WireValue(WireBytes(9 << 20, 1))});
        ADD_FAILURE() << "read beyond the budget";
    } catch (const RemoteError& e) {
        EXPECT_NE(std::string(e.what()).find("памет, повече от цялата памет на сървъра"),
                  std::string::npos)
            << e.what();
    }
    // While a call holds 2 x 5 MB, another of 5 MB waits and is refused.
    std::thread holder([&] { c.Call("C", "Hold", {WireValue(WireBytes(5 << 20, 1))}); });
    while (!srv.held.load())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    RpcClient second;
    second.Connect("127.0.0.1", srv.server.BoundPort(), "u", "p", 5000);
    try {
        second.Call("C", "Echo", {WireValue(WireBytes(5 << 20, 1))});
        ADD_FAILURE() << "read beyond the budget";
    } catch (const RemoteError& e) {
        EXPECT_NE(std::string(e.what()).find("Сървърът е зает"), std::string::npos) << e.what();
    }
    srv.release = true;
    holder.join();
    EXPECT_LE(budget.Peak(), 16u << 20);
    for (int i = 0; i < 100 && budget.Used() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(budget.Used(), 0u);
}

TEST(FrameGateTest, AReplysMemoryIsHeldUntilItHasBeenSent) {
    core::MemoryBudget budget(64 << 20, std::chrono::milliseconds(100));
    ServerLimits limits;
    limits.Budget = &budget;
    OpenServer srv(limits);
    RpcClient c;
    c.Connect("127.0.0.1", srv.server.BoundPort(), "u", "p", 5000);
    budget.ResetPeak();
    const auto back = c.Call("C", "Reply", {WireValue(std::int64_t{20 << 20})});
    EXPECT_EQ(back.at(0).Get<WireBytes>()->size(), 20u << 20);
    // The values and their message, then the message and its bytes.
    EXPECT_GE(budget.Peak(), 40u << 20);
    for (int i = 0; i < 100 && budget.Used() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(budget.Used(), 0u);
    // A reply that does not fit is refused, and the connection goes on.
    try {
        c.Call("C", "Reply", {WireValue(std::int64_t{40 << 20})});
        ADD_FAILURE() << "a reply beyond the budget";
    } catch (const RemoteError& e) {
        EXPECT_NE(std::string(e.what()).find("памет"), std::string::npos) << e.what();
    }
    EXPECT_EQ(c.Call("C", "Echo", {WireValue(std::int32_t{5})}).at(0), WireValue(std::int32_t{5}));
}

} // namespace frame_gate_test
} // namespace net
