// The server in-process on 127.0.0.1 (port 0), reached as a workstation reaches it: the
// transport, the generated proxies, the login sequence, firm logins and their refusals,
// passwords, session reports, remote shutdown, pushes, restarts and the update server.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>

#include "admin/posting/PasswordHash.h"
#include "appserver/AppServer.h"
#include "platform/core/Clock.h"
#include "platform/core/Paths.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "platform/net/RpcClient.h"
#include "server/TServerMethods1Client.h"
#include "server/TUpdateServerMethods1Client.h"

using namespace appserver;

namespace server_login_test {

constexpr const char* kAdminPassword = "Админ-парола 1";

std::string TempDir(const char* what) {
    static std::atomic<int> n{0};
    const std::string dir = core::TempRoot() + "/pelva-appserver-" + what + "-" +
                            std::to_string(::getpid()) + "-" + std::to_string(n++);
    std::filesystem::remove_all(dir);
    return dir;
}

std::string ReadFile(const std::string& path) {
    return core::ReadWholeFile(path).value_or("");
}

// A workstation: its connection and the proxy on it.
struct Workstation {
    net::RpcClient conn;
    std::unique_ptr<TServerMethods1Client> app;
    std::string machine;
};

struct UserLogin {
    int result = 0;
    std::string session;
    int lang = -1;
    int lastFid = -1;
    std::unique_ptr<data::MemTable> firms;
};

struct FirmLogin {
    bool ok = false;
    std::int64_t size = 0;
    std::int32_t arhCounter = -1;
    std::int32_t dbState = -1;
    std::unique_ptr<data::MemTable> rights;
};

// Texts the server pushes to one workstation.
struct Inbox {
    std::mutex m;
    std::condition_variable cv;
    std::vector<std::string> texts;
    void Add(const std::string& t) {
        {
            std::lock_guard<std::mutex> lock(m);
            texts.push_back(t);
        }
        cv.notify_all();
    }
    bool WaitFor(const std::string& t) {
        std::unique_lock<std::mutex> lock(m);
        return cv.wait_for(lock, std::chrono::seconds(10),
                           [&] { return std::find(texts.begin(), texts.end(), t) != texts.end(); });
    }
};

class ServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = TempDir("srv");
        Restart(BaseOptions());
    }
    void TearDown() override {
        server_.reset();
        core::SetClock(nullptr);
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    ServerOptions BaseOptions() {
        ServerOptions o;
        o.DataDir = dir_;
        o.ListenPort = 0;
        o.AdminPassword = kAdminPassword;
        o.PasswordCost = admin::PasswordCost::Minimum;
        return o;
    }
    void Restart(const ServerOptions& o) {
        server_.reset();
        server_ = std::make_unique<AppServer>(o);
        opened_ = server_->Open();
        server_->Start();
    }

    std::unique_ptr<Workstation> Connect(const std::string& machine, const std::string& user,
                                         const std::string& password) {
        auto w = std::make_unique<Workstation>();
        w->machine = machine;
        w->conn.Connect("127.0.0.1", server_->Port(), machine + std::string(1, '\0') + user,
                        password, 5000);
        w->app = std::make_unique<TServerMethods1Client>(w->conn);
        return w;
    }
    std::unique_ptr<Workstation> ConnectAdmin(const std::string& machine = "1001") {
        return Connect(machine, "1", kAdminPassword);
    }

    static UserLogin DoUserInit(Workstation& w, const std::string& user) {
        UserLogin r;
        r.session = w.machine;
        std::int32_t lang = -1, last = -1;
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        r.result = w.app->UserInit(user, r.session, lang, last, stream, size);
        r.lang = lang;
        r.lastFid = last;
        if (stream) {
            EXPECT_TRUE(data::StreamToMemTable(stream, r.firms, size, true));
        }
        return r;
    }
    static FirmLogin DoFirmaLogin(Workstation& w, int firm) {
        FirmLogin r;
        std::unique_ptr<data::Stream> stream;
        std::string msg = "x";
        r.ok = w.app->FirmaLogin(firm, stream, r.size, r.arhCounter, r.dbState, msg);
        if (r.ok) {
            EXPECT_TRUE(stream);
            EXPECT_TRUE(data::StreamToMemTable(stream, r.rights, r.size, true));
        } else {
            EXPECT_FALSE(stream);
        }
        return r;
    }

    // A user of the server and, when asked, of firm `firm` with or without rights.
    void AddUser(int id, const std::string& password, bool isAdmin, int firm, bool rights) {
        UserRecord u;
        u.Id = id;
        u.Name = "Потребител " + std::to_string(id);
        u.PassHash = admin::HashPassword(password, admin::PasswordCost::Minimum);
        u.IsAdmin = isAdmin;
        server_->Store().AddUser(u);
        if (firm > 0) {
            server_->Store().AddFirmUser(firm, id);
            server_->Firms().Prepare(firm, {"", {{id, u.Name, "", rights}}});
        }
    }
    void AddFirm(int id, const std::string& name) {
        server_->Store().AddFirm({id, name, false});
        server_->Store().AddFirmUser(id, 1);
        server_->Firms().Prepare(id, {name, {{1, kAdminName, "", true}}});
    }
    std::int64_t FirmCount(int firm, const std::string& sql) {
        data::Session s(server_->Firms().FirmDir(firm));
        return s.Db().QueryValue(sql).AsLargeInt();
    }

    core::ManualClock clock_; // installed by the tests that need it; outlives the server
    std::string dir_;
    std::unique_ptr<AppServer> server_;
    OpenResult opened_;
};

