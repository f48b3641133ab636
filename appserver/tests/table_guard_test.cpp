// The operations that create, drop, empty, convert or rebuild a whole table, swept over the
// firm's own tables (the accounting periods SchPer, the settings ASYS, the users SPOTR and the
// journal SAVAR) as users with each operation's right: every one refused by name and nothing
// changed; then a firm whose files do not hold the tables and columns of the migrations is
// closed at start while the others work, and the data folder's check names what is missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "admin/posting/PasswordHash.h"
#include "appserver/AppServer.h"
#include "appserver/FirmSchema.h"
#include "appserver/Sessions.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "platform/net/RpcClient.h"
#include "server/TServerMethods1Client.h"
#include "server/api/CallContext.h"
#include "testing/ReadyDataDir.h"

using namespace appserver;

namespace table_guard_test {

constexpr const char* kAdminPassword = "Админ-парола 1";
constexpr int kStatementClerk = 4; // the statements' editors only: 4/802/819 and 4/802/820
constexpr const char* kClerkPassword = "четвърта";
constexpr int kSecondFirm = 2;

std::string TempDir() {
    static std::atomic<int> n{0};
    const std::string dir = core::TempRoot() + "/pelva-table-guard-" + std::to_string(::getpid()) +
                            "-" + std::to_string(n++);
    std::filesystem::remove_all(dir);
    return dir;
}

struct Client {
    net::RpcClient conn;
    std::unique_ptr<TServerMethods1Client> app;
    std::string identity;
    std::int64_t refusal = 0;
    std::string message;

    bool LogIn(int port, const std::string& machine, int user, const std::string& password,
               int firm = kDemoFirmId) {
        conn.Connect("127.0.0.1", port, machine + '\0' + std::to_string(user), password, 5000);
        app = std::make_unique<TServerMethods1Client>(conn);
        std::int32_t lang = 0, last = 0, arh = 0, state = 0;
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        if (app->UserInit(std::to_string(user), identity, lang, last, stream, size) != user)
            return false;
        const bool in = app->FirmaLogin(firm, stream, size, arh, state, message);
        refusal = size;
        return in;
    }
};

// The firm's own tables that no operation changing whole tables may touch.
const std::vector<std::pair<std::string, std::string>> kVictims = {
    {"DBSys", "SchPer"}, {"DBSys", "ASYS"}, {"DBPelva", "SPOTR"}, {"DBSys", "SAVAR"}};

// What each operation that changes whole tables is swept with: the operations a workstation
// names the table of (called through the server), and those whose tables are fixed (their
// registered kind checked against the victims).
const std::set<std::string> kCalledWithATable = {"ConvertStatementTable", "DeleteRemoteTable",
                                                 "EmptyDataBase", "MaintainStore",
                                                 "EraseCatalogues"};
const std::set<std::string> kFixedTables = {"NatrupDayToArh", "ClearMonthPostings", "SAVARRet",
                                            "ResetSavar"};

class TableGuardTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = TempDir();
        options_ = testkit::TestServerOptions(dir_, kAdminPassword);
        testkit::CopyReadyDataDir(options_);
        Start();
        UserRecord u;
        u.Id = kStatementClerk;
        u.Name = "Потребител 4";
        u.PassHash = admin::HashPassword(kClerkPassword, admin::PasswordCost::Minimum);
        server_->Store().AddUser(u);
        server_->Store().AddFirmUser(kDemoFirmId, kStatementClerk);
        server_->Firms().Prepare(kDemoFirmId, {"", {{kStatementClerk, u.Name, "", false}}});
        Exec("INSERT INTO DBPelva.Prava VALUES (4, 4, 802, 819), (4, 4, 802, 820);"
             // Rows in the tables that are empty in a new firm, so that emptying shows.
             "INSERT INTO DBSys.F_PROD (NDoc, NCUST, Godina, Mesec, ObSuma) VALUES "
             "('0000000001', 'K1', 2024, 3, 120);"
             "INSERT INTO DBSys.SAVAR (No, STName, STAlias, Sud, SKods) VALUES "
             "(1, 'Klienty', 'DBKart', 'K9', 0);"
             "INSERT INTO DbSysA.SYS_VD_A (Godina, Mesec, NED, SAR1, SAR2) VALUES "
             "(2024, 1, 1, 1, 1);");
    }
    void TearDown() override {
        server_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    void Start() {
        server_ = std::make_unique<AppServer>(options_);
        server_->Open();
        server_->Start();
    }
    void Restart() {
        server_.reset();
        Start();
    }

    std::string FirmDir(int firm) const {
        return options_.DataDir + "/firms/" + std::to_string(firm);
    }
    void Exec(const std::string& sql, int firm = kDemoFirmId) {
        data::Session s(FirmDir(firm));
        s.Db().ExecuteScript(sql);
    }
    std::string Text(const std::string& sql, int firm = kDemoFirmId) {
        data::Session s(FirmDir(firm));
        const auto v = s.Db().QueryValue(sql);
        return v.IsNull() ? "<null>" : v.AsString();
    }
    // A table's columns and every row, as text.
    std::string Content(const std::string& alias, const std::string& table) {
        const std::string columns = Text("SELECT group_concat(name, ',') FROM pragma_table_info('" +
                                         table + "', '" + alias + "')");
        return columns + " | " +
               Text("SELECT count(*) || ':' || COALESCE(group_concat(quote(x.rowid)), '') FROM " +
                    alias + "." + table + " AS x");
    }
    std::string LogText() {
        return core::ReadWholeFile(options_.DataDir + "/logs/server.log").value_or("");
    }

    std::string dir_;
    ServerOptions options_;
    std::unique_ptr<AppServer> server_;
};

