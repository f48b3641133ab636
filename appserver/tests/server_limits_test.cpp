// The server's bounds and checks on what comes from outside, on both roads where both have
// them: permission settings, the update account, message, stream and statement limits, login
// delays and locks, sessions of workstations that died, the read policy, the connection pools,
// private data files and the integrity check.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>
#include <random>
#include <sstream>
#include <thread>

#include "appserver/AppServer.h"
#include "appserver/Descriptors.h"
#include "appserver/FirmStore.h"
#include "platform/core/Clock.h"
#include "platform/core/Paths.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/net/NetErrors.h"
#include "platform/net/RpcClient.h"
#include "platform/net/RpcServer.h"
#include "server/RemoteCall.h"
#include "server/TDataSnapClient_Frm.h"
#include "server/TServerMethods1Client.h"
#include "server/api/TServerMethods1Ops.h"
#include "testing/BothModes.h"
#include "testing/StreamPayloads.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace appserver::testing {
namespace server_limits_test {

using testkit::Mode;

constexpr int kClerk = 2;
constexpr const char* kClerkPassword = "парола-2";

std::string LogText(testkit::TestServer& s) {
    return core::ReadWholeFile(s.Server().Options().DataDir + "/logs/server.log").value_or("");
}

std::string UserName(const std::string& machine, int user) {
    return machine + std::string(1, '\0') + std::to_string(user);
}

long MaxRssKb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// A clerk of the demo firm next to the administrator.
class LimitsBothModes : public testkit::BothModes {
protected:
    void Prepare(testkit::TestServer& s) override { s.AddUser(kClerk, "Служител", kClerkPassword); }
};

TEST_P(LimitsBothModes, PermissionSettingsAreWrittenOnlyByAnAdministrator) {
    Ws().Proxy().SetNastrX(55, 55, 55, 55, "1");
    Relogin({kClerk, kClerkPassword});
    EXPECT_ANY_THROW(Ws().Proxy().SetNastrX(55, 55, 55, 55, "1,2"));
    EXPECT_EQ(Ws().Proxy().GetNastrX(55, 55, 55, 55), "1");
    std::int64_t sar1 = 0, sar2 = 0; // the clerk is not in the reversal list: refused
    EXPECT_THROW(Ws().Proxy().MakeStorno("", 888, 1, 1, sar1, sar2), std::exception);
    EXPECT_NE(LogText(Server()).find("SetNastrX 55/55/55/55"), std::string::npos);
    // An ordinary setting stays the clerk's to write; a huge one is refused.
    Ws().Proxy().SetNastrX(1, 2, 3, 4, "текст");
    EXPECT_EQ(Ws().Proxy().GetNastrX(1, 2, 3, 4), "текст");
    EXPECT_ANY_THROW(Ws().Proxy().SetNastrX(1, 2, 3, 4, std::string(100000, 'x')));
    EXPECT_EQ(Ws().Proxy().GetNastrX(1, 2, 3, 4), "текст");
}

TEST_P(LimitsBothModes, GenericReadsFollowTheReadPolicy) {
    std::string text = "x";
    Ws().Proxy().NoToName("DBPelva", "SPOTR", "SPOTR_Pass", "1", text);
    EXPECT_EQ(text, ""); // no hash, also for the administrator
    ASSERT_TRUE(Ws().Proxy().NoToName("DBPelva", "SPOTR", "SPOTRNm_Text", "1", text));
    EXPECT_FALSE(text.empty());
    std::string row;
    EXPECT_TRUE(Ws().Proxy().AFind("DBPelva", "Prava", "Spotr_Id", "1", "Spotr_L1", row));

    Relogin({kClerk, kClerkPassword});
    text = "x";
    Ws().Proxy().NoToName("DBPelva", "SPOTR", "SPOTR_Pass", "1", text);
    EXPECT_EQ(text, "");
    row.clear();
    bool found = false;
    try {
        found = Ws().Proxy().AFind("DBPelva", "Prava", "Spotr_Id", "1", "Spotr_L1", row);
    } catch (const std::exception&) {
    }
    EXPECT_FALSE(found);
    EXPECT_EQ(row, "");
    std::unique_ptr<data::Stream> rs;
    std::int64_t size = 0, idx = 0;
    EXPECT_FALSE(Ws().Proxy().GetSQLResultTb("SELECT * FROM DBPelva.Prava", rs, size, idx, 1));
}

TEST_P(LimitsBothModes, CallsReuseTheFirmsConnections) {
    for (int i = 0; i < 5; ++i)
        Ws().Proxy().GetNastrX(1, 1, 1, i);
    const int opened = Server().Server().Firms().OpenedConnections();
    for (int i = 0; i < 50; ++i)
        Ws().Proxy().GetNastrX(1, 1, 1, i);
    EXPECT_EQ(Server().Server().Firms().OpenedConnections(), opened);
}

PELVA_BOTH_MODES(LimitsBothModes);

// A test server with changed options and a workstation on the road of the parameter.
class LimitsWithOptions : public ::testing::TestWithParam<Mode> {
protected:
    void Start(const std::function<void(ServerOptions&)>& adjust) {
        server_ = std::make_unique<testkit::TestServer>("limits", adjust);
        if (GetParam() == Mode::Server)
            server_->Listen();
        ws_ = std::make_unique<testkit::Workstation>(*server_, GetParam());
    }
    void TearDown() override {
        ws_.reset();
        server_.reset();
    }
    std::unique_ptr<testkit::TestServer> server_;
    std::unique_ptr<testkit::Workstation> ws_;
};

TEST_P(LimitsWithOptions, AStatementThatNeverEndsIsStoppedAtTheCallsTime) {
    Start([](ServerOptions& o) { o.StatementSeconds = 1; });
    std::unique_ptr<data::Stream> rs;
    std::int64_t size = 0, idx = 0;
    EXPECT_FALSE(ws_->Proxy().GetSQLResultTb(
        "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c) SELECT max(x) FROM c", rs,
        size, idx, 1));
    EXPECT_NE(LogText(*server_).find("CallStopped"), std::string::npos);
    // The connection that ran it serves the next call.
    EXPECT_TRUE(ws_->Proxy().GetSQLResultTb("SELECT 1 AS X", rs, size, idx, 1));
}

TEST_P(LimitsWithOptions, APackedStreamDeclaringAGigabyteIsRefusedBeforeItIsUnpacked) {
    Start({});
    // About 1 MB of incompressible data, packed, then declared as 1 GB raw.
    std::mt19937 rnd(7);
    std::string noise(1100000, '\0');
    for (auto& c : noise)
        c = static_cast<char>(rnd());
    data::MemTable t;
    t.AddFieldDef("Noise", data::FieldType::Blob);
    t.CreateDataSet();
    t.AppendRecord({data::Value(data::Bytes(noise.begin(), noise.end()))});
    data::Bytes packed = data::SaveDataSetToBytes(t, true);
    const std::uint64_t declared = 1ull << 30;
    for (int i = 0; i < 8; ++i)
        packed[6 + i] = static_cast<std::uint8_t>(declared >> (8 * i));

    const long before = MaxRssKb();
    std::string msg;
    EXPECT_FALSE(ws_->Proxy().KartApplyUpdates("DBKart", "Mat", "Id", packed,
                                               static_cast<std::int64_t>(packed.size()), msg));
    EXPECT_NE(msg.find("надвишава разрешените 64 MB"), std::string::npos) << "[" << msg << "]";
    EXPECT_LT(MaxRssKb() - before, 256 * 1024); // no gigabyte was allocated
}

TEST_P(LimitsWithOptions, RowsOfNullsBeyondTheLimitAreRefused) {
    Start([](ServerOptions& o) { o.MaxStreamRows = 1000; });
    data::MemTable t;
    t.AddFieldDef("A", data::FieldType::Integer);
    t.CreateDataSet();
    for (int i = 0; i < 1001; ++i)
        t.AppendRecord({data::Value()});
    const auto bytes = data::SaveDataSetToBytes(t);
    std::string msg;
    EXPECT_FALSE(ws_->Proxy().KartApplyUpdates("DBKart", "Mat", "Id", bytes,
                                               static_cast<std::int64_t>(bytes.size()), msg));
    EXPECT_NE(msg.find("разрешените са 1000"), std::string::npos) << msg;
}

// A packed stream of about 1 KB that unpacks to 499,000 empty rows of 20 fields passes the row
// and value counts; each row it decodes is charged to the call, which stops at its budget.
TEST_P(LimitsWithOptions, ManyEmptyRowsOfASmallStreamStopAtTheCallsBudget) {
    Start({});
    const data::Bytes packed = testkit::PackedEmptyRows(499000, 20);
    EXPECT_LT(packed.size(), 4096u);
    std::string msg;
    EXPECT_FALSE(ws_->Proxy().KartApplyUpdates("DBKart", "Mat", "Id", packed,
                                               static_cast<std::int64_t>(packed.size()), msg));
    EXPECT_NE(msg.find("заемат повече от разрешените 64 MB памет за една заявка"),
              std::string::npos)
        << "[" << msg << "]";
}

TEST_P(LimitsWithOptions, AResultAboveTheSendLimitStopsWhileItIsBuilt) {
    Start([](ServerOptions& o) { o.MaxMessageBytes = 2 << 20; });
    std::unique_ptr<data::Stream> rs;
    std::int64_t size = 0, idx = 0;
    EXPECT_FALSE(ws_->Proxy().GetSQLResultTb(
        "WITH RECURSIVE r(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM r WHERE i < 200000) "
        "SELECT i, printf('%0100d', i) AS t FROM r",
        rs, size, idx, 1));
    EXPECT_NE(LogText(*server_).find("Редовете на резултата заемат повече от разрешените 2 MB"),
              std::string::npos);
    EXPECT_TRUE(ws_->Proxy().GetSQLResultTb("SELECT 1 AS X", rs, size, idx, 1));
}

// Taken in parts a result is charged to the call as it is read, as when it is sent whole, though
// no part comes near the bound; a smaller one comes in its parts.
TEST_P(LimitsWithOptions, AResultTakenInPartsIsChargedAsAWholeOne) {
    Start([](ServerOptions& o) { o.MaxMessageBytes = 2 << 20; });
    server_->FirmExec(
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000) INSERT"
        " INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, Klon, VidDoc, NDoc, Sar1, DataDoc, IdCust,"
        " CustName, VidStok, RNom) SELECT 2013, 6, 1, '0', '1', printf('%d', i), i, '2013-06-01',"
        " '7', 'Клиент ' || i, 'Стоки', i FROM n");
    const auto& frame =
        server::TServerMethods1Operations()[server::TServerMethods1Ops::GetSQLResultTbP::Index];
    std::uint64_t received = 0;
    auto call = [&](const std::string& sql) {
        received = 0;
        const auto reply = server::RemoteCallInParts(
            ws_->Module().ClientSQLCon.DBXConnection(), frame,
            {server::wire::ToWire(sql), net::WireValue(), server::wire::ToWire(std::int64_t{0}),
             net::WireValue(), server::wire::ToWire(std::int64_t{0}),
             server::wire::ToWire(std::int64_t{0}), server::wire::ToWire(std::int32_t{1})},
            [&](const std::uint8_t*, std::size_t size) { received += size; });
        return server::wire::AsBool(reply[3]);
    };
    EXPECT_FALSE(call("SELECT * FROM DBSys.DDSPROD_EURO"));
    EXPECT_NE(LogText(*server_).find("Редовете на резултата заемат повече от разрешените 2 MB"),
              std::string::npos);
    EXPECT_TRUE(call("SELECT * FROM DBSys.DDSPROD_EURO WHERE RNom <= 100"));
    EXPECT_GT(received, 0u);
}