TEST_F(ServerTest, LoginSequenceGivesTheFirmsAndTheRightsInMenuOrder) {
    EXPECT_TRUE(opened_.FirstStart);
    EXPECT_EQ(opened_.GeneratedAdminPassword, ""); // given, so not generated
    auto w = ConnectAdmin();

    const std::string version = w->app->GetServerVersion(true);
    const auto parts = core::Split(version, '@');
    ASSERT_EQ(parts.size(), 3u) << version;
    EXPECT_EQ(parts[0], AppServer::ProgramVersion());
    EXPECT_EQ(parts[0], w->app->GetServerVersion(false));
    EXPECT_EQ(parts[1].size(), 10u);
    EXPECT_EQ(parts[1][2], '.');
    EXPECT_EQ(parts[2], ""); // no backup server configured

    auto login = DoUserInit(*w, "1");
    EXPECT_EQ(login.result, 1);
    EXPECT_FALSE(login.session.empty());
    EXPECT_NE(login.session, w->conn.SessionToken()); // the secret token never comes back
    EXPECT_EQ(login.lang, 0);
    EXPECT_EQ(login.lastFid, kDemoFirmId);
    ASSERT_TRUE(login.firms);
    ASSERT_EQ(login.firms->RecordCount(), 1);
    EXPECT_EQ(login.firms->FieldByName("ID").AsInteger(), kDemoFirmId);
    EXPECT_EQ(login.firms->FieldByName("Name").AsString(), kDemoFirmName);

    auto firm = DoFirmaLogin(*w, kDemoFirmId);
    ASSERT_TRUE(firm.ok);
    EXPECT_EQ(firm.dbState, 800);
    EXPECT_EQ(firm.arhCounter, 0);
    auto& r = *firm.rights;
    EXPECT_EQ(r.RecordCount(), FirmCount(kDemoFirmId, "SELECT count(*) FROM DBPelva.SVIRAL3"));
    for (const char* f :
         {"SVIRAL1_id", "SVIRAL1_text", "SVIRAL2_id", "SVIRAL2_text", "SVIRAL3_id", "SVIRAL3_text"})
        EXPECT_TRUE(r.FindField(f)) << f;
    // Grouped by level 1, then level 2, in menu order.
    std::vector<std::int64_t> keys;
    for (r.First(); !r.Eof(); r.Next())
        keys.push_back(r.FieldByName("SVIRAL1_id").AsInteger() * 100000000LL +
                       r.FieldByName("SVIRAL2_id").AsInteger() * 10000LL +
                       r.FieldByName("SVIRAL3_id").AsInteger());
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    ASSERT_TRUE(r.Locate("SVIRAL1_id;SVIRAL2_id;SVIRAL3_id", {1, 705, 301}));
    EXPECT_EQ(r.FieldByName("SVIRAL1_text").AsString(), "Документи");
    EXPECT_EQ(r.FieldByName("SVIRAL3_text").AsString(), "Преместване от склад в склад");
    ASSERT_TRUE(r.Locate("SVIRAL1_id;SVIRAL2_id;SVIRAL3_id", {4, 702, 755}));
    EXPECT_EQ(r.FieldByName("SVIRAL3_text").AsString(), "Картотека материали и стоки");

    const auto events = server_->Store().LastEvents(2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Event, "UserInit");
    EXPECT_EQ(events[1].Event, "FirmaLogin");
    EXPECT_EQ(events[1].FirmId, kDemoFirmId);
    EXPECT_EQ(events[1].Session, login.session);
}