TEST_F(TableGuardTest, EveryOperationThatChangesWholeTablesRefusesTheFirmsOwnTables) {
    std::map<std::string, std::string> before;
    for (const auto& [alias, table] : kVictims)
        before[table] = Content(alias, table);
    const std::string erasedBefore = Content("DbSysA", "SYS_VD_A");

    Client clerk, admin;
    ASSERT_TRUE(clerk.LogIn(server_->Port(), "4004", kStatementClerk, kClerkPassword))
        << clerk.refusal;
    ASSERT_TRUE(admin.LogIn(server_->Port(), "1001", kAdminUserId, kAdminPassword));

    for (const auto& [alias, table] : kVictims) {
        // The statements' editor converts (each kind) only definition tables.
        for (int kind = 0; kind <= 2; ++kind) {
            std::string msg;
            EXPECT_FALSE(clerk.app->ConvertStatementTable(table, kind, msg)) << table << kind;
            EXPECT_NE(msg.find(table), std::string::npos) << msg;
        }
        // A session drops its own work tables only, in any of the databases.
        for (int db = 0; db <= 3; ++db)
            EXPECT_FALSE(clerk.app->DeleteRemoteTable(table, db)) << table << db;
        EXPECT_NE(
            LogText().find("Таблицата " + alias + "." + table + " не е работна таблица на сесията"),
            std::string::npos)
            << table;
        // The administrator's erasing before going live empties its registered tables only:
        // a list naming another one is refused whole.
        Exec("INSERT INTO DBSys.TbEmpt (AliasName, TableName, DelFlag) VALUES ('" + alias + "', '" +
             table + "', 1)");
        std::string reason;
        EXPECT_FALSE(admin.app->EmptyDataBase(reason)) << table;
        Exec("DELETE FROM DBSys.TbEmpt WHERE AliasName = '" + alias + "' AND TableName = '" +
             table + "'");
        // ...and so does the erasing of the catalogues the list KARTMAS marks.
        Exec("INSERT INTO DBKart.KARTMAS (ID, NAME, DelFlag) VALUES (900, '" + table + "', 1)");
        EXPECT_FALSE(admin.app->EraseCatalogues(false, reason)) << table;
        Exec("DELETE FROM DBKart.KARTMAS WHERE ID = 900");
        // The store's maintenance is the administrator's; it rebuilds the declared tables of
        // the archive, the daily array, the firm's data and the cards only, keeping every row.
        std::string log, msg;
        EXPECT_FALSE(clerk.app->MaintainStore(alias + "." + table, "ReFill", log, msg)) << table;
    }
    {
        std::string log, msg;
        EXPECT_FALSE(admin.app->MaintainStore("DBPelva.SPOTR", "ReFill", log, msg));
        EXPECT_NE(msg.find("Таблицата DBPelva.SPOTR не е"), std::string::npos) << msg;
    }
    for (const char* table : {"SchPer", "SAVAR"})
        EXPECT_NE(LogText().find("Таблицата DBSys." + std::string(table) +
                                 " не е таблица, която се изчиства при привеждане в експлоатация"),
                  std::string::npos)
            << table;
    for (const auto& [alias, table] : kVictims)
        EXPECT_EQ(Content(alias, table), before[table]) << table;
    EXPECT_EQ(Content("DbSysA", "SYS_VD_A"), erasedBefore); // the refused run changed nothing

    // Every operation the guard knows is swept: through the server above, or by its kind here.
    const auto& guard = server_->TableWrites().WholeTables();
    std::set<std::string> guarded;
    auto firm = server_->Firms().Open(kDemoFirmId);
    const server::CallContext ctx;
    for (const auto& g : guard.Operations()) {
        guarded.insert(g.Operation);
        EXPECT_TRUE(kCalledWithATable.count(g.Operation) || kFixedTables.count(g.Operation))
            << g.Operation << " is not swept";
        for (const auto& [alias, table] : kVictims) {
            const bool own =
                ((g.Operation == "SAVARRet" || g.Operation == "ResetSavar") && table == "SAVAR") ||
                (g.Operation == "MaintainStore" && alias != "DBPelva");
            EXPECT_EQ(guard.Refusal(g.Operation, g.Kind, *firm, ctx, alias, table).empty(), own)
                << g.Operation << " " << table;
        }
    }
    for (const auto& op : kCalledWithATable)
        EXPECT_TRUE(guarded.count(op)) << op;
    for (const auto& op : kFixedTables)
        EXPECT_TRUE(guarded.count(op)) << op;
    // An operation asking with a kind it was not registered for is refused too.
    EXPECT_FALSE(guard
                     .Refusal("ClearMonthPostings", server::TableKind::DayProcessing, *firm, ctx,
                              "DbSysD", "S_OV_D")
                     .empty());
    // ...and each one's own tables pass.
    EXPECT_EQ(guard.Refusal("NatrupDayToArh", server::TableKind::DayProcessing, *firm, ctx,
                            "DbSysD", "S_OV_D"),
              "");
    EXPECT_EQ(guard.Refusal("EmptyDataBase", server::TableKind::ErasedBeforeGoingLive, *firm, ctx,
                            "DbSysA", "S_MST_A"),
              "");
    EXPECT_EQ(guard.Refusal("ConvertStatementTable", server::TableKind::StatementDefinition, *firm,
                            ctx, "DBSys", "balansF"),
              "");
}

