// Settings by key and client SQL on the server in-process (127.0.0.1, port 0), reached through
// the generated proxy: reads with bound values, the alias form of the old texts, and the
// refusal of everything that is not a plain read of the session firm's data.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "admin/posting/PasswordHash.h"
#include "appserver/AppServer.h"
#include "appserver/SqlGuard.h"
#include "platform/core/DateTime.h"
#include "platform/core/Paths.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "platform/net/RpcClient.h"
#include "server/TServerMethods1Client.h"
#include "testing/ReadyDataDir.h"
#include "testing/ServerLogin.h"

using namespace appserver;

namespace data_sql_test {

// Runs a server on a fresh data directory for each fixture test, with two firms whose first bank
// differs in name, so that a row shows which firm it came from. Requests go through the proxy
// logged in to firm 1; what was really stored is then checked by opening a database session
// straight on a firm's directory. A refused query shows as a null table from Rows, an accepted one
// without matches as an empty table. The rewriting of alias table names is checked on its own,
// without a server.
constexpr const char* kAdminPassword = "Админ-парола 1";

// The process id separates parallel runs and the counter separates calls within one run. Anything
// left under the same name by an earlier process is deleted; the directory itself is not created
// here.
std::string TempDir() {
    static std::atomic<int> n{0};
    const std::string dir = core::TempRoot() + "/pelva-appserver-data-" +
                            std::to_string(::getpid()) + "-" + std::to_string(n++);
    std::filesystem::remove_all(dir);
    return dir;
}

class DataServerTest : public ::testing::Test {
protected:
    // The order matters: firm 2 is registered, linked to user 1 and prepared before Seed opens its
    // databases, and the login comes last, when both firms hold their rows.
    void SetUp() override {
        dir_ = TempDir();
        server_ = testkit::StartTestServer(dir_, kAdminPassword);
        server_->Store().AddFirm({2, "Втора фирма", false});
        server_->Store().AddFirmUser(2, 1);
        server_->Firms().Prepare(2, {"Втора фирма", {{1, kAdminName, "", true}}});
        Seed(1, "Първа банка");
        Seed(2, "Чужда банка");
        app_ = Login(conn_);
    }
    // The client goes before the server it talks to, and the files go after the server has let go
    // of them. The error_code form keeps a failed delete from throwing out of the teardown.
    void TearDown() override {
        app_.reset();
        server_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Two banks of the catalogue and a statement of each, one dated 15.03.2019.
    void Seed(int firm, const std::string& firstName) {
        data::Session s(server_->Firms().FirmDir(firm));
        // The name of bank 901 differs between the firms; 902 is the same in both.
        s.Db().Execute(
            "INSERT INTO DBKart.Banks (ID, BIC, Text_text) VALUES ('901', 'BNBGBGSD', ?),"
            " ('902', 'UNCRBGSF', 'Втора банка')",
            {firstName});
        s.Db().Execute(
            "INSERT INTO DBSys.ABankIzvlLv (Godina, Num, Bank, BankAcc, DataIzv, DataPosl)"
            " VALUES (2019, '1', '901', 'A1', '2019-03-15', '2019-03-14'),"
            " (2020, '1', '902', 'A2', '2020-01-02', '2019-12-31')");
    }
    // Reads past the server, so it can count rows of either firm and look into sqlite_master,
    // whatever the client's own queries are allowed to see.
    std::int64_t Count(int firm, const std::string& sql) {
        data::Session s(server_->Firms().FirmDir(firm));
        return s.Db().QueryValue(sql).AsLargeInt();
    }

    // The identity is the machine and the user number with a zero byte between them. The proxy is
    // made over the caller's connection, which has to outlive it. Failures use EXPECT because the
    // fatal ASSERT forms need a function returning void.
    std::unique_ptr<TServerMethods1Client> Login(net::RpcClient& conn, int firm = 1) {
        conn.Connect("127.0.0.1", server_->Port(), std::string("1001") + '\0' + "1", kAdminPassword,
                     5000);
        auto app = std::make_unique<TServerMethods1Client>(conn);
        EXPECT_TRUE(testkit::LogInUser1(*app, firm));
        return app;
    }

    // GetSQLResultTb(P) loaded as the workstation loads it; nullptr on False.
    std::unique_ptr<data::MemTable> Rows(const std::string& sql, const data::Bytes* params = {}) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0, idx = 0;
        const bool ok =
            params ? app_->GetSQLResultTbP(sql, *params, static_cast<std::int64_t>(params->size()),
                                           stream, size, idx, 1)
                   : app_->GetSQLResultTb(sql, stream, size, idx, 1);
        // Null stands for a refusal and must stay distinct from a table of zero rows.
        if (!ok)
            return nullptr;
        std::unique_ptr<data::MemTable> t;
        EXPECT_TRUE(data::StreamToMemTable(stream, t, size, true));
        return t;
    }