TEST_F(ServerTest, WrongPasswordsAndUnknownUsersAreRefused) {
    AddUser(2, "втора", false, kDemoFirmId, true);
    const std::vector<std::pair<std::string, std::string>> refused = {
        {std::string("1001\0"
                     "1",
                     6),
         "грешна"},
        {std::string("1001\0"
                     "1",
                     6),
         ""},
        {std::string("1001\0"
                     "2",
                     6),
         kAdminPassword}, // another user's password
        {std::string("1001\0"
                     "9",
                     6),
         kAdminPassword}, // no such user
        {std::string("1001\0"
                     "x",
                     6),
         kAdminPassword},
        {"1", kAdminPassword}, // no workstation id
    };
    for (const auto& [user, password] : refused) {
        net::RpcClient c;
        try {
            c.Connect("127.0.0.1", server_->Port(), user, password, 5000);
            ADD_FAILURE() << "accepted: " << password;
        } catch (const net::AuthenticationError& e) {
            EXPECT_NE(e.Message().find("Authentication manager rejected user credentials"),
                      std::string::npos);
        }
    }
    EXPECT_NO_THROW(Connect("1001", "2", "втора"));
}

TEST_F(ServerTest, CallsNeedASessionAndAUserLogin) {
    net::RpcClient never;
    TServerMethods1Client noSession(never);
    EXPECT_ANY_THROW(noSession.GetServerVersion(true));

    auto w = ConnectAdmin();
    const std::string token = w->conn.SessionToken();
    // Before UserInit only the version check and the log are open.
    EXPECT_NO_THROW(w->app->GetServerVersion(true));
    std::unique_ptr<data::Stream> s;
    std::int64_t size = 0;
    std::int32_t a = 0, b = 0;
    std::string msg;
    EXPECT_THROW(w->app->FirmaLogin(1, s, size, a, b, msg), net::RemoteError);
    EXPECT_THROW(w->app->ChangeUserPassword(1, kAdminPassword, "нова"), net::RemoteError);

    ASSERT_EQ(DoUserInit(*w, "1").result, 1);
    ASSERT_TRUE(DoFirmaLogin(*w, kDemoFirmId).ok);
    // An operation this server does not carry: an error naming it; the session goes on.
    try {
        w->app->SetDayState(800);
        ADD_FAILURE() << "SetDayState answered";
    } catch (const net::RemoteError& e) {
        EXPECT_NE(e.Message().find("SetDayState"), std::string::npos);
    }
    EXPECT_FALSE(w->app->GetServerTime().empty());

    // A closed session is gone for good.
    w->conn.Close();
    net::RpcClient replay;
    EXPECT_ANY_THROW(TServerMethods1Client(replay).GetServerTime());
    EXPECT_FALSE(server_->Sessions().Find(token));
}

TEST_F(ServerTest, TheUserIsTheConnectionsOwnAndSessionsStaySeparate) {
    AddUser(2, "втора", false, kDemoFirmId, true);
    auto a = ConnectAdmin("1001");
    auto b = Connect("2002", "2", "втора");

    // Workstation B cannot become the administrator by sending his number.
    EXPECT_EQ(DoUserInit(*b, "1").result, 0);
    const auto lb = DoUserInit(*b, "2");
    EXPECT_EQ(lb.result, 2);
    const auto la = DoUserInit(*a, "1");
    EXPECT_EQ(la.result, 1);
    EXPECT_NE(la.session, lb.session);

    ASSERT_TRUE(DoFirmaLogin(*a, kDemoFirmId).ok);
    a->app->WriteExtendData(1, "3");
    a->app->WriteExtendData(2, "Папка 7");
    a->app->StartMenu(1, 703, 789);
    b->app->StartMenu(4, 702, 755);

    const auto sa = *server_->Sessions().Find(a->conn.SessionToken());
    const auto sb = *server_->Sessions().Find(b->conn.SessionToken());
    EXPECT_EQ(sa.User.UserId, 1);
    EXPECT_EQ(sa.FirmId, kDemoFirmId);
    EXPECT_EQ(sa.Branch, "3");
    EXPECT_EQ(sa.Folder, "Папка 7");
    EXPECT_EQ(sa.Feature, 789);
    EXPECT_EQ(sb.User.UserId, 2);
    EXPECT_EQ(sb.FirmId, 0); // A's firm login is not B's
    EXPECT_EQ(sb.Branch, "");
    EXPECT_EQ(sb.Menu1, 4);
    EXPECT_EQ(sb.Feature, 755);
    ASSERT_TRUE(DoFirmaLogin(*b, kDemoFirmId).ok);
}