TEST_F(TableGuardTest, WorkTablesAndDefinitionTablesStillChange) {
    Client clerk;
    ASSERT_TRUE(clerk.LogIn(server_->Port(), "4004", kStatementClerk, kClerkPassword));
    // A definition table the users named, in the older layout, is rebuilt; the default one
    // needs nothing.
    Exec("CREATE TABLE DBSys.BalansStar (ARazd VARCHAR(200), AOtchSt VARCHAR(250), "
         "PRazd VARCHAR(200), POtchSt VARCHAR(250));"
         "INSERT INTO DBSys.BalansStar VALUES ('Машини', '204', 'Капитал', '101')");
    std::string msg;
    EXPECT_TRUE(clerk.app->ConvertStatementTable("BalansStar", 1, msg)) << msg;
    EXPECT_EQ(Text("SELECT RowId || ':' || ARazd FROM DBSys.BalansStar"), "1:Машини");
    EXPECT_TRUE(clerk.app->ConvertStatementTable("balansF", 1, msg)) << msg;
    EXPECT_EQ(msg, "Не се налага конвертиране!");
    // The income statement's rebuild is not the balance sheet's to do, nor the other way round.
    EXPECT_FALSE(clerk.app->ConvertStatementTable("OtchF", 1, msg));
    EXPECT_EQ(msg, "Таблицата OtchF не е дефиниция на баланс");
    EXPECT_FALSE(clerk.app->ConvertStatementTable("BalansStar", 2, msg));
    // A work table of the session is dropped; another session's is not.
    Client other;
    ASSERT_TRUE(other.LogIn(server_->Port(), "1001", kAdminUserId, kAdminPassword));
    Exec("CREATE TABLE DbSysD.IntrZ_" + clerk.identity +
         " (A INTEGER); CREATE TABLE DbSysD.IntrZ_" + other.identity + " (A INTEGER)");
    EXPECT_FALSE(clerk.app->DeleteRemoteTable("IntrZ_" + other.identity, 2));
    EXPECT_TRUE(clerk.app->DeleteRemoteTable("IntrZ_" + clerk.identity, 2));
    EXPECT_EQ(Text("SELECT group_concat(name) FROM DbSysD.sqlite_master WHERE name LIKE 'IntrZ%'"),
              "IntrZ_" + other.identity);
}