// A store's refusal that names no cause the user can act on (here a value beyond the store's own
// length limit) reaches the workstation in words, never as SQLite's text or the statement; those
// stay in the server's log.
TEST_P(LimitsWithOptions, AStoresRefusalWithoutACauseOfItsOwnIsToldInWords) {
    Start([](ServerOptions& o) { o.MaxValueBytes = 1000; });
    try {
        ws_->Proxy().SetNastrX(1, 2, 3, 4, std::string(5000, 'x'));
        ADD_FAILURE() << "stored";
    } catch (const std::exception& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("Операцията не е изпълнена: базата данни на сървъра отказа"),
                  std::string::npos)
            << text;
        for (const char* s : {"SQL", "string or blob", "INSERT", "DBSys"})
            EXPECT_EQ(text.find(s), std::string::npos) << text;
    }
    EXPECT_NE(LogText(*server_).find("string or blob too big"), std::string::npos);
    EXPECT_EQ(ws_->Proxy().GetNastrX(1, 2, 3, 4), "");
}

// The firm connections are bounded (by the descriptor limit unless set): a call that finds none
// free within the wait is told the server is overloaded, and the next one is served once a
// connection is given back.
TEST_P(LimitsWithOptions, ACallWithoutAFreeConnectionIsToldTheServerIsOverloaded) {
    Start([](ServerOptions& o) { o.FirmConnections = 1; });
    auto& firms = server_->Server().Firms();
    firms.SetConnectionLimit(1, std::chrono::milliseconds(300));
    auto held = firms.Open(kDemoFirmId);
    try {
        ws_->Proxy().GetNastrX(1, 1, 1, 1);
        ADD_FAILURE() << "served without a connection";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("Сървърът е претоварен"), std::string::npos)
            << e.what();
    }
    EXPECT_LE(firms.OpenConnections(), 1);
    held.reset();
    EXPECT_NO_THROW(ws_->Proxy().GetNastrX(1, 1, 1, 1));
}

