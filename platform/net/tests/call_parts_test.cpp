// A reply sent in parts on both roads: the parts arrive whole and in order before the values, a
// plain call takes none, a caller's refusal ends the call with its own error, and over the
// network a caller that stops reading does not hold the server's thread past the part's time.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <grpcpp/grpcpp.h>

#include "pelva.grpc.pb.h"
#include "platform/net/CallControl.h"
#include "platform/net/LocalServer.h"
#include "platform/net/RpcClient.h"
#include "platform/net/RpcServer.h"
#include "platform/net/WireProto.h"

namespace net {
namespace call_parts_test {

const std::string kUser = "u";
const std::string kPassword = "парола";

// "Parts"(count, size): count parts of size bytes, part i filled with the byte i, then the
// count sent and whether the caller took parts. What the last send threw is kept.
struct PartsHandler {
    std::atomic<int> sent{0};
    std::string lastError;
    std::atomic<bool> done{false};

    std::vector<WireValue> operator()(const std::vector<WireValue>& args) {
        const int count = *args[0].Get<std::int32_t>();
        const int size = *args[1].Get<std::int32_t>();
        const bool takes = CallTakesParts();
        try {
            for (int i = 0; takes && i < count; ++i) {
                WireBytes part(static_cast<std::size_t>(size), static_cast<std::uint8_t>(i));
                SendCallPart(part);
                ++sent;
            }
        } catch (const std::exception& e) {
            lastError = e.what();
        }
        done = true;
        return {WireValue(std::int32_t{sent}), WireValue(takes)};
    }
};

class Road {
public:
    explicit Road(bool local, int partSeconds = 60) {
        const auto auth = [](const ConnectRequest& r) {
            return r.User == kUser && r.Password == kPassword;
        };
        const auto call = [this](const SessionInfo&, const std::string&, const std::string&,
                                 const std::vector<WireValue>& args) { return handler(args); };
        if (local) {
            local_ = std::make_shared<LocalServer>();
            local_->SetAuthenticator(auth);
            local_->SetCallHandler(call);
            client.ConnectLocal(local_, kUser, kPassword);
            return;
        }
        ServerLimits limits;
        limits.PartSendSeconds = partSeconds;
        server.SetLimits(limits);
        server.SetAuthenticator(auth);
        server.SetCallHandler(call);
        server.Listen("127.0.0.1", 0);
        client.Connect("127.0.0.1", server.BoundPort(), kUser, kPassword, 5000);
    }

    PartsHandler handler;
    RpcServer server;
    RpcClient client;

private:
    std::shared_ptr<LocalServer> local_;
};

std::vector<WireValue> Args(int count, int size) {
    return {WireValue(std::int32_t{count}), WireValue(std::int32_t{size})};
}

TEST(CallPartsTest, PartsArriveWholeAndInOrderBeforeTheValuesOnBothRoads) {
    for (const bool local : {true, false}) {
        SCOPED_TRACE(local ? "local" : "network");
        Road road(local);
        for (const int size : {0, 1, 3 << 20}) {
            std::vector<WireBytes> got;
            const auto reply = road.client.CallInParts(
                "K", "Parts", Args(5, size),
                [&](const std::uint8_t* data, std::size_t n) { got.emplace_back(data, data + n); });
            ASSERT_EQ(reply.size(), 2u);
            EXPECT_EQ(*reply[0].Get<std::int32_t>(), 5);
            EXPECT_TRUE(*reply[1].Get<bool>());
            ASSERT_EQ(got.size(), 5u) << size;
            for (std::size_t i = 0; i < got.size(); ++i)
                EXPECT_EQ(got[i],
                          WireBytes(static_cast<std::size_t>(size), static_cast<std::uint8_t>(i)))
                    << "part " << i << " of " << size << " bytes";
            road.handler.sent = 0;
        }
        // A plain call takes no parts.
        const auto plain = road.client.Call("K", "Parts", Args(5, 10));
        EXPECT_EQ(*plain[0].Get<std::int32_t>(), 0);
        EXPECT_FALSE(*plain[1].Get<bool>());
    }
}

TEST(CallPartsTest, ACallersRefusalEndsTheCallWithItsOwnError) {
    for (const bool local : {true, false}) {
        SCOPED_TRACE(local ? "local" : "network");
        Road road(local);
        int seen = 0;
        try {
            road.client.CallInParts("K", "Parts", Args(200, 256 << 10),
                                    [&](const std::uint8_t*, std::size_t) {
                                        if (++seen == 2)
                                            throw core::Error("Таблицата е по-голяма от 1 MB");
                                    });
            FAIL() << "no error";
        } catch (const core::Error& e) {
            EXPECT_STREQ(e.what(), "Таблицата е по-голяма от 1 MB");
        }
        EXPECT_EQ(seen, 2);
        // The handler stops sending, and the connection goes on.
        for (int i = 0; i < 500 && !road.handler.done; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        EXPECT_TRUE(road.handler.done);
        EXPECT_LT(road.handler.sent, 200);
        EXPECT_FALSE(road.handler.lastError.empty());
        road.handler.sent = 0;
        const auto reply = road.client.CallInParts("K", "Parts", Args(1, 1),
                                                   [](const std::uint8_t*, std::size_t) {});
        EXPECT_EQ(*reply[0].Get<std::int32_t>(), 1);
    }
}

TEST(CallPartsTest, ACallerThatStopsReadingEndsTheSendAfterThePartsTime) {
    Road road(false, 1);
    auto channel = grpc::CreateChannel("127.0.0.1:" + std::to_string(road.server.BoundPort()),
                                       grpc::InsecureChannelCredentials());
    auto stub = pelva::net::Pelva::NewStub(channel);
    grpc::ClientContext ctx;
    ctx.AddMetadata(kSessionKey, road.client.SessionToken());
    auto stream = stub->CallInParts(&ctx);
    pelva::net::CallRequest req;
    req.set_class_name("K");
    req.set_operation("Parts");
    ToProto(Args(2000, 1 << 20), *req.mutable_args());
    pelva::net::CallPart part;
    req.SerializeToString(part.mutable_data());
    part.set_total(part.data().size());
    ASSERT_TRUE(stream->Write(part));
    stream->WritesDone();
    // Nothing is read: the server's writes block once the transport's windows are full.
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 3000 && !road.handler.done; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(road.handler.done) << road.handler.sent << " parts sent";
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_LT(road.handler.sent, 2000);
    EXPECT_EQ(road.handler.lastError, "Работното място не прие отговора");
    ctx.TryCancel();
}

} // namespace call_parts_test
} // namespace net
