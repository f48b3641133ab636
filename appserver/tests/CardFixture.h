// The server in-process on 127.0.0.1 (port 0) with the demo firm, two customers and four
// document counters (a key of name, series and account), and workstations that log into it:
// shared by the card tests.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "admin/posting/PasswordHash.h"
#include "appserver/AppServer.h"
#include "platform/core/Paths.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "platform/net/RpcClient.h"
#include "server/TServerMethods1Client.h"
#include "testing/ReadyDataDir.h"
#include "testing/ServerLogin.h"

namespace appserver::testing {

// Starts a server on a fresh data directory for each test and gives the test logged-in
// workstations, extra users and helpers for keys and parallel calls. SetUp fills the demo firm's
// tables directly through a firm session, while Login goes over the network as a client does.
// Tests can therefore prepare and check rows through server_ and make the calls under test through
// a Workstation. TearDown stops the server and removes the directory.
constexpr const char* kPassword = "Админ-парола 1";

// The client is made over conn and declared after it, so it is destroyed first, while the
// connection still exists.
struct Workstation {
    net::RpcClient conn;
    std::unique_ptr<TServerMethods1Client> app;
};

class CardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> n{0};
        // The process id and the counter keep apart test programs running at once and tests within
        // one program.
        dir_ = core::TempRoot() + "/pelva-card-" + std::to_string(::getpid()) + "-" +
               std::to_string(n++);
        std::filesystem::remove_all(dir_);
        server_ = testkit::StartTestServer(dir_, kPassword);
        auto db = server_->Firms().Open(kDemoFirmId);
        // Each counter starts at a different number, so a number taken from the wrong series or
        // account shows by its value: NumA stands at 15 for 411, 32 for 501, and 40 for 411 in
        // series 1.
        db->Db().ExecuteScript(
            "INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa) VALUES "
            "('100', 'Алфа ООД', '3'), ('200', 'Бета АД', '4');"
            "INSERT INTO DBSys.DocCounters (Name, Alt, Sm, LastNum) VALUES "
            "('NumA', 0, '411', 15), ('NumA', 0, '501', 32), ('NumA', 1, '411', 40), "
            "('NumB', 0, '411', 70);");
    }
    void TearDown() override {
        // The server goes first, because it works on files in the directory removed next.
        server_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::unique_ptr<Workstation> Login(const std::string& machine, int user = 1,
                                       const std::string& password = kPassword) {
        auto w = std::make_unique<Workstation>();
        // The login name is the machine, a zero byte and the user id. The zero is added as a
        // string of length 1, since a literal would end at it.
        w->conn.Connect("127.0.0.1", server_->Port(),
                        machine + std::string(1, '\0') + std::to_string(user), password, 5000);
        w->app = std::make_unique<TServerMethods1Client>(w->conn);
        std::string session = machine, msg;
        std::int32_t lang = 0, last = 0, arh = 0, state = 0;
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        // UserInit must succeed before FirmaLogin, which enters the demo firm in the same session.
        EXPECT_GT(w->app->UserInit(std::to_string(user), session, lang, last, stream, size), 0);
        stream.reset();
        EXPECT_TRUE(w->app->FirmaLogin(kDemoFirmId, stream, size, arh, state, msg));
        return w;
    }

    static std::string Key(std::initializer_list<std::pair<int, std::string>> values) {
        std::string out;
        // Each value is written as the byte tag + 1, its text and a zero: {0, "411"} gives byte 1,
        // "411", zero. The added 1 keeps tag 0 from looking like an end.
        for (const auto& [tag, text] : values)
            out += static_cast<char>(tag + 1) + text + '\0';
        return out;
    }

    // A user "Потребител <id>" of the demo firm: an administrator, or one who holds only the
    // rights given.
    void AddFirmUser(int id, const std::string& password, bool administrator,
                     std::initializer_list<std::array<int, 3>> rights = {}) {
        UserRecord u;
        u.Id = id;
        u.Name = "Потребител " + std::to_string(id);
        u.PassHash = admin::HashPassword(password, admin::PasswordCost::Minimum);
        // The user must be in the store and in the firm before its rights are written; each right
        // is one Prava row of the user id and three numbers.
        server_->Store().AddUser(u);
        server_->Store().AddFirmUser(kDemoFirmId, id);
        server_->Firms().Prepare(kDemoFirmId, {"", {{id, u.Name, "", administrator}}});
        auto db = server_->Firms().Open(kDemoFirmId);
        for (const auto& r : rights)
            db->Db().Execute("INSERT INTO DBPelva.Prava VALUES (?, ?, ?, ?)",
                             {id, r[0], r[1], r[2]});
    }
    void AddClerk(int id, const std::string& password,
                  std::initializer_list<std::array<int, 3>> rights) {
        AddFirmUser(id, password, false, rights);
    }
    // The numbers two workstations take at once, `each` of them each, in one set.
    static std::set<std::int64_t>
    TakenAtOnce(Workstation& a, Workstation& b, int each,
                const std::function<std::int64_t(TServerMethods1Client&)>& take) {
        // Each thread fills its own list, and the lists are merged after both joins, so no lock is
        // needed. A number given twice makes the set smaller than 2 * each.
        std::vector<std::int64_t> na, nb;
        std::thread ta([&] {
            for (int i = 0; i < each; ++i)
                na.push_back(take(*a.app));
        });
        std::thread tb([&] {
            for (int i = 0; i < each; ++i)
                nb.push_back(take(*b.app));
        });
        ta.join();
        tb.join();
        std::set<std::int64_t> all(na.begin(), na.end());
        all.insert(nb.begin(), nb.end());
        return all;
    }

    std::string dir_;
    std::unique_ptr<AppServer> server_;
};

} // namespace appserver::testing