// Sized by the descriptors, the bound follows what the sizing says as calls come: a call that
// finds it reached is served once room has appeared, without waiting for a connection to come
// back; a bound that shrank closes the connections given back beyond it. The server's own
// figure of the descriptors in use is in its log.
TEST_P(LimitsWithOptions, TheConnectionsGrowAndShrinkWithTheirSizing) {
    Start([](ServerOptions&) {});
    EXPECT_NE(LogText(*server_).find("Файлови дескриптори в употреба: "), std::string::npos);
    auto& firms = server_->Server().Firms();
    firms.CloseIdle();
    firms.SetConnectionLimit(1, std::chrono::seconds(10));
    std::atomic<int> bound{1};
    firms.SetConnectionSizing([&bound](int) { return bound.load(); });
    EXPECT_EQ(firms.ConnectionLimit(), 1);
    auto first = firms.Open(kDemoFirmId);
    bound = 3;
    const auto start = std::chrono::steady_clock::now();
    auto second = firms.Open(kDemoFirmId);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(firms.ConnectionLimit(), 3);
    EXPECT_EQ(firms.OpenConnections(), 2);
    bound = 1;
    firms.SetConnectionSizing([&bound](int) { return bound.load(); });
    second.reset();
    EXPECT_EQ(firms.OpenConnections(), 1);
    first.reset();
    EXPECT_EQ(firms.OpenConnections(), 1); // within the bound: kept for the next call
}

