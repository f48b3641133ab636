// The transport on loopback: values of every kind round-trip, login refusals and connection
// errors carry the texts the login looks for, calls need a session, server errors leave the
// connection usable, callback texts arrive in order, and listening rules.
#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>

#include <unistd.h>

#include <grpcpp/grpcpp.h>

#include "pelva.grpc.pb.h"
#include "platform/core/Refusal.h"
#include "platform/core/Text.h"
#include "platform/net/ErrorText.h"
#include "platform/net/RpcClient.h"
#include "platform/net/RpcServer.h"
#include "platform/net/WireProto.h"

namespace net {
namespace rpc_test {

// A server that accepts user "4711" NUL "42" with password "тайна" and echoes its arguments,
// or throws for the operations "Fail" (a failure) and "Refuse" (a refusal of what it was given).
class EchoServer {
public:
    EchoServer() {
        server.SetAuthenticator([](const ConnectRequest& r) {
            return r.User == std::string("4711\0"
                                         "42",
                                         7) &&
                   r.Password == "тайна";
        });
        server.SetCallHandler([this](const SessionInfo& s, const std::string& cls,
                                     const std::string& op, const std::vector<WireValue>& args) {
            lastSession = s;
            if (op == "Fail")
                throw std::runtime_error("Грешка в операцията " + cls + "." + op);
            if (op == "Quote") // an error that quotes the caller's whole text
                throw std::runtime_error("Невалидна стойност: " + *args.at(0).Get<std::string>());
            if (op == "Refuse")
                throw core::RefusalError("Липсва сметка на ред 3");
            return args;
        });
        server.Listen("127.0.0.1", 0);
    }
    RpcServer server;
    SessionInfo lastSession;
};

void ConnectGood(RpcClient& c, int port) {
    c.Connect("127.0.0.1", port,
              std::string("4711\0"
                          "42",
                          7),
              "тайна", 5000);
}

TEST(RpcTest, EveryKindOfValueRoundTrips) {
    EchoServer srv;
    RpcClient c;
    ConnectGood(c, srv.server.BoundPort());
    WireBytes bytes{0, 1, 2, 255, 0};
    std::vector<WireValue> args = {
        WireValue(),
        WireValue(std::string("Обработка на документи") + '\0' + "с нула"),
        WireValue(std::int32_t{-2147483647 - 1}),
        WireValue(std::int64_t{5000000000LL}),
        WireValue(true),
        WireValue(0.1 + 0.2),
        WireValue(std::uint16_t{65535}),
        WireValue(core::Currency::FromRaw(-123456789012345LL)),
        WireValue(core::DateTime(43524.5873611111)),
        WireValue(bytes),
        WireValue(WireBytes{}),
    };
    std::vector<WireValue> back = c.Call("TServerMethods1", "Echo", args);
    ASSERT_EQ(back.size(), args.size());
    for (std::size_t i = 0; i < args.size(); ++i)
        EXPECT_TRUE(back[i] == args[i]) << "value " << i << " kind " << KindName(back[i].GetKind());
    EXPECT_EQ(srv.lastSession.User, std::string("4711\0"
                                                "42",
                                                7));
    EXPECT_EQ(srv.lastSession.Token, c.SessionToken());
    EXPECT_NE(srv.lastSession.Peer.find("127.0.0.1"), std::string::npos);
}

TEST(RpcTest, WrongPasswordIsRejectedWithTheAuthenticationText) {
    EchoServer srv;
    RpcClient c;
    try {
        c.Connect("127.0.0.1", srv.server.BoundPort(),
                  std::string("4711\0"
                              "42",
                              7),
                  "грешна", 5000);
        FAIL() << "connected with a wrong password";
    } catch (const AuthenticationError& e) {
        std::string msg = e.what();
        // The login looks for the text after the first character.
        EXPECT_GT(msg.find("Authentication manager rejected user credentials"), 0u);
        EXPECT_NE(msg.find("Authentication manager rejected user credentials"), std::string::npos);
    }
    EXPECT_FALSE(c.Connected());
    EXPECT_TRUE(srv.server.Sessions().empty());
}

TEST(RpcTest, ServerWithoutAuthenticatorRefusesEveryone) {
    RpcServer server;
    server.Listen("127.0.0.1", 0);
    RpcClient c;
    EXPECT_THROW(c.Connect("127.0.0.1", server.BoundPort(), "1", "", 5000), AuthenticationError);
}

TEST(RpcTest, NoListenerGivesConnectionRefused) {
    int port;
    {
        RpcServer server;
        server.Listen("127.0.0.1", 0);
        port = server.BoundPort();
    }
    RpcClient c;
    try {
        ConnectGood(c, port);
        FAIL() << "connected to a closed port";
    } catch (const AuthenticationError&) {
        FAIL() << "a refused connection is not a refused password";
    } catch (const ConnectionError& e) {
        std::string msg = e.what();
        std::size_t at = msg.find("Connection refused");
        ASSERT_NE(at, std::string::npos) << msg;
        EXPECT_GT(at, 0u);
    }
    EXPECT_THROW(c.Call("TServerMethods1", "Echo", {}), ConnectionError);
}

TEST(RpcTest, CallsWithoutAValidSessionAreRefused) {
    EchoServer srv;
    auto channel = grpc::CreateChannel("127.0.0.1:" + std::to_string(srv.server.BoundPort()),
                                       grpc::InsecureChannelCredentials());
    auto stub = pelva::net::Pelva::NewStub(channel);
    for (const char* token : {"", "0123456789abcdef"}) {
        grpc::ClientContext ctx;
        if (*token)
            ctx.AddMetadata("x-pelva-session", token);
        pelva::net::CallReply reply;
        auto stream = stub->Call(&ctx, &reply);
        pelva::net::CallRequest req;
        req.set_class_name("TServerMethods1");
        req.set_operation("GetServerVersion");
        pelva::net::CallPart part;
        part.set_total(req.ByteSizeLong());
        part.set_data(req.SerializeAsString());
        stream->WriteLast(part, grpc::WriteOptions());
        EXPECT_EQ(stream->Finish().error_code(), grpc::StatusCode::UNAUTHENTICATED)
            << "token '" << token << "'";
    }
    {
        grpc::ClientContext ctx;
        auto reader = stub->Callbacks(&ctx);
        reader->WritesDone();
        pelva::net::CallbackMessage msg;
        EXPECT_FALSE(reader->Read(&msg));
        EXPECT_EQ(reader->Finish().error_code(), grpc::StatusCode::UNAUTHENTICATED);
    }

    // A session closed by the server refuses the calls that follow.
    RpcClient c;
    ConnectGood(c, srv.server.BoundPort());
    EXPECT_NO_THROW(c.Call("TServerMethods1", "Echo", {}));
    srv.server.CloseSession(c.SessionToken());
    EXPECT_THROW(c.Call("TServerMethods1", "Echo", {}), SessionError);
}

TEST(RpcTest, ServerErrorKeepsTheConnectionUsable) {
    EchoServer srv;
    RpcClient c;
    ConnectGood(c, srv.server.BoundPort());
    try {
        c.Call("TServerMethods1", "Fail", {});
        FAIL();
    } catch (const SessionError&) {
        FAIL() << "not a session error";
    } catch (const RefusedError&) {
        FAIL() << "a failure, not a refusal";
    } catch (const RemoteError& e) {
        EXPECT_STREQ(e.what(), "Грешка в операцията TServerMethods1.Fail");
    }
    // A refusal comes as one, with its text.
    try {
        c.Call("TServerMethods1", "Refuse", {});
        FAIL();
    } catch (const RefusedError& e) {
        EXPECT_STREQ(e.what(), "Липсва сметка на ред 3");
    }
    auto back = c.Call("TServerMethods1", "Echo", {WireValue(std::int32_t{7})});
    ASSERT_EQ(back.size(), 1u);
    EXPECT_TRUE(back[0] == WireValue(std::int32_t{7}));
}

// An error that quotes a 2 MB input reaches the caller as a message of a few hundred characters
// (Cyrillic cut between letters), not as a broken transport, and the session stays usable.
TEST(RpcTest, AnErrorQuotingAHugeInputArrivesShortened) {
    EchoServer srv;
    RpcClient c;
    ConnectGood(c, srv.server.BoundPort());
    std::string huge;
    while (huge.size() < 2 * 1024 * 1024)
        huge += "ъ";
    try {
        c.Call("TServerMethods1", "Quote", {WireValue(huge)});
        FAIL() << "the call did not fail";
    } catch (const SessionError&) {
        FAIL() << "not a session error";
    } catch (const ConnectionError& e) {
        FAIL() << "the transport lost the message: " << e.what();
    } catch (const RemoteError& e) {
        const std::string text = e.what();
        EXPECT_EQ(text.rfind("Невалидна стойност: ъъъ", 0), 0u) << text.substr(0, 100);
        EXPECT_LE(core::Length(text), kMaxErrorChars + 80);
        EXPECT_TRUE(core::IsValidUtf8(text));
        EXPECT_NE(text.find("съкратен"), std::string::npos);
    }
    auto back = c.Call("TServerMethods1", "Echo", {WireValue(std::int32_t{7})});
    ASSERT_EQ(back.size(), 1u);
}

// Values larger than one part of the wire travel in several and come back whole; a request or
// reply above the server's message limit is refused by its declared size, and the session
// stays usable.
TEST(RpcTest, LargeValuesTravelInPartsUpToTheMessageLimit) {
    EchoServer srv;
    srv.server.Stop();
    srv.server.SetLimits(ServerLimits{4096, 8 << 20});
    srv.server.SetCallHandler([](const SessionInfo&, const std::string&, const std::string& op,
                                 const std::vector<WireValue>& args) {
        if (op == "Grow") // a reply larger than what was asked
            return std::vector<WireValue>{WireValue(WireBytes(9 << 20, 7))};
        return args;
    });
    srv.server.Listen("127.0.0.1", 0);
    RpcClient c;
    ConnectGood(c, srv.server.BoundPort());

    WireBytes big(5 * (1 << 20) + 123);
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<std::uint8_t>(i * 31 + i / 7);
    const auto back = c.Call("TServerMethods1", "Echo", {WireValue(big), WireValue("след")});
    ASSERT_EQ(back.size(), 2u);
    EXPECT_TRUE(back[0] == WireValue(big));
    EXPECT_TRUE(back[1] == WireValue("след"));

    struct Case {
        const char* op;
        std::size_t bytes;
        const char* text;
    };
    for (const Case& k : {Case{"Echo", 9u << 20, "Заявката е 10 MB и надвишава разрешените 8 MB"},
                          Case{"Grow", 1, "Отговорът е 10 MB и надвишава разрешените 8 MB"}}) {
        try {
            c.Call("TServerMethods1", k.op, {WireValue(WireBytes(k.bytes))});
            ADD_FAILURE() << k.op << " passed the limit";
        } catch (const RemoteError& e) {
            EXPECT_STREQ(e.what(), k.text);
        }
        EXPECT_TRUE(c.Call("TServerMethods1", "Echo", {WireValue(std::int32_t{3})})[0] ==
                    WireValue(std::int32_t{3}));
    }
}

// Credentials travel in the metadata: beyond the connect limit they are refused before the
// authenticator sees them, in Bulgarian whichever bound they pass.
TEST(RpcTest, OversizedCredentialsAreRefusedBeforeAuthentication) {
    RpcServer server;
    int asked = 0;
    server.SetAuthenticator([&asked](const ConnectRequest&) { return ++asked > 0; });
    server.Listen("127.0.0.1", 0);
    struct Case {
        std::size_t bytes;
        const char* text;
    };
    for (const Case& k : {Case{5000, "Заявката за връзка е по-голяма от 4096 байта"},
                          Case{1 << 20, "Заявката за връзка е твърде голяма"}}) {
        RpcClient c;
        try {
            c.Connect("127.0.0.1", server.BoundPort(), "u", std::string(k.bytes, 'p'), 5000);
            ADD_FAILURE() << k.bytes << " bytes connected";
        } catch (const AuthenticationError&) {
            ADD_FAILURE() << "not a refused password";
        } catch (const ConnectionError& e) {
            EXPECT_NE(std::string(e.what()).find(k.text), std::string::npos) << e.what();
        }
    }
    EXPECT_EQ(asked, 0);
    EXPECT_TRUE(server.Sessions().empty());
}

// Before the credentials or the session are checked no message is read: a message above the
// transport's part size, which the transport would take whole once reading began, does not
// change the answer.
TEST(RpcTest, NothingIsReadBeforeTheCredentialsOrSessionAreChecked) {
    EchoServer srv;
    auto channel = grpc::CreateChannel("127.0.0.1:" + std::to_string(srv.server.BoundPort()),
                                       grpc::InsecureChannelCredentials());
    auto stub = pelva::net::Pelva::NewStub(channel);
    const std::string oversized(3 << 20, 'x');
    {
        grpc::ClientContext ctx;
        ctx.AddMetadata(kUserKey, std::string("4711\0"
                                              "42",
                                              7));
        ctx.AddMetadata(kPasswordKey, "тайна");
        pelva::net::ConnectReply reply;
        auto writer = stub->Connect(&ctx, &reply);
        pelva::net::ConnectRequest ignored; // as a client of the old wire sent its password
        ignored.GetReflection()->MutableUnknownFields(&ignored)->AddLengthDelimited(2, oversized);
        writer->Write(ignored);
        writer->WritesDone();
        EXPECT_TRUE(writer->Finish().ok());
        EXPECT_FALSE(reply.session_token().empty());
    }
    {
        grpc::ClientContext ctx;
        ctx.AddMetadata(kSessionKey, "0123456789abcdef");
        pelva::net::CallReply reply;
        auto stream = stub->Call(&ctx, &reply);
        pelva::net::CallPart part;
        part.set_total(oversized.size());
        part.set_data(oversized);
        stream->Write(part, grpc::WriteOptions().set_last_message());
        EXPECT_EQ(stream->Finish().error_code(), grpc::StatusCode::UNAUTHENTICATED);
    }
}

// Each part of a request moves it on: one that declares bytes and sends empty parts is refused,
// as is one that sends more than it declared.
TEST(RpcTest, PartsMustAddUpToTheDeclaredSize) {
    EchoServer srv;
    RpcClient c;
    ConnectGood(c, srv.server.BoundPort());
    auto channel = grpc::CreateChannel("127.0.0.1:" + std::to_string(srv.server.BoundPort()),
                                       grpc::InsecureChannelCredentials());
    auto stub = pelva::net::Pelva::NewStub(channel);
    struct Case {
        std::uint64_t total;
        const char* data;
        const char* text;
    };
    for (const Case& k : {Case{10, "", "Заявката има празна част"},
                          Case{2, "abc", "Заявката е по-дълга от обявения размер"}}) {
        grpc::ClientContext ctx;
        ctx.AddMetadata(kSessionKey, c.SessionToken());
        pelva::net::CallReply reply;
        auto stream = stub->Call(&ctx, &reply);
        pelva::net::CallPart part;
        part.set_total(k.total);
        part.set_data(k.data);
        for (int i = 0; i < 3 && stream->Write(part); ++i)
            part.clear_total();
        stream->WritesDone();
        const grpc::Status st = stream->Finish();
        EXPECT_EQ(st.error_code(), grpc::StatusCode::INVALID_ARGUMENT);
        EXPECT_EQ(st.error_message(), k.text);
    }
}

TEST(RpcTest, CloseEndsTheSessionOnTheServer) {
    EchoServer srv;
    std::vector<std::string> closed;
    srv.server.SetSessionClosedHandler([&](const SessionInfo& s) { closed.push_back(s.User); });
    RpcClient a, b;
    ConnectGood(a, srv.server.BoundPort());
    ConnectGood(b, srv.server.BoundPort());
    EXPECT_NE(a.SessionToken(), b.SessionToken());
    EXPECT_EQ(srv.server.Sessions().size(), 2u);
    a.Close();
    EXPECT_FALSE(a.Connected());
    EXPECT_EQ(srv.server.Sessions().size(), 1u);
    EXPECT_EQ(closed.size(), 1u);
    EXPECT_NO_THROW(b.Call("TServerMethods1", "Echo", {}));
}

// Collects callback texts from the channel's thread.
struct Inbox {
    std::mutex mu;
    std::condition_variable cv;
    std::vector<std::string> texts;
    void Add(const std::string& t) {
        std::lock_guard lock(mu);
        texts.push_back(t);
        cv.notify_all();
    }
    bool WaitFor(std::size_t n) {
        std::unique_lock lock(mu);
        return cv.wait_for(lock, std::chrono::seconds(10), [&] { return texts.size() >= n; });
    }
};

TEST(RpcTest, CallbackTextsArriveInOrderPerSession) {
    EchoServer srv;
    RpcClient a, b;
    ConnectGood(a, srv.server.BoundPort());
    ConnectGood(b, srv.server.BoundPort());
    // Queued before the channel opens: delivered once it does.
    EXPECT_TRUE(srv.server.Push(a.SessionToken(), "първо"));
    EXPECT_FALSE(srv.server.Push("no-such-session", "x"));
    Inbox inA, inB;
    a.StartCallbacks([&](const std::string& t) { inA.Add(t); });
    b.StartCallbacks([&](const std::string& t) { inB.Add(t); });
    for (int i = 1; i <= 50; ++i)
        srv.server.Push(a.SessionToken(), "#SysMsg_ProgresBarStep:" + std::to_string(i));
    EXPECT_EQ(srv.server.PushAll("#AdminMsg_всички"), 2);
    ASSERT_TRUE(inA.WaitFor(52));
    ASSERT_TRUE(inB.WaitFor(1));
    EXPECT_EQ(inA.texts.front(), "първо");
    for (int i = 1; i <= 50; ++i)
        EXPECT_EQ(inA.texts[i], "#SysMsg_ProgresBarStep:" + std::to_string(i));
    EXPECT_EQ(inA.texts.back(), "#AdminMsg_всички");
    EXPECT_EQ(inB.texts, std::vector<std::string>{"#AdminMsg_всички"});
    a.Close();
    b.StopCallbacks();
    EXPECT_TRUE(b.Connected());
}

TEST(RpcTest, ChannelEndReportedWhenServerStops) {
    auto srv = std::make_unique<EchoServer>();
    RpcClient c;
    ConnectGood(c, srv->server.BoundPort());
    std::mutex mu;
    std::condition_variable cv;
    bool ended = false;
    c.StartCallbacks([](const std::string&) {},
                     [&] {
                         std::lock_guard lock(mu);
                         ended = true;
                         cv.notify_all();
                     });
    srv->server.Stop();
    std::unique_lock lock(mu);
    EXPECT_TRUE(cv.wait_for(lock, std::chrono::seconds(10), [&] { return ended; }));
}

TEST(RpcTest, PlainListenOnlyOnLoopbackUnlessAllowed) {
    struct Case {
        const char* host;
        bool loopback;
    };
    for (Case k : {Case{"localhost", true}, Case{"127.0.0.1", true}, Case{"127.8.9.1", true},
                   Case{"::1", true}, Case{"[::1]", true}, Case{"0.0.0.0", false},
                   Case{"192.168.1.10", false}, Case{"::", false}, Case{"server.example", false}})
        EXPECT_EQ(IsLoopbackHost(k.host), k.loopback) << k.host;

    RpcServer refused;
    EXPECT_THROW(refused.Listen("0.0.0.0", 0), ConfigError);
    RpcServer allowed;
    allowed.AllowInsecure(true);
    allowed.Listen("0.0.0.0", 0);
    EXPECT_GT(allowed.BoundPort(), 0);

    RpcServer missingKey;
    missingKey.SetTls(ServerTls{"/nonexistent/cert.pem", "/nonexistent/key.pem"});
    EXPECT_THROW(missingKey.Listen("0.0.0.0", 0), ConfigError);
}

TEST(RpcTest, TlsConnectionWithOwnCertificate) {
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / ("pelva_tls_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::string cmd = "openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj /CN=localhost "
                      "-addext subjectAltName=DNS:localhost -keyout " +
                      (dir / "key.pem").string() + " -out " + (dir / "cert.pem").string() +
                      " >/dev/null 2>&1";
    if (std::system(cmd.c_str()) != 0)
        GTEST_SKIP() << "openssl is not available";
    RpcServer server;
    server.SetTls(ServerTls{(dir / "cert.pem").string(), (dir / "key.pem").string()});
    server.SetAuthenticator([](const ConnectRequest&) { return true; });
    server.SetCallHandler([](const SessionInfo&, const std::string&, const std::string&,
                             const std::vector<WireValue>& a) { return a; });
    server.Listen("0.0.0.0", 0);
    RpcClient c;
    ClientTls tls{true, (dir / "cert.pem").string(), "localhost"};
    c.Connect("127.0.0.1", server.BoundPort(), "u", "p", 5000, tls);
    auto back = c.Call("TServerMethods1", "Echo", {WireValue("защитено")});
    EXPECT_TRUE(back.at(0) == WireValue("защитено"));
    c.Close();

    // A plain client cannot talk to the TLS listener.
    RpcClient plain;
    EXPECT_THROW(plain.Connect("127.0.0.1", server.BoundPort(), "u", "p", 2000), ConnectionError);
    server.Stop();
    fs::remove_all(dir);
}

} // namespace rpc_test
} // namespace net