TEST_F(ServerTest, FirmLoginRefusals) {
    AddFirm(2, "Втора фирма ООД");
    AddFirm(3, "Трета фирма ООД");
    AddFirm(4, "Четвърта фирма ООД");
    AddFirm(5, "Пета фирма ООД");
    AddUser(5, "пет", false, kDemoFirmId, false); // in the firm, without rights
    AddUser(6, "шест", false, 0, false);          // in no firm
    {
        data::Session s(server_->Firms().FirmDir(2));
        s.Db().Execute("DELETE FROM DBPelva.Firma");
    }

    auto first = ConnectAdmin("1001");
    ASSERT_EQ(DoUserInit(*first, "1").result, 1);
    ASSERT_TRUE(DoFirmaLogin(*first, kDemoFirmId).ok);

    auto sameMachine = ConnectAdmin("1001");
    ASSERT_EQ(DoUserInit(*sameMachine, "1").result, 1);
    auto otherMachine = ConnectAdmin("2002");
    ASSERT_EQ(DoUserInit(*otherMachine, "1").result, 1);
    auto noRights = Connect("1001", "5", "пет");
    ASSERT_EQ(DoUserInit(*noRights, "5").result, 5);
    auto noFirm = Connect("1001", "6", "шест");
    ASSERT_EQ(DoUserInit(*noFirm, "6").result, 6);
    EXPECT_EQ(DoUserInit(*noFirm, "6").firms->RecordCount(), 0);

    server_->Store().SetFirmMaintenance(4, true);
    const std::vector<std::tuple<Workstation*, int, int>> cases = {
        {sameMachine.get(), kDemoFirmId, -100}, {noRights.get(), kDemoFirmId, -200},
        {noFirm.get(), kDemoFirmId, -200},      {otherMachine.get(), 3, -400},
        {sameMachine.get(), 99, -500},          {sameMachine.get(), 4, -600},
        {sameMachine.get(), 2, -800},
    };
    for (const auto& [w, firm, code] : cases) {
        const auto r = DoFirmaLogin(*w, firm);
        EXPECT_FALSE(r.ok) << code;
        EXPECT_EQ(r.size, code);
    }

    // Up to three firm sessions from one workstation; the fourth is refused.
    server_->Store().SetFirmMaintenance(4, false);
    ASSERT_TRUE(DoFirmaLogin(*sameMachine, 3).ok);
    auto third = ConnectAdmin("1001");
    ASSERT_EQ(DoUserInit(*third, "1").result, 1);
    ASSERT_TRUE(DoFirmaLogin(*third, 4).ok);
    auto fourth = ConnectAdmin("1001");
    ASSERT_EQ(DoUserInit(*fourth, "1").result, 1);
    EXPECT_EQ(DoFirmaLogin(*fourth, 5).size, -300);
    // Closing one frees its place.
    third->conn.Close();
    auto r = DoFirmaLogin(*fourth, 4);
    EXPECT_TRUE(r.ok);
    EXPECT_EQ(server_->Store().FindUser(1)->LastFid, 4);
}

TEST_F(ServerTest, MaintenanceRefusesUserLogins) {
    auto w = ConnectAdmin();
    server_->SetMaintenance(true);
    EXPECT_EQ(DoUserInit(*w, "1").result, -999);
    server_->SetMaintenance(false);
    EXPECT_EQ(DoUserInit(*w, "1").result, 1);
}