// A connection that cannot be opened for lack of descriptors is waited for, not failed with the
// store's text: the call is served once descriptors are free again, and told the server is
// overloaded when none come within the wait.
TEST_P(LimitsWithOptions, AConnectionShortOfDescriptorsIsWaitedFor) {
    Start([](ServerOptions&) {});
    auto& firms = server_->Server().Firms();
    rlimit original{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &original), 0);
    const auto restore = [&original] { setrlimit(RLIMIT_NOFILE, &original); };
    // None free, and fewer free than a connection keeps open.
    for (const long free : {0L, 10L}) {
        SCOPED_TRACE(free);
        firms.CloseIdle();
        firms.SetConnectionLimit(0, std::chrono::milliseconds(300));
        rlimit low = original;
        low.rlim_cur = static_cast<rlim_t>(DescriptorsInUse() + free);
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
        std::string refusal;
        try {
            firms.Open(kDemoFirmId);
        } catch (const std::exception& e) {
            refusal = e.what();
        }
        restore();
        EXPECT_EQ(refusal, kOverloaded);

        firms.SetConnectionLimit(0, std::chrono::seconds(10));
        firms.CloseIdle();
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
        std::thread later([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            restore();
        });
        EXPECT_NO_THROW(firms.Open(kDemoFirmId));
        later.join();
    }
    EXPECT_NO_THROW(ws_->Proxy().GetNastrX(1, 1, 1, 1));
}

