// The in-process road: the same login refusal, errors, session checks and callback channel as
// over the network, without a socket.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Refusal.h"
#include "platform/core/Text.h"
#include "platform/net/ErrorText.h"
#include "platform/net/LocalServer.h"
#include "platform/net/RpcClient.h"

namespace local_link_test {

std::shared_ptr<net::LocalServer> MakeServer(std::vector<std::string>* closed = nullptr) {
    auto s = std::make_shared<net::LocalServer>();
    s->SetAuthenticator([](const net::ConnectRequest& r) {
        return r.User == "u" && r.Password == "парола" && r.Peer == "local";
    });
    s->SetCallHandler([](const net::SessionInfo& info, const std::string& cls,
                         const std::string& op, const std::vector<net::WireValue>& args) {
        if (op == "Fail")
            throw std::runtime_error("Отказано: " + cls);
        if (op == "Quote")
            throw std::runtime_error("Невалидна стойност: " + *args.at(0).Get<std::string>());
        if (op == "Refuse")
            throw core::RefusalError("Липсва сметка на ред 3");
        std::vector<net::WireValue> out = args;
        out.push_back(net::WireValue(info.User + "/" + op));
        return out;
    });
    if (closed)
        s->SetSessionClosedHandler(
            [closed](const net::SessionInfo& info) { closed->push_back(info.User); });
    return s;
}

TEST(LocalLinkTest, WrongPasswordIsRefusedWithTheNetworkText) {
    net::RpcClient c;
    try {
        c.ConnectLocal(MakeServer(), "u", "грешна");
        FAIL() << "connected";
    } catch (const net::AuthenticationError& e) {
        EXPECT_NE(std::string(e.what()).find(net::kRejectedCredentials), std::string::npos);
    }
    EXPECT_FALSE(c.Connected());
}

TEST(LocalLinkTest, CallsReachTheHandlerAndErrorsComeBackAsRemoteErrors) {
    std::vector<std::string> closed;
    auto server = MakeServer(&closed);
    net::RpcClient c;
    c.ConnectLocal(server, "u", "парола");
    ASSERT_TRUE(c.Connected());
    EXPECT_TRUE(c.IsLocal());
    const auto reply = c.Call("K", "Echo", {net::WireValue(std::int32_t{7})});
    ASSERT_EQ(reply.size(), 2u);
    EXPECT_EQ(*reply[0].Get<std::int32_t>(), 7);
    EXPECT_EQ(*reply[1].Get<std::string>(), "u/Echo");
    try {
        c.Call("K", "Fail", {});
        FAIL() << "no error";
    } catch (const net::RefusedError&) {
        FAIL() << "a failure, not a refusal";
    } catch (const net::RemoteError& e) {
        EXPECT_STREQ(e.what(), "Отказано: K");
    }
    // A refusal of what the call carried comes as one, as over the network.
    try {
        c.Call("K", "Refuse", {});
        FAIL() << "no error";
    } catch (const net::RefusedError& e) {
        EXPECT_STREQ(e.what(), "Липсва сметка на ред 3");
    }
    c.Close();
    EXPECT_EQ(closed, std::vector<std::string>{"u"});
    EXPECT_THROW(c.Call("K", "Echo", {}), net::ConnectionError);
}

// The in-process road cuts an error that quotes a huge input as the network does.
TEST(LocalLinkTest, AnErrorQuotingAHugeInputArrivesShortened) {
    auto server = MakeServer();
    net::RpcClient c;
    c.ConnectLocal(server, "u", "парола");
    std::string huge;
    while (huge.size() < 2 * 1024 * 1024)
        huge += "щ";
    try {
        c.Call("K", "Quote", {net::WireValue(huge)});
        FAIL() << "no error";
    } catch (const net::RemoteError& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("Невалидна стойност: щщщ", 0), 0u);
        EXPECT_LE(core::Length(text), net::kMaxErrorChars + 80);
        EXPECT_TRUE(core::IsValidUtf8(text));
    }
}

// Texts within the bound pass unchanged; longer ones are cut between characters, never inside
// a two-byte letter, whatever the byte at the cut.
TEST(LocalLinkTest, ErrorTextsAreCutOnACharacterBoundary) {
    const std::string shortText = "Нямате право на „Главна книга“";
    EXPECT_EQ(net::BoundedErrorText(shortText), shortText);
    const std::string exact(static_cast<std::size_t>(net::kMaxErrorChars), 'a');
    EXPECT_EQ(net::BoundedErrorText(exact), exact);
    std::string cyrillic;
    for (int i = 0; i < net::kMaxErrorChars; ++i)
        cyrillic += "ж"; // 800 bytes, 400 characters: not cut
    EXPECT_EQ(net::BoundedErrorText(cyrillic), cyrillic);
    for (const std::string& head : {std::string("a"), std::string()}) {
        const std::string cut = net::BoundedErrorText(head + cyrillic + "ж");
        EXPECT_TRUE(core::IsValidUtf8(cut)) << head.size();
        EXPECT_EQ(core::Copy(cut, 1, net::kMaxErrorChars),
                  core::Copy(head + cyrillic, 1, net::kMaxErrorChars));
        EXPECT_NE(cut.find("съкратен"), std::string::npos);
    }
}

TEST(LocalLinkTest, PushesReachTheChannelAndAServerCloseEndsIt) {
    auto server = MakeServer();
    net::RpcClient c;
    c.ConnectLocal(server, "u", "парола");
    std::vector<std::string> got;
    int ended = 0;
    c.StartCallbacks([&](const std::string& t) { got.push_back(t); }, [&] { ++ended; });
    ASSERT_EQ(server->Sessions().size(), 1u);
    const std::string token = server->Sessions()[0].Token;
    EXPECT_TRUE(server->Push(token, "едно"));
    EXPECT_EQ(server->PushAll("две"), 1);
    EXPECT_EQ(got, (std::vector<std::string>{"едно", "две"}));
    server->CloseSession(token);
    EXPECT_EQ(ended, 1);
    EXPECT_THROW(c.Call("K", "Echo", {}), net::SessionError);
    EXPECT_FALSE(server->Push(token, "три"));
}

TEST(LocalLinkTest, ADetachedServerIsNeverCalledAgain) {
    int calls = 0;
    auto server = std::make_shared<net::LocalServer>();
    server->SetAuthenticator([](const net::ConnectRequest&) { return true; });
    server->SetCallHandler([&calls](const net::SessionInfo&, const std::string&, const std::string&,
                                    const std::vector<net::WireValue>&) {
        ++calls;
        return std::vector<net::WireValue>{};
    });
    net::RpcClient c;
    c.ConnectLocal(server, "u", "p");
    c.Call("K", "Op", {});
    server->Detach();
    EXPECT_THROW(c.Call("K", "Op", {}), net::SessionError);
    c.Close();
    EXPECT_EQ(calls, 1);
    EXPECT_THROW(c.ConnectLocal(server, "u", "p"), net::AuthenticationError);
}

} // namespace local_link_test