TEST_F(ServerTest, PasswordChange) {
    AddUser(2, "втора", false, kDemoFirmId, true);
    auto a = ConnectAdmin();
    auto b = Connect("2002", "2", "втора");
    ASSERT_EQ(DoUserInit(*a, "1").result, 1);
    ASSERT_EQ(DoUserInit(*b, "2").result, 2);

    EXPECT_FALSE(b->app->ChangeUserPassword(2, "грешна", "нова-2"));
    EXPECT_FALSE(b->app->ChangeUserPassword(2, "втора", "  "));
    EXPECT_FALSE(b->app->ChangeUserPassword(1, kAdminPassword, "превзета")); // not his own
    EXPECT_TRUE(b->app->ChangeUserPassword(2, "втора", "нова-2"));

    const std::string hash = server_->Store().FindUser(2)->PassHash;
    EXPECT_TRUE(admin::IsPasswordHash(hash));
    EXPECT_EQ(hash.find("нова-2"), std::string::npos);
    EXPECT_THROW(Connect("2002", "2", "втора"), net::AuthenticationError);
    EXPECT_NO_THROW(Connect("2002", "2", "нова-2"));
    EXPECT_NO_THROW(ConnectAdmin()); // the administrator's password is unchanged

    // An administrator may change another user's password, knowing it.
    EXPECT_FALSE(a->app->ChangeUserPassword(2, "втора", "трета"));
    EXPECT_TRUE(a->app->ChangeUserPassword(2, "нова-2", "трета"));
    EXPECT_NO_THROW(Connect("2002", "2", "трета"));
}

TEST_F(ServerTest, RemoteShutdownOnlyForAnAdministrator) {
    AddUser(2, "втора", false, kDemoFirmId, true);
    Inbox inbox; // outlives the connection whose channel fills it
    auto b = Connect("2002", "2", "втора");
    ASSERT_EQ(DoUserInit(*b, "2").result, 2);
    b->conn.StartCallbacks([&](const std::string& t) { inbox.Add(t); });
    EXPECT_FALSE(b->app->RemoteShutdown());
    EXPECT_FALSE(server_->StopRequested());
    EXPECT_EQ(server_->Store().LastEvents(1)[0].Event, "ShutdownRefused");

    auto a = ConnectAdmin();
    ASSERT_EQ(DoUserInit(*a, "1").result, 1);
    EXPECT_TRUE(a->app->RemoteShutdown());
    EXPECT_TRUE(server_->StopRequested());
    server_->WaitForStopRequest(); // returns at once
    EXPECT_TRUE(inbox.WaitFor(kShutdownMessage));
}

TEST_F(ServerTest, PushReachesOnlyTheSessionItIsFor) {
    Inbox ia, ib; // outlive the connections whose channels fill them
    auto a = ConnectAdmin("1001");
    auto b = ConnectAdmin("2002");
    const auto la = DoUserInit(*a, "1");
    DoUserInit(*b, "1");
    a->conn.StartCallbacks([&](const std::string& t) { ia.Add(t); });
    b->conn.StartCallbacks([&](const std::string& t) { ib.Add(t); });
    EXPECT_TRUE(server_->PushToSession(la.session, "#AdminMsg_Само за A"));
    EXPECT_FALSE(server_->PushToSession("няма-такава", "x"));
    EXPECT_EQ(server_->PushToAll("За всички"), 2);
    EXPECT_TRUE(ia.WaitFor("#AdminMsg_Само за A"));
    EXPECT_TRUE(ib.WaitFor("За всички"));
    b->conn.StopCallbacks();
    std::lock_guard<std::mutex> lock(ib.m);
    EXPECT_EQ(ib.texts, std::vector<std::string>{"За всички"});
}