    std::string dir_;
    std::unique_ptr<AppServer> server_;
    net::RpcClient conn_;
    std::unique_ptr<TServerMethods1Client> app_;
};

TEST_F(DataServerTest, SettingReadsBackAndKeepsOneRowPerKey) {
    EXPECT_EQ(app_->GetNastrX(1, 703, 789, 3013), ""); // never written
    app_->SetNastrX(1, 703, 789, 3013, "1");
    EXPECT_EQ(app_->GetNastrX(1, 703, 789, 3013), "1");
    // A second write to the same four numbers replaces the text, which the row count of 1 below
    // confirms.
    app_->SetNastrX(1, 703, 789, 3013, "Сметка 501");
    EXPECT_EQ(app_->GetNastrX(1, 703, 789, 3013), "Сметка 501");
    EXPECT_EQ(Count(1, "SELECT count(*) FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = 703 AND "
                       "Nomer = 789 AND VidNastr = 3013"),
              1);
    // Changing just the last number, or just the first, already names another setting, so the
    // whole key is compared.
    EXPECT_EQ(app_->GetNastrX(1, 703, 789, 3014), "");
    EXPECT_EQ(app_->GetNastrX(-1, 703, 789, 3013), "");
    // Settings belong to the firm of the session.
    EXPECT_EQ(Count(2, "SELECT count(*) FROM DBSys.ASYS WHERE SubRab = 703 AND Nomer = 789"), 0);
}

TEST_F(DataServerTest, SelectWithABoundDateComesBackAsADataSetStream) {
    data::MemTable p;
    // Parameters travel as a data set of one row whose field names match the markers in the text:
    // Ot here fills :Ot.
    p.AddFieldDef("Ot", data::FieldType::Date);
    p.CreateDataSet();
    p.AppendRecord({data::Value(core::EncodeDate(2019, 1, 1))});
    const data::Bytes params = data::SaveDataSetToBytes(p);

    // The two tables live in different databases and are found without a prefix. Of the two
    // statements, 2019-03-15 lies between the bound 2019-01-01 and the fixed upper limit, while
    // 2020-01-02 falls outside, which leaves one row.
    const auto t = Rows("SELECT i.Bank, b.Text_text, i.DataIzv FROM ABankIzvlLv i JOIN Banks b"
                        " ON b.ID = i.Bank WHERE i.DataIzv >= :Ot AND i.DataIzv < '2020-01-01'"
                        " ORDER BY i.Bank",
                        &params);
    ASSERT_TRUE(t);
    ASSERT_EQ(t->RecordCount(), 1);
    t->First();
    EXPECT_EQ(t->FieldByName("Bank").AsString(), "901");
    EXPECT_EQ(t->FieldByName("Text_text").AsString(), "Първа банка");
    EXPECT_EQ(t->FieldByName("DataIzv").AsDateTime(), core::EncodeDate(2019, 3, 15));

    // A value that would break a spliced text is only a value.
    data::MemTable n;
    n.AddFieldDef("N", data::FieldType::String, 40);
    n.CreateDataSet();
    // Pasted into the text, this value would make the condition true for all rows; bound, it is
    // compared as a name and matches none.
    n.AppendRecord({"x' OR '1'='1"});
    const data::Bytes nameParam = data::SaveDataSetToBytes(n);
    const auto none = Rows("SELECT * FROM Banks WHERE Text_text = :N", &nameParam);
    ASSERT_TRUE(none);
    EXPECT_EQ(none->RecordCount(), 0);
}

TEST_F(DataServerTest, AliasFormOfTheOldTextsAndFieldValues) {
    const auto t = Rows("Select * from \":DbKart:Banks\" Where ID In ('901', '902') Order by ID");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->RecordCount(), 2);