TEST_F(TableGuardTest, ConvertingTheRegisterAndTheSettingsIsRefusedAndTheServerStillStarts) {
    const std::string settings = Text("SELECT count(*) || ':' || group_concat(VidRab || '/' || "
                                      "SubRab || '/' || Nomer || '/' || VidNastr || '=' || "
                                      "COALESCE(Nastr, ''), ';') FROM DBSys.ASYS");
    const std::string invoices = Content("DBSys", "F_PROD");
    // The user of the issue: the balance-sheet definitions are the only administrative right.
    Exec("DELETE FROM DBPelva.Prava WHERE Spotr_Id = 4 AND Spotr_L3 = 820");
    Client clerk;
    ASSERT_TRUE(clerk.LogIn(server_->Port(), "4004", kStatementClerk, kClerkPassword));
    std::string msg;
    EXPECT_FALSE(clerk.app->ConvertStatementTable("F_PROD", 1, msg));
    EXPECT_EQ(msg, "Таблицата DBSys.F_PROD не е таблица с дефиниция на отчет: операцията "
                   "ConvertStatementTable не може да я променя");
    EXPECT_FALSE(clerk.app->ConvertStatementTable("ASYS", 1, msg));
    EXPECT_EQ(msg, "Таблицата DBSys.ASYS не е таблица с дефиниция на отчет: операцията "
                   "ConvertStatementTable не може да я променя");
    clerk.conn.Close();

    Restart();
    EXPECT_EQ(server_->FirmClosed(kDemoFirmId), std::nullopt);
    EXPECT_EQ(Text("SELECT count(*) || ':' || group_concat(VidRab || '/' || SubRab || '/' || "
                   "Nomer || '/' || VidNastr || '=' || COALESCE(Nastr, ''), ';') FROM DBSys.ASYS"),
              settings);
    EXPECT_EQ(Content("DBSys", "F_PROD"), invoices);
    Client again;
    EXPECT_TRUE(again.LogIn(server_->Port(), "4004", kStatementClerk, kClerkPassword))
        << again.refusal << " " << again.message;
    std::ostringstream check;
    EXPECT_TRUE(CheckDataFolder(options_.DataDir, check)) << check.str();
}