TEST_F(ServerTest, SecondStartChangesNothingAndKeepsTheData) {
    {
        data::Session s(server_->Firms().FirmDir(kDemoFirmId));
        s.Db().Execute(
            "UPDATE DBPelva.Firma SET ST_Value = 'Моята фирма' WHERE ST_Name = 'F_Text'");
        s.Db().Execute("DELETE FROM DBPelva.Prava WHERE Spotr_L1 = 6");
        s.Db().Execute(
            "INSERT INTO DBPelva.MS(Ms_id, MS_Text) VALUES ('4119', 'Клиенти - чужбина')");
    }
    const auto rights = FirmCount(kDemoFirmId, "SELECT count(*) FROM DBPelva.Prava");
    const auto hash = server_->Store().FindUser(1)->PassHash;

    auto o = BaseOptions();
    o.AdminPassword = "друга парола"; // used on a first start only
    Restart(o);
    EXPECT_FALSE(opened_.FirstStart);
    EXPECT_EQ(server_->Store().Users().size(), 1u);
    EXPECT_EQ(server_->Store().Firms().size(), 1u);
    EXPECT_EQ(server_->Store().FindUser(1)->PassHash, hash);
    EXPECT_EQ(FirmCount(kDemoFirmId, "SELECT count(*) FROM DBPelva.Prava"), rights);
    EXPECT_EQ(FirmCount(kDemoFirmId, "SELECT count(*) FROM DBPelva.MS WHERE Ms_id = '4119'"), 1);
    data::Session s(server_->Firms().FirmDir(kDemoFirmId));
    EXPECT_EQ(
        s.Db().QueryValue("SELECT ST_Value FROM DBPelva.Firma WHERE ST_Name = 'F_Text'").AsString(),
        "Моята фирма");
    EXPECT_NO_THROW(ConnectAdmin());
}

TEST_F(ServerTest, AnEmptyDirectoryWithoutAPasswordGetsAGeneratedOne) {
    server_.reset();
    std::filesystem::remove_all(dir_);
    auto o = BaseOptions();
    o.AdminPassword.clear();
    Restart(o);
    ASSERT_TRUE(opened_.FirstStart);
    const std::string generated = opened_.GeneratedAdminPassword;
    EXPECT_GE(generated.size(), 12u);
    EXPECT_NO_THROW(Connect("1001", "1", generated));
    EXPECT_EQ(ReadFile(dir_ + "/logs/server.log").find(generated), std::string::npos);
}

TEST_F(ServerTest, PasswordsAreNeverStoredOrLoggedInClear) {
    AddUser(2, "втора-тайна", false, kDemoFirmId, true);
    EXPECT_THROW(Connect("1001", "2", "грешна-тайна"), net::AuthenticationError);
    auto w = Connect("1001", "2", "втора-тайна");
    DoUserInit(*w, "2");
    w->app->ChangeUserPassword(2, "втора-тайна", "нова-тайна");
    w->app->RemoteLogMessage("RemoteMsg", "Client Disconnecting Normally");

    for (const auto& u : server_->Store().Users())
        EXPECT_TRUE(admin::IsPasswordHash(u.PassHash)) << u.Id;
    EXPECT_EQ(FirmCount(kDemoFirmId, "SELECT count(*) FROM DBPelva.SPOTR WHERE "
                                     "coalesce(SPOTR_Pass, '') <> ''"),
              0); // the server's firm copies hold no password at all
    const std::string log = ReadFile(dir_ + "/logs/server.log");
    EXPECT_NE(log.find("Client Disconnecting Normally"), std::string::npos);
    const std::string db = ReadFile(dir_ + "/server.db") + ReadFile(dir_ + "/server.db-wal");
    for (const char* secret : {kAdminPassword, "втора-тайна", "грешна-тайна", "нова-тайна"}) {
        EXPECT_EQ(log.find(secret), std::string::npos) << secret;
        EXPECT_EQ(db.find(secret), std::string::npos) << secret;
    }
}

TEST_F(ServerTest, SessionValuesLogAndServerTime) {
    clock_.Set(core::EncodeDateTime(2024, 3, 5, 14, 7, 9));
    core::SetClock(&clock_);
    auto o = BaseOptions();
    o.BackupHost = "srv2";
    o.BackupPort = "211";
    o.ExtSessionTime = true;
    Restart(o);
    auto w = ConnectAdmin();
    EXPECT_EQ(core::Split(w->app->GetServerVersion(true), '@').back(), "srv2:211");
    ASSERT_EQ(DoUserInit(*w, "1").result, 1);
    EXPECT_TRUE(w->app->ExtSessionTime());
    EXPECT_EQ(w->app->GetServerTime(), "05.03.2024 14:07:09");
    EXPECT_TRUE(
        w->app->RemoteLogMessage("ClientERROR", "Form:TMainForm Tag:0  Msg:ред 1\r\nред 2"));
    EXPECT_NE(ReadFile(dir_ + "/logs/server.log").find("05.03.2024 14:07:09 ClientERROR: 1001_"),
              std::string::npos);
    EXPECT_NE(ReadFile(dir_ + "/logs/server.log").find("Msg:ред 1  ред 2\n"), std::string::npos);
}