    std::string res = "stale";
    // The values follow the order of the field list, not of the SELECT, and come from the first
    // row: 901, though two rows match.
    EXPECT_TRUE(app_->GetSQLResultFields(
        "Select ID, BIC, Text_text from Banks Where ID In ('901', '902') Order by ID",
        "Text_text,ID", res, 1));
    EXPECT_EQ(res, std::string("Първа банка") + '\0' + "901");
    EXPECT_TRUE(app_->GetSQLResultFields(
        "Select Count(*) as CNT from \":DBKART:Banks\" Where ID In ('901', '902')", "CNT", res, 0));
    EXPECT_EQ(res, "2");
    // A query without rows succeeds with an empty text; an unknown field or database number
    // returns False.
    EXPECT_TRUE(app_->GetSQLResultFields("Select ID from Banks where ID = '99'", "ID", res, 1));
    EXPECT_EQ(res, ""); // no row
    EXPECT_FALSE(app_->GetSQLResultFields("Select ID from Banks", "Nyama", res, 1));
    EXPECT_FALSE(app_->GetSQLResultFields("Select ID from Banks", "ID", res, 7)); // no such db
}

TEST_F(DataServerTest, AnythingButAReadOfTheFirmsDataIsRefusedAndChangesNothing) {
    const std::string other = server_->Firms().FirmDir(2) + "/DBKart.db";
    // Besides plain writes, the list holds forms that start like a read: a second statement after
    // a SELECT, a WITH that ends in DELETE, and a table name carrying more text inside its quotes.
    // Even table_info, which changes nothing, and an empty text are refused.
    const std::string cases[] = {
        "DELETE FROM Banks",
        "UPDATE Banks SET Text_text = 'x'",
        "INSERT INTO Banks VALUES ('3', 'x', NULL)",
        "DROP TABLE Banks",
        "CREATE TABLE Zlo (A INTEGER)",
        "ATTACH DATABASE '" + other + "' AS Other",
        "DETACH DATABASE DBKart",
        "PRAGMA user_version = 7",
        "PRAGMA DBKart.journal_mode = DELETE",
        "PRAGMA table_info(Banks)",
        "SELECT 1; DELETE FROM Banks",
        "SELECT * FROM Banks; SELECT 1",
        "WITH x AS (SELECT 1) DELETE FROM Banks",
        "BEGIN",
        "VACUUM INTO '" + dir_ + "/copy.db'",
        "SELECT load_extension('/tmp/x.so')",
        "SELECT * FROM \":DbKart:Banks; DELETE FROM Banks --\"",
        "",
    };
    for (const std::string& sql : cases) {
        SCOPED_TRACE(sql);
        EXPECT_FALSE(Rows(sql));
        std::string res = "stale";
        // The refusal must not depend on the field list or on the database number, so an empty
        // list with 1 and a real field with 0 are both tried.
        EXPECT_FALSE(app_->GetSQLResultFields(sql, "", res, 1));
        EXPECT_EQ(res, "");
        EXPECT_FALSE(app_->GetSQLResultFields(sql, "ID", res, 0));
    }
    // Counts 2 only if neither bank was deleted and neither name became 'x', which covers the
    // DELETE and UPDATE cases together.
    EXPECT_EQ(Count(1, "SELECT count(*) FROM DBKart.Banks WHERE ID IN ('901', '902') AND"
                       " Text_text <> 'x'"),
              2);
    EXPECT_EQ(Count(2, "SELECT count(*) FROM DBKart.Banks WHERE Text_text = 'Чужда банка'"), 1);
    EXPECT_EQ(Count(1, "SELECT count(*) FROM DBKart.sqlite_master WHERE name = 'Zlo'"), 0);
    EXPECT_FALSE(std::filesystem::exists(dir_ + "/copy.db"));

    // The other firm's rows are out of reach: only this firm's databases are attached.
    const auto t = Rows("SELECT Text_text FROM Banks WHERE Text_text = 'Чужда банка'");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->RecordCount(), 0);
}

TEST_F(DataServerTest, StoredPasswordHashesReadAsNull) {
    const auto t = Rows("SELECT SPOTR_Pass FROM SPOTR");
    ASSERT_TRUE(t);
    // Without this the loop below could pass on an empty table.
    ASSERT_GT(t->RecordCount(), 0);
    for (t->First(); !t->Eof(); t->Next())
        EXPECT_TRUE(t->Fields(0).IsNull());
}

