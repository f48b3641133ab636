// The server in-process on 127.0.0.1 (port 0) with the demo firm, two customers and four
// document counters (a key of name, series and account), and workstations that log into it:
// shared by the card tests.
#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

#include "admin/posting/PasswordHash.h"
#include "appserver/AppServer.h"
#include "platform/core/Paths.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "platform/net/RpcClient.h"
#include "server/TServerMethods1Client.h"
#include "testing/ReadyDataDir.h"

namespace appserver::testing {

constexpr const char* kPassword = "Админ-парола 1";

struct Workstation {
    net::RpcClient conn;
    std::unique_ptr<TServerMethods1Client> app;
};

class CardFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static std::atomic<int> n{0};
        dir_ = core::TempRoot() + "/pelva-card-" + std::to_string(::getpid()) + "-" +
               std::to_string(n++);
        std::filesystem::remove_all(dir_);
        ServerOptions o = testkit::TestServerOptions(dir_, kPassword);
        testkit::CopyReadyDataDir(o);
        server_ = std::make_unique<AppServer>(o);
        server_->Open();
        server_->Start();
        auto db = server_->Firms().Open(kDemoFirmId);
        db->Db().ExecuteScript(
            "INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa) VALUES "
            "('100', 'Алфа ООД', '3'), ('200', 'Бета АД', '4');"
            "INSERT INTO DBSys.DocCounters (Name, Alt, Sm, LastNum) VALUES "
            "('NumA', 0, '411', 15), ('NumA', 0, '501', 32), ('NumA', 1, '411', 40), "
            "('NumB', 0, '411', 70);");
    }
    void TearDown() override {
        server_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    std::unique_ptr<Workstation> Login(const std::string& machine, int user = 1,
                                       const std::string& password = kPassword) {
        auto w = std::make_unique<Workstation>();
        w->conn.Connect("127.0.0.1", server_->Port(),
                        machine + std::string(1, '\0') + std::to_string(user), password, 5000);
        w->app = std::make_unique<TServerMethods1Client>(w->conn);
        std::string session = machine, msg;
        std::int32_t lang = 0, last = 0, arh = 0, state = 0;
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        EXPECT_GT(w->app->UserInit(std::to_string(user), session, lang, last, stream, size), 0);
        stream.reset();
        EXPECT_TRUE(w->app->FirmaLogin(kDemoFirmId, stream, size, arh, state, msg));
        return w;
    }

    static std::string Key(std::initializer_list<std::pair<int, std::string>> values) {
        std::string out;
        for (const auto& [tag, text] : values)
            out += static_cast<char>(tag + 1) + text + '\0';
        return out;
    }

    // A user of the demo firm who is no administrator and holds only the rights given.
    void AddClerk(int id, const std::string& password,
                  std::initializer_list<std::array<int, 3>> rights) {
        UserRecord u;
        u.Id = id;
        u.Name = "Потребител " + std::to_string(id);
        u.PassHash = admin::HashPassword(password, admin::PasswordCost::Minimum);
        server_->Store().AddUser(u);
        server_->Store().AddFirmUser(kDemoFirmId, id);
        server_->Firms().Prepare(kDemoFirmId, {"", {{id, u.Name, "", false}}});
        auto db = server_->Firms().Open(kDemoFirmId);
        for (const auto& r : rights)
            db->Db().Execute("INSERT INTO DBPelva.Prava VALUES (?, ?, ?, ?)",
                             {id, r[0], r[1], r[2]});
    }

    std::string dir_;
    std::unique_ptr<AppServer> server_;
};

} // namespace appserver::testing
