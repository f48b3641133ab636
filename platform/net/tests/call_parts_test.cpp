// A reply sent in parts on both roads: the parts arrive whole and in order before the values, a
// plain call takes none, a caller's refusal ends the call with its own error. Over the network
// the handler never waits for its caller to take a part: it makes them all and then waits for
// them (AwaitCallParts), their memory charged to the call meanwhile; a caller that stops reading
// ends that wait after the part's time.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <grpcpp/grpcpp.h>

#include "pelva.grpc.pb.h"
#include "platform/core/MemoryBudget.h"
#include "platform/net/CallControl.h"
#include "platform/net/LocalServer.h"
#include "platform/net/RpcClient.h"
#include "platform/net/RpcServer.h"
#include "platform/net/WireProto.h"

namespace net {
namespace call_parts_test {

const std::string kUser = "u";
const std::string kPassword = "парола";

// "Parts"(count, size[, await]): count parts of size bytes, part i filled with the byte i, then
// the count sent and whether the caller took parts. What the last send threw is kept. With
// await, the handler then marks what it holds as given back and waits for its parts.
struct PartsHandler {
    std::atomic<int> sent{0};
    std::string lastError;
    std::atomic<bool> done{false};
    std::atomic<bool> givenBack{false};
    std::string awaitError;
    std::atomic<bool> awaited{false};

    std::vector<WireValue> operator()(const std::vector<WireValue>& args) {
        const int count = *args[0].Get<std::int32_t>();
        const int size = *args[1].Get<std::int32_t>();
        const bool await = args.size() > 2 && *args[2].Get<bool>();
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
        if (await) {
            givenBack = true;
            try {
                AwaitCallParts();
            } catch (const std::exception& e) {
                awaitError = e.what();
            }
            awaited = true;
        }
        return {WireValue(std::int32_t{sent}), WireValue(takes)};
    }
};

class Road {
public:
    explicit Road(bool local, int partSeconds = 60, core::MemoryBudget* budget = nullptr) {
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
        limits.Budget = budget;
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

std::vector<WireValue> Args(int count, int size, bool await = false) {
    return {WireValue(std::int32_t{count}), WireValue(std::int32_t{size}), WireValue(await)};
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

// A call in parts over the network whose caller reads nothing: the request is sent, and the
// reply is left in the transport while the stream lives.
class UnreadCall {
public:
    UnreadCall(Road& road, const std::vector<WireValue>& args) {
        auto channel = grpc::CreateChannel("127.0.0.1:" + std::to_string(road.server.BoundPort()),
                                           grpc::InsecureChannelCredentials());
        stub_ = pelva::net::Pelva::NewStub(channel);
        ctx_.AddMetadata(kSessionKey, road.client.SessionToken());
        stream_ = stub_->CallInParts(&ctx_);
        pelva::net::CallRequest req;
        req.set_class_name("K");
        req.set_operation("Parts");
        ToProto(args, *req.mutable_args());
        pelva::net::CallPart part;
        req.SerializeToString(part.mutable_data());
        part.set_total(part.data().size());
        stream_->Write(part);
        stream_->WritesDone();
    }
    ~UnreadCall() { ctx_.TryCancel(); }
    // Reads every part and the reply; the count of parts read.
    int ReadAll() {
        int n = 0;
        pelva::net::ReplyPart got;
        while (stream_->Read(&got))
            n += got.has_reply() ? 0 : 1;
        return n;
    }

private:
    std::unique_ptr<pelva::net::Pelva::Stub> stub_;
    grpc::ClientContext ctx_;
    std::unique_ptr<grpc::ClientReaderWriter<pelva::net::CallPart, pelva::net::ReplyPart>> stream_;
};

bool WaitFor(const std::atomic<bool>& flag, std::chrono::seconds most) {
    const auto until = std::chrono::steady_clock::now() + most;
    while (!flag && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return flag;
}

// 40 parts of 1 MB, far more than the transport's windows hold: the handler makes them all while
// nothing is read, then waits for them; the caller's silence ends that wait after the part's
// time, and the call's memory goes back to the budget.
TEST(CallPartsTest, AHandlerMakesItsPartsWithoutWaitingAndACallerThatStopsReadingEndsTheWait) {
    core::MemoryBudget budget(512ull << 20);
    Road road(false, 1, &budget);
    {
        UnreadCall call(road, Args(40, 1 << 20, true));
        ASSERT_TRUE(WaitFor(road.handler.givenBack, std::chrono::seconds(20)));
        EXPECT_EQ(road.handler.sent, 40);
        EXPECT_EQ(road.handler.lastError, "");
        // The parts not taken are the call's memory while it waits: each and gRPC's copy (the
        // transport takes some megabytes of them ahead of the caller).
        EXPECT_GE(budget.Used(), 16ull << 20);
        const auto waiting = std::chrono::steady_clock::now();
        ASSERT_TRUE(WaitFor(road.handler.awaited, std::chrono::seconds(20)));
        EXPECT_EQ(road.handler.awaitError, "Работното място не прие отговора");
        EXPECT_GE(std::chrono::steady_clock::now() - waiting, std::chrono::milliseconds(500));
    }
    for (int i = 0; i < 500 && budget.Used() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(budget.Used(), 0u);
}

// A caller that takes the parts late gets every one of them in order: the handler waited for
// them after it had given back what it held, and its wait ends once they are delivered.
TEST(CallPartsTest, PartsMadeAheadOfALateReaderArriveWholeAfterTheHandlerGaveBack) {
    Road road(false);
    UnreadCall call(road, Args(30, 1 << 20, true));
    ASSERT_TRUE(WaitFor(road.handler.givenBack, std::chrono::seconds(20)));
    EXPECT_EQ(road.handler.sent, 30);
    EXPECT_FALSE(road.handler.awaited);
    EXPECT_EQ(call.ReadAll(), 30);
    ASSERT_TRUE(WaitFor(road.handler.awaited, std::chrono::seconds(20)));
    EXPECT_EQ(road.handler.awaitError, "");
}

// The parts a call holds are bounded by the budget: beyond it the handler's send is refused with
// the budget's message instead of waiting for the caller.
TEST(CallPartsTest, PartsNotTakenStopAtTheMemoryBudget) {
    core::MemoryBudget budget(16ull << 20, std::chrono::milliseconds(100));
    Road road(false, 5, &budget);
    UnreadCall call(road, Args(40, 1 << 20, true));
    ASSERT_TRUE(WaitFor(road.handler.givenBack, std::chrono::seconds(20)));
    EXPECT_LT(road.handler.sent, 40);
    EXPECT_NE(road.handler.lastError.find("паметта му за заявки е заета"), std::string::npos)
        << road.handler.lastError;
    EXPECT_LE(budget.Peak(), 16ull << 20);
}

} // namespace call_parts_test
} // namespace net