PELVA_BOTH_MODES(LimitsWithOptions);

// The network listener's own bounds and the login rules, on a listening test server.
class ListenerLimits : public ::testing::Test {
protected:
    void SetUp() override {
        server_ = std::make_unique<testkit::TestServer>("listener", [](ServerOptions& o) {
            o.LoginDelayAfter = 5;
            o.LoginLockAfter = 10;
            o.LoginLockSeconds = 600;
        });
        server_->AddUser(kClerk, "Служител", kClerkPassword);
        server_->Listen();
    }
    void TearDown() override {
        server_.reset();
        core::SetClock(nullptr);
    }
    void Connect(net::RpcClient& c, const std::string& user, const std::string& password) {
        c.Connect("127.0.0.1", server_->Port(), user, password, 5000);
    }
    core::ManualClock clock;
    std::unique_ptr<testkit::TestServer> server_;
};

TEST_F(ListenerLimits, AnOversizedConnectIsRefusedBeforeAuthentication) {
    // Within the transport's header limit the server says its own bound; beyond it the
    // transport refuses the connection before the headers are parsed. Either is a refusal, not
    // the connect timeout (whose message differs).
    struct Case {
        std::size_t bytes;
        const char* text;
    };
    for (const Case& k : {Case{5000, "по-голяма от 4096 байта"},
                          Case{8 << 10, "Заявката за връзка е твърде голяма"},
                          Case{8 << 20, "Заявката за връзка е твърде голяма"}}) {
        net::RpcClient c;
        try {
            Connect(c, UserName("7001", kClerk), std::string(k.bytes, 'p'));
            FAIL() << "accepted";
        } catch (const net::AuthenticationError& e) {
            FAIL() << "checked as a password: " << e.what();
        } catch (const net::ConnectionError& e) {
            EXPECT_NE(std::string(e.what()).find(k.text), std::string::npos) << e.what();
        }
    }
    net::RpcClient c;
    EXPECT_EQ(LogText(*server_).find("ConnectRefused"), std::string::npos); // never checked
    Connect(c, UserName("7001", kClerk), kClerkPassword);
    EXPECT_TRUE(c.Connected());
}

TEST_F(ListenerLimits, TheUpdateAccountNeedsItsOwnPassword) {
    auto& s = server_->Server();
    const net::ConnectRequest empty{kUpdateAccount, "", "ipv4:10.0.0.9:5000"};
    EXPECT_FALSE(s.Authenticate(empty));
    EXPECT_FALSE(s.Authenticate({kUpdateAccount, "какво да е", "ipv4:10.0.0.9:5000"}));
    EXPECT_ANY_THROW(s.SetUpdatePassword(""));
    s.SetUpdatePassword("обновяване-7");
    EXPECT_FALSE(s.Authenticate(empty));
    EXPECT_FALSE(s.Authenticate({kUpdateAccount, "обновяване-8", "ipv4:10.0.0.9:5000"}));
    net::RpcClient c;
    EXPECT_THROW(Connect(c, kUpdateAccount, ""), net::AuthenticationError);
    Connect(c, kUpdateAccount, "обновяване-7");
    EXPECT_TRUE(c.Connected());
}