TEST_F(DataServerTest, NoFirmNoData) {
    net::RpcClient conn;
    conn.Connect("127.0.0.1", server_->Port(), std::string("1002") + '\0' + "1", kAdminPassword,
                 5000);
    TServerMethods1Client app(conn);
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0, idx = 0;
    // Access opens in steps: before UserInit the query throws, and with a user but no firm it
    // returns False, while reading a setting still throws.
    EXPECT_ANY_THROW(app.GetSQLResultTb("SELECT * FROM Banks", stream, size, idx, 1)); // no user
    std::string session = "1002";
    std::int32_t lang = 0, last = 0;
    ASSERT_GT(app.UserInit("1", session, lang, last, stream, size), 0); // a user, no firm
    EXPECT_FALSE(app.GetSQLResultTb("SELECT * FROM Banks", stream, size, idx, 1));
    EXPECT_ANY_THROW(app.GetNastrX(1, 703, 789, 3013));
}

TEST(SqlGuardTest, OnlyTheQuotedAliasFormIsRewritten) {
    const std::string dir = TempDir();
    {
        // The inner scope closes the session before its directory is deleted.
        data::Session s(dir);
        struct Case {
            const char* in;
            const char* out;
        };
        // The alias is matched without regard to case and written in the database's own spelling,
        // with the table name still quoted. Text inside a string literal stays as it is, and a
        // doubled quote does not end the literal. An unknown alias, a name with a space, an empty
        // name and an ordinary quoted column come back unchanged.
        for (const Case& c : {
                 Case{"select * from \":DbKart:Banks\"", "select * from DBKart.\"Banks\""},
                 Case{"from \":dbsys:ExtIco\" e", "from DBSys.\"ExtIco\" e"},
                 Case{"where N = '\":DbKart:Banks\"'", "where N = '\":DbKart:Banks\"'"},
                 Case{"where N = 'it''s' and \":DBKart:X\"", "where N = 'it''s' and DBKart.\"X\""},
                 Case{"from \":Nyama:Banks\"", "from \":Nyama:Banks\""},
                 Case{"from \":DbKart:Ba nks\"", "from \":DbKart:Ba nks\""},
                 Case{"from \":DbKart:\"", "from \":DbKart:\""},
                 Case{"select \"Kod\" from Banks", "select \"Kod\" from Banks"},
             }) {
            EXPECT_EQ(RewriteAliasTables(s, c.in), c.out) << c.in;
        }
    }
    std::filesystem::remove_all(dir);
}

TEST_F(DataServerTest, OnlyAnAdministratorSetsTheServiceCodeAndOnlyAsItsHash) {
    const std::string hash = admin::HashPassword("482913", admin::PasswordCost::Minimum);
    // The bare code is refused even from the administrator; the same code as a hash is accepted.
    EXPECT_THROW(app_->SetNastrX(6, 999, 9990, 1, "482913"), std::exception);
    app_->SetNastrX(6, 999, 9990, 1, hash);
    EXPECT_EQ(app_->GetNastrX(6, 999, 9990, 1), hash);

    UserRecord clerk;
    clerk.Id = 5;
    clerk.Name = "Служител";
    clerk.PassHash = admin::HashPassword("парола5", admin::PasswordCost::Minimum);
    server_->Store().AddUser(clerk);
    server_->Store().AddFirmUser(1, 5);
    {
        data::Session firm(server_->Firms().FirmDir(1));
        // The rights row goes in before the clerk logs in; even with it, the write of the code
        // below is refused.
        firm.Db().Execute("INSERT INTO DBPelva.Prava VALUES (5, 6, 999, 9992)");
    }
    net::RpcClient conn;
    conn.Connect("127.0.0.1", server_->Port(), std::string("1003") + '\0' + "5", "парола5", 5000);
    TServerMethods1Client app(conn);
    std::string session = "1003", msg;
    std::int32_t lang = 0, last = 0, arh = 0, state = 0;
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    ASSERT_GT(app.UserInit("5", session, lang, last, stream, size), 0);
    ASSERT_TRUE(app.FirmaLogin(1, stream, size, arh, state, msg)) << msg;
    // A well-formed hash, so the refusal comes from who is writing and not from the form of the
    // value.
    const std::string other = admin::HashPassword("000000", admin::PasswordCost::Minimum);
    EXPECT_THROW(app.SetNastrX(6, 999, 9990, 1, other), std::exception);
    EXPECT_EQ(app_->GetNastrX(6, 999, 9990, 1), hash);
    app.SetNastrX(1, 703, 789, 3013, "1"); // other settings as before
}

} // namespace data_sql_test
