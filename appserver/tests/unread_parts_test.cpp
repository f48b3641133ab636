// A call whose reply comes in parts over the network reads its rows, gives its firm connection
// back and only then waits for a caller that takes the parts slowly or not at all: with one firm
// connection for the whole server another user works meanwhile, and the slow caller still gets
// every row of the one read. (In local mode the parts go to the caller on the call's own thread;
// there is no other caller to wait for.)
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "appserver/AppServer.h"
#include "appserver/FirmStore.h"
#include "platform/data/Stream.h"
#include "platform/net/RpcClient.h"
#include "server/RemoteCall.h"
#include "server/TServerMethods1Client.h"
#include "server/api/TServerMethods1Ops.h"
#include "testing/TestServer.h"

namespace appserver::testing {
namespace unread_parts_test {

constexpr int kClerk = 2;
constexpr const char* kClerkPassword = "парола-2";

// A workstation over the network in the demo firm.
struct Station {
    net::RpcClient conn;
    std::unique_ptr<TServerMethods1Client> app;

    Station(int port, const std::string& machine, int user, const std::string& password) {
        conn.Connect("127.0.0.1", port, machine + std::string(1, '\0') + std::to_string(user),
                     password, 5000);
        app = std::make_unique<TServerMethods1Client>(conn);
        std::string session = machine, msg;
        std::int32_t lang = 0, last = 0, counter = 0, state = 0;
        std::unique_ptr<data::Stream> firms, rights;
        std::int64_t size = 0, refusal = 0;
        EXPECT_EQ(app->UserInit(std::to_string(user), session, lang, last, firms, size), user);
        EXPECT_TRUE(app->FirmaLogin(kDemoFirmId, rights, refusal, counter, state, msg)) << msg;
    }
};

// Holds the reader of a call on its first part until opened.
struct Gate {
    std::mutex mu;
    std::condition_variable cv;
    bool reached = false, open = false;

    void Reach() {
        std::unique_lock lock(mu);
        reached = true;
        cv.notify_all();
        cv.wait(lock, [this] { return open; });
    }
    bool Reached(std::chrono::seconds most) {
        std::unique_lock lock(mu);
        return cv.wait_for(lock, most, [this] { return reached; });
    }
    void Open() {
        std::lock_guard lock(mu);
        open = true;
        cv.notify_all();
    }
};

bool NoneHeld(const FirmStore& firms) {
    for (int i = 0; i < 500 && firms.HeldConnections() > 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return firms.HeldConnections() == 0;
}

struct PartsCall {
    std::string Name;
    std::size_t Index;
    std::vector<net::WireValue> Args;
    std::size_t Size;   // the reply's value that tells how many bytes went ahead
    std::size_t Result; // the reply's result
};

TEST(UnreadParts, ACallWaitingOnAnUnreadPartHoldsNoFirmConnection) {
    testkit::TestServer server("unread-parts", [](ServerOptions& o) { o.FirmConnections = 1; });
    server.AddUser(kClerk, "Служител", kClerkPassword);
    // 60,000 materials of about 130 bytes: a card file of some thirty parts, far more than the
    // transport holds for a caller that reads none, and well inside a call's memory bound (the
    // whole card file of 100,000 rows of 62 columns comes near its 256 MB).
    server.FirmExec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < "
                    "60000) INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, FirstMr) SELECT "
                    "100000 + i, printf('Материал %0100d', i), 0, 0 FROM n");
    server.Listen();
    auto& firms = server.Server().Firms();
    firms.SetConnectionLimit(1, std::chrono::seconds(2));
    Station slow(server.Port(), "7001", kAdminUserId, testkit::kAdminPassword);
    Station other(server.Port(), "7002", kClerk, kClerkPassword);
    namespace Ops = server::TServerMethods1Ops;
    const std::vector<PartsCall> calls = {
        {"KartFetch",
         Ops::KartFetch::Index,
         {std::string("DBKart"), std::string("Mat"), net::WireValue(), std::int64_t{0}},
         1,
         2},
        {"GetSQLResultTbP",
         Ops::GetSQLResultTbP::Index,
         {std::string("SELECT * FROM DBKart.Mat ORDER BY Id"), net::WireValue(), std::int64_t{0},
          net::WireValue(), std::int64_t{0}, std::int64_t{0}, std::int32_t{0}},
         1,
         3},
    };
    for (const PartsCall& c : calls) {
        SCOPED_TRACE(c.Name);
        Gate gate;
        std::uint64_t received = 0;
        std::vector<net::WireValue> reply;
        std::string failure;
        std::thread reader([&] {
            try {
                reply = server::RemoteCallInParts(
                    slow.conn, server::TServerMethods1Operations()[c.Index], c.Args,
                    [&](const std::uint8_t*, std::size_t size) {
                        if (received == 0)
                            gate.Reach();
                        received += size;
                    });
            } catch (const std::exception& e) {
                failure = e.what();
            }
        });
        ASSERT_TRUE(gate.Reached(std::chrono::seconds(20)));
        // The call read its rows and gave its connection back while its caller sits on a part.
        EXPECT_TRUE(NoneHeld(firms)) << firms.HeldConnections() << " held";
        EXPECT_NO_THROW(other.app->GetNastrX(1, 1, 1, 1));
        EXPECT_EQ(other.app->GetNastrX(55, 55, 55, 56), "");
        gate.Open();
        reader.join();
        ASSERT_EQ(failure, "");
        ASSERT_GT(reply.size(), c.Result);
        EXPECT_TRUE(*reply[c.Result].Get<bool>());
        // Every part of the one read came, more than one of them.
        EXPECT_EQ(static_cast<std::uint64_t>(*reply[c.Size].Get<std::int64_t>()), received);
        EXPECT_GT(received, 2u << 20);
    }
    EXPECT_LE(firms.OpenConnections(), 1);
}

} // namespace unread_parts_test
} // namespace appserver::testing