// The lock is the user's from one address (the pair): the same user from another address,
// another user from the same address and the administrator are let in meanwhile.
TEST_F(ListenerLimits, WrongPasswordsAreDelayedAndThenLockTheUserFromThatAddress) {
    core::SetClock(&clock);
    auto& s = server_->Server();
    const net::ConnectRequest wrong{UserName("7001", kClerk), "грешна", "ipv4:127.0.0.1:4000"};
    const net::ConnectRequest right{UserName("7001", kClerk), kClerkPassword,
                                    "ipv4:127.0.0.1:4000"};
    for (int i = 0; i < 5; ++i) {
        const auto t0 = clock.TickMs();
        EXPECT_FALSE(s.Authenticate(wrong));
        EXPECT_EQ(clock.TickMs(), t0) << "attempt " << i + 1;
    }
    auto t0 = clock.TickMs();
    EXPECT_FALSE(s.Authenticate(wrong)); // the sixth waits
    EXPECT_GE(clock.TickMs() - t0, 1000);
    EXPECT_NE(LogText(*server_).find("ConnectDelayed"), std::string::npos);
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(s.Authenticate(wrong));
    EXPECT_NE(LogText(*server_).find("LoginLocked"), std::string::npos);
    try {
        s.Authenticate(right);
        FAIL() << "the right password got in during the lock";
    } catch (const net::AuthenticationError& e) {
        EXPECT_NE(std::string(e.what()).find("временно заключен"), std::string::npos);
    }
    // Over the network the workstation gets the lock's text.
    net::RpcClient c;
    try {
        Connect(c, right.User, right.Password);
        FAIL() << "the right password got in during the lock";
    } catch (const net::AuthenticationError& e) {
        EXPECT_NE(std::string(e.what()).find("временно заключен"), std::string::npos);
        EXPECT_EQ(std::string(e.what()).find(net::kRejectedCredentials), std::string::npos);
    }
    // Not locked: the clerk from another address, the administrator and an unknown user from
    // the same address (the last refused for its password, not for the lock).
    EXPECT_TRUE(s.Authenticate({right.User, right.Password, "ipv4:10.0.0.8:4000"}));
    const std::string admin = UserName("7009", kAdminUserId);
    EXPECT_TRUE(s.Authenticate({admin, testkit::kAdminPassword, "ipv4:127.0.0.1:4001"}));
    EXPECT_FALSE(s.Authenticate({UserName("7002", 99), "грешна", "ipv4:127.0.0.1:4002"}));
    clock.Advance(601 * 1000);
    EXPECT_TRUE(s.Authenticate(right));
}

// Logs a workstation into the demo firm over the network, with its callback channel open.
struct Station {
    net::RpcClient conn;
    std::unique_ptr<TServerMethods1Client> app;
    std::int64_t refusal = 0;
    std::string identity;
    std::atomic<bool> heard{false};