TEST_F(ServerTest, AnIdleSessionEndsAndFreesItsPlace) {
    core::SetClock(&clock_);
    auto o = BaseOptions();
    o.SessionIdleSeconds = 600;
    Restart(o);
    auto a = ConnectAdmin("1001");
    ASSERT_EQ(DoUserInit(*a, "1").result, 1);
    ASSERT_TRUE(DoFirmaLogin(*a, kDemoFirmId).ok);

    clock_.Advance(601 * 1000);
    auto b = ConnectAdmin("2002"); // a connect looks for idle sessions
    ASSERT_EQ(DoUserInit(*b, "1").result, 1);
    EXPECT_TRUE(DoFirmaLogin(*b, kDemoFirmId).ok); // not -400: A is gone
    EXPECT_THROW(a->app->GetServerTime(), net::RemoteError);
    EXPECT_EQ(server_->Store().LastEvents(3)[0].Event, "Expired");
}

void WriteZip(const std::string& path, const std::string& entry, const std::string& content) {
    int err = 0;
    zip_t* z = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &err);
    ASSERT_TRUE(z);
    zip_source_t* src = zip_source_buffer(z, content.data(), content.size(), 0);
    ASSERT_GE(zip_file_add(z, entry.c_str(), src, ZIP_FL_OVERWRITE), 0);
    ASSERT_EQ(zip_close(z), 0);
}

TEST_F(ServerTest, UpdateServerOffersDownloadsAndAnswersTheAddress) {
    const std::string updates = dir_ + "-updates";
    std::filesystem::create_directories(updates + "/5.0.13");
    std::filesystem::create_directories(updates + "/5.0.9");
    std::filesystem::create_directories(updates + "/5.1.0"); // no package in it
    std::filesystem::create_directories(updates + "/notes");
    const std::string program(200000, 'x');
    WriteZip(updates + "/5.0.13/NewVer.zip", "NewVer.exe", program);
    WriteZip(updates + "/5.0.9/NewVer.zip", "NewVer.exe", "old");
    auto o = BaseOptions();
    o.UpdatesDir = updates;
    Restart(o);

    // The update account logs in with its own password and reaches nothing but the update
    // operations.
    server_->SetUpdatePassword("обновяване");
    net::RpcClient conn;
    conn.Connect("127.0.0.1", server_->Port(), kUpdateAccount, "обновяване", 5000);
    TUpdateServerMethods1Client upd(conn);
    const auto answer = core::Split(upd.CheckForUpdate_New("", "", "", "5.0.12", "", ""), '@');
    ASSERT_EQ(answer.size(), 3u);
    EXPECT_EQ(answer[0], "NEWVER");
    EXPECT_EQ(answer[1], "5.0.13");
    EXPECT_EQ(answer[2].size(), 10u);
    EXPECT_EQ(upd.CheckForUpdate_New("", "", "", "5.0.13", "", ""), "NOUPDATE");
    EXPECT_EQ(upd.GetRealIP(), "127.0.0.1");

    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, orgSize = 0;
    ASSERT_TRUE(upd.DownloadVerssion("127.0.0.1", "", "", "5.0.13", stream, size, orgSize));
    EXPECT_EQ(orgSize, static_cast<std::int64_t>(program.size()));
    EXPECT_EQ(size, static_cast<std::int64_t>(
                        std::filesystem::file_size(updates + "/5.0.13/NewVer.zip")));
    ASSERT_TRUE(stream);
    EXPECT_EQ(stream->Size(), size);
    for (const char* bad : {"5.0.14", "5.1.0", "../5.0.13", "5.0.13/../5.0.9", ""}) {
        std::unique_ptr<data::Stream> none;
        EXPECT_FALSE(upd.DownloadVerssion("", "", "", bad, none, size, orgSize)) << bad;
        EXPECT_FALSE(none);
    }
    TServerMethods1Client app(conn);
    EXPECT_THROW(app.GetServerVersion(true), net::RemoteError);
    std::filesystem::remove_all(updates);
}

} // namespace server_login_test