TEST_F(TableGuardTest, AFirmWhoseSettingsLackAColumnIsClosedAndTheOthersWork) {
    server_->Store().AddFirm({kSecondFirm, "Втора фирма ООД", false});
    server_->Store().AddFirmUser(kSecondFirm, kAdminUserId);
    server_->Firms().Prepare(kSecondFirm,
                             {"Втора фирма ООД", {{kAdminUserId, kAdminName, "", true}}});
    server_.reset();
    // The second firm's settings replaced by a table of another layout, as the issue's
    // conversion left them; the demo firm has what the commit records bring (a private table
    // beside its own and a file of its own, made here when the store does not make them),
    // which is no mismatch.
    Exec("ALTER TABLE DBSys.ASYS RENAME TO ASYS_Old;"
         "CREATE TABLE DBSys.ASYS (RowId INTEGER NOT NULL PRIMARY KEY, ARazd VARCHAR(200), "
         "SubRab INTEGER, Nomer INTEGER, VidNastr INTEGER, Nastr TEXT)",
         kSecondFirm);
    Exec("CREATE TABLE IF NOT EXISTS DBSys.CommitMarks (Id INTEGER PRIMARY KEY, Mark TEXT)");
    {
        data::Database commits(options_.DataDir + "/firms/1/Commits.db");
        commits.ExecuteScript(
            "CREATE TABLE IF NOT EXISTS CommitRecords (Id INTEGER PRIMARY KEY, Body BLOB);"
            "CREATE TABLE IF NOT EXISTS CommitRecordParts (Id INTEGER, Part BLOB)");
    }

    Start(); // does not throw
    const auto closed = server_->FirmClosed(kSecondFirm);
    ASSERT_TRUE(closed.has_value());
    EXPECT_NE(closed->find("DBSys.ASYS: липсва полето VidRab"), std::string::npos) << *closed;
    EXPECT_EQ(server_->FirmClosed(kDemoFirmId), std::nullopt);
    EXPECT_NE(LogText().find("SchemaMismatch: Фирма 2: DBSys.ASYS: липсва полето VidRab"),
              std::string::npos)
        << LogText();

    Client first, second;
    EXPECT_TRUE(first.LogIn(server_->Port(), "1001", kAdminUserId, kAdminPassword, kDemoFirmId))
        << first.refusal << " " << first.message;
    std::string name;
    EXPECT_TRUE(first.app->NoToName("DBPelva", "SPOTR", "SPOTRNm_Text", "1", name));
    EXPECT_FALSE(name.empty());
    EXPECT_FALSE(second.LogIn(server_->Port(), "1002", kAdminUserId, kAdminPassword, kSecondFirm));
    EXPECT_EQ(second.refusal, kFirmClosed);
    EXPECT_NE(second.message.find("DBSys.ASYS: липсва полето VidRab"), std::string::npos)
        << second.message;

    std::ostringstream check;
    EXPECT_FALSE(CheckDataFolder(options_.DataDir, check));
    const std::string out = check.str();
    EXPECT_NE(out.find("firms/2/DBSys.db: НЕ Е ЦЯЛ: таблиците не съответстват на миграциите\n"
                       "  DBSys.ASYS: липсва полето VidRab\n"),
              std::string::npos)
        << out;
    EXPECT_NE(out.find("firms/1/DBSys.db: цял"), std::string::npos) << out;
    EXPECT_NE(out.find("firms/1/Commits.db: цял"), std::string::npos) << out;
    EXPECT_NE(out.find("firms/2/DBKart.db: цял"), std::string::npos) << out;
}

// A firm whose file the store cannot read is closed, and the workstation is told the cause in
// words; the store's own text is in the log only.
TEST_F(TableGuardTest, AFirmWithADamagedFileIsClosedWithItsCauseInWords) {
    server_->Store().AddFirm({kSecondFirm, "Втора фирма ООД", false});
    server_->Store().AddFirmUser(kSecondFirm, kAdminUserId);
    server_->Firms().Prepare(kSecondFirm,
                             {"Втора фирма ООД", {{kAdminUserId, kAdminName, "", true}}});
    server_.reset();
    const std::string file = options_.DataDir + "/firms/2/DBKart.db";
    for (const char* tail : {"", "-wal", "-shm"})
        std::filesystem::remove(file + tail);
    std::ofstream(file, std::ios::binary) << std::string(8192, 'x');

    Start();
    const auto closed = server_->FirmClosed(kSecondFirm);
    ASSERT_TRUE(closed.has_value());
    EXPECT_NE(closed->find("Файл с данни на фирмата на сървъра е повреден"), std::string::npos)
        << *closed;
    EXPECT_EQ(closed->find("database"), std::string::npos) << *closed;
    EXPECT_NE(LogText().find("file is not a database"), std::string::npos) << LogText();
    Client second;
    EXPECT_FALSE(second.LogIn(server_->Port(), "1002", kAdminUserId, kAdminPassword, kSecondFirm));
    EXPECT_EQ(second.refusal, kFirmClosed);
    EXPECT_EQ(second.message, *closed);
}

TEST_F(TableGuardTest, TheCheckNamesAMissingTableAndAMissingFile) {
    server_.reset();
    Exec("DROP TABLE DBSys.SAVAR");
    std::filesystem::remove(options_.DataDir + "/firms/1/DBProd.db");
    std::ostringstream check;
    EXPECT_FALSE(CheckDataFolder(options_.DataDir, check));
    EXPECT_NE(check.str().find("DBSys.SAVAR: липсва таблицата"), std::string::npos) << check.str();
    EXPECT_NE(check.str().find("firms/1/DBProd.db: ЛИПСВА"), std::string::npos) << check.str();
}

} // namespace table_guard_test