    // Connects, logs in and enters the demo firm; then opens the callback channel unless told
    // not to.
    bool LogIn(int port, const std::string& machine, int user, const std::string& password,
               bool openChannel = true) {
        conn.Connect("127.0.0.1", port, UserName(machine, user), password, 5000);
        app = std::make_unique<TServerMethods1Client>(conn);
        std::string session = machine;
        std::int32_t lang = 0, last = 0;
        std::unique_ptr<data::Stream> firms;
        std::int64_t size = 0;
        if (app->UserInit(std::to_string(user), session, lang, last, firms, size) != user)
            return false;
        identity = session;
        std::unique_ptr<data::Stream> rights;
        std::int32_t counter = 0, state = 0;
        std::string msg;
        if (!app->FirmaLogin(kDemoFirmId, rights, refusal, counter, state, msg))
            return false;
        if (openChannel)
            conn.StartCallbacks([this](const std::string&) { heard = true; });
        return true;
    }
    // Waits until the server's texts reach the channel.
    bool Listening(AppServer& server) {
        for (int i = 0; i < 200 && !heard; ++i) {
            server.PushToSession(identity, "ping");
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return heard;
    }
};

TEST_F(ListenerLimits, AWorkstationThatDiedLogsInAgainAtOnce) {
    Station dead;
    ASSERT_TRUE(dead.LogIn(server_->Port(), "7001", kClerk, kClerkPassword));
    ASSERT_TRUE(dead.Listening(server_->Server()));
    dead.conn.Abandon(); // killed: no disconnect

    // The same workstation comes back: its old session is replaced as soon as the server saw
    // the channel break.
    bool in = false;
    for (int i = 0; i < 100 && !in; ++i) {
        Station again;
        in = again.LogIn(server_->Port(), "7001", kClerk, kClerkPassword);
        if (in) {
            bool replaced = false;
            for (const auto& e : server_->Server().Store().LastEvents(20))
                replaced = replaced || e.Event == "Replaced";
            EXPECT_TRUE(replaced);
            break;
        }
        EXPECT_EQ(again.refusal, -100) << LogText(*server_);
        again.conn.Close();
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    EXPECT_TRUE(in);
}

// A workstation that starts calls without end runs a few at once; its next call waits its turn
// briefly and is refused with the bound, while another user logs in and works. Once its calls
// end the session works again.
TEST(SessionCallsLimit, OneSessionsCallsAreBoundedWhileOthersLogIn) {
    testkit::TestServer server("session-calls", [](ServerOptions& o) {
        o.MaxSessionCalls = 2;
        o.SessionCallWaitSeconds = 1;
        o.StatementSeconds = 4;
    });
    server.AddUser(kClerk, "Служител", kClerkPassword);
    server.AddUser(3, "Касиер", "парола-3");
    server.Listen();
    Station greedy;
    ASSERT_TRUE(greedy.LogIn(server.Port(), "7001", kClerk, kClerkPassword, false));
    // Two calls that run until the statement's time is up.
    std::vector<std::thread> calls;
    for (int i = 0; i < 2; ++i)
        calls.emplace_back([&greedy] {
            std::unique_ptr<data::Stream> rs;
            std::int64_t size = 0, idx = 0;
            try {
                greedy.app->GetSQLResultTb("WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + "
                                           "1 FROM c) SELECT max(x) FROM c",
                                           rs, size, idx, 1);
            } catch (const std::exception&) {
            }
        });
    const std::string token = greedy.conn.SessionToken();
    for (int i = 0; i < 200 && server.Server().Calls().Running(token) < 2; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(server.Server().Calls().Running(token), 2);
    const auto asked = std::chrono::steady_clock::now();
    try {
        greedy.app->GetNastrX(1, 1, 1, 1);
        ADD_FAILURE() << "a third call ran";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("твърде много заявки едновременно (до 2 на сесия"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_GE(std::chrono::steady_clock::now() - asked, std::chrono::milliseconds(900));
    EXPECT_NE(LogText(server).find("CallRefused"), std::string::npos);
    // Another user logs in and works meanwhile.
    Station other;
    ASSERT_TRUE(other.LogIn(server.Port(), "7002", 3, "парола-3", false));
    EXPECT_NO_THROW(other.app->GetNastrX(1, 1, 1, 1));
    EXPECT_EQ(server.Server().Calls().Running(token), 2);
    for (auto& t : calls)
        t.join();
    EXPECT_NO_THROW(greedy.app->GetNastrX(1, 1, 1, 1));
}

// The turns of a session's calls: a few run, as many wait for one of them to end, the rest are
// refused at once; other sessions are not counted with them.
TEST(SessionCallsLimit, TurnsWaitAndAreRefused) {
    SessionCalls calls(2, std::chrono::milliseconds(2000));
    std::optional<SessionCalls::Turn> a(calls.Take("s")), b(calls.Take("s"));
    EXPECT_NO_THROW(calls.Take("other"));
    std::atomic<bool> served{false};
    std::thread waiting([&] {
        auto t = calls.Take("s");
        served = true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(served);
    a.reset();
    waiting.join();
    EXPECT_TRUE(served);
    SessionCalls brief(1, std::chrono::milliseconds(50));
    auto held = brief.Take("s");
    EXPECT_THROW(brief.Take("s"), core::Error); // none ended within the wait
    EXPECT_EQ(brief.Running("s"), 1);
    EXPECT_THROW(brief.Take("s", [] { return true; }), core::Error);
}

TEST_F(ListenerLimits, SessionsWithoutAChannelEndAfterTheShortIdleTime) {
    core::SetClock(&clock);
    // Dies after entering the firm, before it opens its callback channel. (A channel opened
    // just before dying would count as open until the server notices the peer is gone, and
    // such a session keeps the long idle time until then.)
    Station dead;
    ASSERT_TRUE(dead.LogIn(server_->Port(), "7001", kClerk, kClerkPassword, false));
    dead.conn.Abandon();
    net::RpcClient silent; // connects and never calls
    Connect(silent, UserName("7003", kClerk), kClerkPassword);

    // Another workstation of the same user is refused while the dead one's session lives...
    Station other;
    EXPECT_FALSE(other.LogIn(server_->Port(), "7002", kClerk, kClerkPassword));
    EXPECT_EQ(other.refusal, -400);
    other.conn.Close();
    // ...and admitted once it has been idle for the short time.
    clock.Advance(121 * 1000);
    server_->Server().SweepSessions();
    Station later;
    EXPECT_TRUE(later.LogIn(server_->Port(), "7002", kClerk, kClerkPassword))
        << later.refusal << "\n"
        << LogText(*server_);
    // Its session is gone, not just without a user.
    EXPECT_THROW(TServerMethods1Client(silent).GetServerTime(), net::SessionError);
}

TEST(DataFolder, FilesAreTheOwnersOnlyAndTheCheckFindsThemWhole) {
    testkit::TestServer s("private");
    s.AddFirm(2, "Втора фирма ООД");
    const std::string data = s.Server().Options().DataDir;
    for (const auto& e : std::filesystem::recursive_directory_iterator(data)) {
        struct stat st {};
        ASSERT_EQ(::stat(e.path().c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 077, 0u) << e.path();
    }
    std::ostringstream out;
    EXPECT_TRUE(CheckDataFolder(data, out)) << out.str();
    EXPECT_NE(out.str().find("server.db: цял"), std::string::npos);
    EXPECT_NE(out.str().find("firms/2/DBKart.db: цял"), std::string::npos);

    // A damaged file is reported by name.
    s.Server().Firms().CloseIdle();
    const std::string victim = data + "/firms/2/DBKart.db";
    {
        data::Session firm(data + "/firms/2");
        firm.Db().ExecuteScript("PRAGMA DBKart.wal_checkpoint(TRUNCATE)");
    }
    std::fstream f(victim, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(100); // the rest of the first page: the schema
    const std::string junk(3996, '\x5a');
    f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    f.close();
    std::ostringstream again;
    EXPECT_FALSE(CheckDataFolder(data, again));
    EXPECT_NE(again.str().find("DBKart.db: ПОВРЕДЕН"), std::string::npos) << again.str();
}

} // namespace server_limits_test
} // namespace appserver::testing
