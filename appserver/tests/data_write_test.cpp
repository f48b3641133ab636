// Generic row writes on the server in-process (127.0.0.1, port 0) through the generated proxy:
// the table rights, checked names, the card-file fetch and apply, pictures, borrowed tables'
// index lists and the session's own work tables.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>

#include "admin/posting/PasswordHash.h"
#include "appserver/AppServer.h"
#include "appserver/DataWrites.h"
#include "platform/core/Paths.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Session.h"
#include "platform/data/Stream.h"
#include "platform/data/StreamLoaders.h"
#include "platform/net/RpcClient.h"
#include "server/TServerMethods1Client.h"
#include "testing/ReadyDataDir.h"
#include "testing/ServerLogin.h"

using namespace appserver;

namespace data_write_test {

// Checks what a write through the proxy may change, using two logged-in users on one firm: the
// administrator, and a clerk whose single rights row covers the customers. Each test sends its
// requests through one of these clients and then reads the tables through a direct database
// session, so the result does not rest on the server's own answer. Refusals mostly come back as
// False, and the tests pair them with a look at the data to show that nothing changed. Users,
// rights and rows must be in place before the two logins.
constexpr const char* kAdminPassword = "Админ-парола 1";
constexpr int kClerk = 2; // may write the customers (4, 702, 777) only
constexpr const char* kClerkPassword = "втора";

// The process id and a running counter make the name unique for each call, and leftovers under
// that name are deleted first. The name is returned without creating the directory.
std::string TempDir() {
    static std::atomic<int> n{0};
    const std::string dir = core::TempRoot() + "/pelva-appserver-write-" +
                            std::to_string(::getpid()) + "-" + std::to_string(n++);
    std::filesystem::remove_all(dir);
    return dir;
}

// One text part of a key: a type byte of 18, the text and a closing zero byte, so Key("K2") is
// four bytes long. As each part ends itself, a key of several parts is just their concatenation.
std::string Key(const std::string& text) {
    return std::string(1, char(18)) + text + '\0';
}

// app is declared after conn, so it is destroyed first and the connection outlives the proxy made
// over it. identity is filled in by UserInit and later names the session's work tables.
struct Client {
    net::RpcClient conn;
    std::unique_ptr<TServerMethods1Client> app;
    std::string identity;
};

class DataWriteTest : public ::testing::Test {
protected:
    // The clerk is stored, linked to the firm and prepared in it before the rights row is written,
    // and both logins come last. The customers and the one material give the tests a table inside
    // the clerk's right and one outside it.
    void SetUp() override {
        dir_ = TempDir();
        server_ = testkit::StartTestServer(dir_, kAdminPassword);
        UserRecord u;
        u.Id = kClerk;
        u.Name = "Потребител 2";
        u.PassHash = admin::HashPassword(kClerkPassword, admin::PasswordCost::Minimum);
        server_->Store().AddUser(u);
        server_->Store().AddFirmUser(kDemoFirmId, kClerk);
        server_->Firms().Prepare(kDemoFirmId, {"", {{kClerk, u.Name, "", false}}});
        Exec("INSERT INTO DBPelva.Prava VALUES (2, 4, 702, 777)");
        Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('K1', 'Първи'), ('K2', 'Втори')");
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('M1', 'Болт')");
        admin_ = Login("1001", 1, kAdminPassword);
        clerk_ = Login("2002", kClerk, kClerkPassword);
    }
    // Both clients go before the server, and the directory after it, when its files are no longer
    // in use. A failed delete is reported in ec instead of thrown.
    void TearDown() override {
        admin_.reset();
        clerk_.reset();
        server_.reset();
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }

    // Goes straight to the firm's databases, so no table right applies, and takes a script of
    // several statements. The session closes on return, before the next request to the server.
    void Exec(const std::string& sql) {
        data::Session s(server_->Firms().FirmDir(kDemoFirmId));
        s.Db().ExecuteScript(sql);
    }
    // Returns the first value of the query as text, with NULL shown as <null> so that it cannot be
    // taken for an empty string.
    std::string Text(const std::string& sql) {
        data::Session s(server_->Firms().FirmDir(kDemoFirmId));
        const auto v = s.Db().QueryValue(sql);
        return v.IsNull() ? "<null>" : v.AsString();
    }

    std::unique_ptr<Client> Login(const std::string& machine, int user,
                                  const std::string& password) {
        auto c = std::make_unique<Client>();
        // machine is a std::string, so the zero byte between it and the user number becomes part
        // of the identity instead of ending it.
        c->conn.Connect("127.0.0.1", server_->Port(), machine + '\0' + std::to_string(user),
                        password, 5000);
        c->app = std::make_unique<TServerMethods1Client>(c->conn);
        std::int32_t lang = 0, last = 0, arh = 0, state = 0;
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        // UserInit comes before FirmaLogin: the first sets up the user and fills identity, the
        // second enters the firm whose tables the tests use. EXPECT is used since a function that
        // returns a value cannot hold a fatal ASSERT.
        EXPECT_GT(c->app->UserInit(std::to_string(user), c->identity, lang, last, stream, size), 0);
        std::string msg;
        EXPECT_TRUE(c->app->FirmaLogin(kDemoFirmId, stream, size, arh, state, msg)) << msg;
        return c;
    }

    std::unique_ptr<data::MemTable> Fetch(Client& c, const std::string& alias,
                                          const std::string& table) {
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        // Null means that the server refused the table, not that it has no rows.
        if (!c.app->KartFetch(alias, table, stream, size))
            return nullptr;
        std::unique_ptr<data::MemTable> t;
        EXPECT_TRUE(data::StreamToMemTable(stream, t, size, true));
        return t;
    }

    // Reads the server's log in full, to be printed beside a failed check.
    std::string LogText() {
        std::ifstream in(server_->Log().Path());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    std::string dir_;
    std::unique_ptr<AppServer> server_;
    std::unique_ptr<Client> admin_, clerk_;
};

TEST_F(DataWriteTest, KeyedWriteNeedsTheTablesRight) {
    auto& app = *clerk_->app;
    // Field names are split by commas, while the last argument gives the separator of the values,
    // here a semicolon. The clerk's rights row is what lets this through.
    EXPECT_TRUE(app.PostFieldsToTable("DBKart", "Klienty", Key("K2"), "Text_Text,Grupa",
                                      "Втори ООД;Г1", false, ";"));
    EXPECT_EQ(Text("SELECT Text_Text || '/' || Grupa FROM DBKart.Klienty WHERE Id = 'K2'"),
              "Втори ООД/Г1");
    // A missing key: appended only with AppendFL.
    EXPECT_FALSE(
        app.PostFieldsToTable("DBKart", "Klienty", Key("K3"), "Text_Text", "Трети", false, ";"));
    // Still two rows: without the append flag an unknown key adds nothing.
    EXPECT_EQ(Text("SELECT count(*) FROM DBKart.Klienty"), "2");
    EXPECT_TRUE(
        app.PostFieldsToTable("DBKart", "Klienty", Key("K3"), "Text_Text", "Трети", true, ";"));
    EXPECT_EQ(Text("SELECT Text_Text FROM DBKart.Klienty WHERE Id = 'K3'"), "Трети");

    // Materials, settings, users: outside the clerk's right, nothing changes.
    EXPECT_FALSE(
        app.PostFieldsToTable("DBKart", "Mat", Key("M1"), "Text_Text", "Гайка", false, ";"));
    // Append is allowed by the flag here, so the missing right is what stops these two writes.
    EXPECT_FALSE(app.PostFieldsToTable("DBSys", "ASYS", "", "Nastr", "x", true, ";"));
    EXPECT_FALSE(app.PostFieldsToTable("DBPelva", "Prava", "", "Spotr_L1", "6", true, ";"));
    EXPECT_EQ(Text("SELECT Text_Text FROM DBKart.Mat"), "Болт");
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.ASYS WHERE Nastr = 'x'"), "0");
    // The administrator writes every catalogue, but never the users' table.
    EXPECT_TRUE(admin_->app->PostFieldsToTable("DBKart", "Mat", Key("M1"), "Text_Text", "Гайка",
                                               false, ";"));
    EXPECT_EQ(Text("SELECT Text_Text FROM DBKart.Mat"), "Гайка");
    EXPECT_FALSE(
        admin_->app->PostFieldsToTable("DBPelva", "SPOTR", "", "SPOTR_Pass", "x", false, ";"));
}

// Typed key of integers (tag 0) ending in a text.
std::string IntKey(const std::vector<int>& ints, const std::string& text) {
    std::string k;
    // An integer part is a byte of 1, the decimal digits and a zero byte. IntKey({789}, "x")
    // therefore gives five bytes for 789 and three for the text.
    for (int i : ints)
        k += std::string(1, char(1)) + std::to_string(i) + '\0';
    return k + Key(text);
}

TEST_F(DataWriteTest, PrintHistoryIsWrittenByEveryUserUnderItsOwnRules) {
    auto& app = *clerk_->app;
    // Nine fields, matched by position with the values below. The trailing comma there supplies an
    // empty ninth value, for DataSch.
    const std::string names = "Ned,Sar1,Sar2,Spot,Printed,PreviewTime,NDoc,DataDoc,DataSch";
    // no right needed; the user in the row is the session's, whatever the text says
    EXPECT_TRUE(app.PostFieldsToTable("FBDATA", "S_PRN_A", "", names,
                                      "789,100,5,1,0,05.06.2019 12:00:00,17,05.06.2019,", true,
                                      ","));
    // The row was sent with Spot 1 but holds 2, the clerk's own number. Dates arrive as
    // day.month.year and are stored as year-month-day, so 05.06.2019 becomes 2019-06-05.
    EXPECT_EQ(Text("SELECT Spot || '|' || Printed || '|' || PreviewTime || '|' || DataDoc FROM "
                   "DBSys.S_PRN_A"),
              "2|0|2019-06-05 12:00:00|2019-06-05");
    // the same preview again leaves the row
    EXPECT_FALSE(app.PostFieldsToTable("FBDATA", "S_PRN_A", "", names,
                                       "789,100,5,1,0,05.06.2019 12:00:00,99,,", true, ","));
    // The repeated preview carried NDoc 99; 17 shows that the first row was neither overwritten
    // nor cleared.
    EXPECT_EQ(Text("SELECT NDoc FROM DBSys.S_PRN_A"), "17");

    // a print: found with the session's user (the key's user 1 is not taken)
    const std::string printed = "Printed,PrintTime,PrnCopy,FromPage,ToPage";
    // The key lists Ned, Sar1, Sar2, Spot, Printed and PreviewTime. It looks for the row with
    // Printed 0, and the write then turns that to 1.
    EXPECT_TRUE(app.PostFieldsToTable("FBDATA", "S_PRN_A",
                                      IntKey({789, 100, 5, 1, 0}, "05.06.2019 12:00:00"), printed,
                                      "1,05.06.2019 12:05:00,2,1,3", false, ","));
    EXPECT_EQ(Text("SELECT Printed || '|' || PrintTime || '|' || PrnCopy || '|' || ToPage FROM "
                   "DBSys.S_PRN_A"),
              "1|2019-06-05 12:05:00|2|3");
    // another preview's key finds nothing
    EXPECT_FALSE(app.PostFieldsToTable("FBDATA", "S_PRN_A",
                                       IntKey({789, 100, 5, 2, 0}, "05.06.2019 12:00:00"), printed,
                                       "1,05.06.2019 12:06:00,1,1,1", false, ","));

    // anything but those fields and values is refused, and nothing changes
    const struct {
        // idx is a short code: empty for no key, "1" for a key with too few parts, "2" for
        // fullKey. The first four cases try to add a row, the rest to change one, and a case
        // breaks one rule: a field outside the list, a value out of range or a text that is not a
        // number or a time.
        const char *idx, *fields, *values;
        bool append;
    } bad[] = {
        {"", "Ned,Sar1,Sar2,Printed,PreviewTime", "1,2,3,1,05.06.2019", true}, // printed at once
        {"", "Ned,Sar1,Sar2,Printed", "1,2,3,0", true},                        // no time
        {"", "Ned,Sar1,Sar2,Printed,PreviewTime,PrnCopy", "1,2,3,0,05.06.2019,5", true},
        {"", "Ned,Sar1,Sar2,Printed,PreviewTime", "x,2,3,0,05.06.2019", true},
        {"1", "Printed", "1", false}, // a key of the wrong length
        {"2", "NDoc", "18", false},
        {"2", "Printed", "0", false},
        {"2", "PrnCopy", "0", false},
        {"2", "PrintTime", "вчера", false},
    };
    // Printed is 1 and the user is 2, as the row now stands, so the refusals that use this key
    // come from the field or the value and not from a row that is not found.
    const std::string fullKey = IntKey({789, 100, 5, 2, 1}, "05.06.2019 12:00:00");
    // A picture of the table to compare with after the loop. coalesce is needed because joining a
    // NULL would make the whole row's text NULL, and group_concat would skip it.
    const std::string before = Text("SELECT group_concat(Ned || Sar1 || Printed || PrnCopy || "
                                    "coalesce(NDoc, '')) FROM DBSys.S_PRN_A");
    for (const auto& b : bad) {
        const std::string idx = std::string(b.idx) == "1"   ? IntKey({789}, "x")
                                : std::string(b.idx) == "2" ? fullKey
                                                            : std::string();
        EXPECT_FALSE(
            app.PostFieldsToTable("FBDATA", "S_PRN_A", idx, b.fields, b.values, b.append, ","))
            << b.fields << " " << b.values;
    }
    EXPECT_EQ(Text("SELECT group_concat(Ned || Sar1 || Printed || PrnCopy || coalesce(NDoc, '')) "
                   "FROM DBSys.S_PRN_A"),
              before);
    // Counts as well as contents are checked: none of the append cases has added a second row.
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.S_PRN_A"), "1");
}

TEST_F(DataWriteTest, HostileNamesAreRefused) {
    auto& app = *clerk_->app;
    // The names try to close the quotes, to start a comment, to add a statement or to leave the
    // directory; NoSuchField is well formed but not a column. The key K1 exists and appending is
    // allowed, so the name alone decides.
    const struct {
        const char* table;
        const char* fields;
    } cases[] = {
        {"Klienty", "Text_Text\" = 'x', \"Grupa"},
        {"Klienty", "Text_Text = 'x' --"},
        {"Klienty", "NoSuchField"},
        {"Klienty\"; DROP TABLE Mat; --", "Text_Text"},
        {"../Klienty", "Text_Text"},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(app.PostFieldsToTable("DBKart", c.table, Key("K1"), c.fields, "x", true, ";"))
            << c.table << " / " << c.fields;
    // Both customers keep their names, and Mat still exists with its one row.
    EXPECT_EQ(Text("SELECT group_concat(Text_Text, ',') FROM DBKart.Klienty"), "Първи,Втори");
    EXPECT_EQ(Text("SELECT count(*) FROM DBKart.Mat"), "1");
    // A value is only a value (values apart by the character of code 1).
    EXPECT_TRUE(app.PostFieldsToTable("DBKart", "Klienty", Key("K1"), "Text_Text,Grupa",
                                      "x'); DROP TABLE Mat; --\x01Г;2", false, "\x01"))
        << LogText();
    // With code 1 as the separator the semicolon in "Г;2" stays part of the value, and the quote
    // and the SQL text before it are stored letter for letter.
    EXPECT_EQ(Text("SELECT Text_Text || '|' || Grupa FROM DBKart.Klienty WHERE Id = 'K1'"),
              "x'); DROP TABLE Mat; --|Г;2");
    EXPECT_EQ(Text("SELECT count(*) FROM DBKart.Mat"), "1");
}

TEST_F(DataWriteTest, CardFileFetchAndApplyRoundTrip) {
    auto& app = *clerk_->app;
    auto rows = Fetch(*clerk_, "DBKart", "Klienty");
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->RecordCount(), 2);

    // One set of rows carries all three kinds of change. The _Delete column marks the rows to
    // remove and is not a column of the table; the others are matched by the key field named in
    // the call.
    data::MemTable changes;
    changes.AddFieldDef("Id", data::FieldType::String, 20);
    changes.AddFieldDef("Text_Text", data::FieldType::String, 120);
    changes.AddFieldDef("_Delete", data::FieldType::Boolean);
    changes.CreateDataSet();
    // K1 exists and is updated, K2 is marked and goes away, and K9 is not there yet and is added.
    changes.AppendRecord({data::Value("K1"), data::Value("Първи ЕООД"), data::Value(false)});
    changes.AppendRecord({data::Value("K2"), data::Value(), data::Value(true)});
    changes.AppendRecord({data::Value("K9"), data::Value("Нов"), data::Value(false)});
    const data::Bytes bytes = data::SaveDataSetToBytes(changes);
    std::string msg;
    ASSERT_TRUE(app.KartApplyUpdates("DBKart", "Klienty", "Id", bytes,
                                     static_cast<std::int64_t>(bytes.size()), msg))
        << msg;

    rows = Fetch(*clerk_, "DBKart", "Klienty");
    ASSERT_TRUE(rows);
    std::string seen;
    for (rows->First(); !rows->Eof(); rows->Next())
        seen += rows->FieldByName("Id").AsString() + "=" +
                rows->FieldByName("Text_Text").AsString() + ";";
    // Two rows remain, which the count at the end of the test relies on as well.
    EXPECT_EQ(seen, "K1=Първи ЕООД;K9=Нов;");

    // Another table or a bad column: refused as a whole, nothing applied.
    EXPECT_FALSE(app.KartApplyUpdates("DBKart", "Mat", "Id", bytes,
                                      static_cast<std::int64_t>(bytes.size()), msg));
    // A refusal of the whole set also has to say why.
    EXPECT_FALSE(msg.empty());
    EXPECT_FALSE(Fetch(*clerk_, "DBKart", "Mat"));
    data::MemTable bad;
    // The key column is right and K1 exists, so Nope alone is the reason for the refusal.
    bad.AddFieldDef("Id", data::FieldType::String, 20);
    bad.AddFieldDef("Nope", data::FieldType::String, 20);
    bad.CreateDataSet();
    bad.AppendRecord({data::Value("K1"), data::Value("x")});
    const data::Bytes badBytes = data::SaveDataSetToBytes(bad);
    EXPECT_FALSE(app.KartApplyUpdates("DBKart", "Klienty", "Id", badBytes,
                                      static_cast<std::int64_t>(badBytes.size()), msg));
    EXPECT_EQ(Text("SELECT count(*) FROM DBKart.Klienty"), "2");
}

// A new row without a value for a column that has a default takes the default; a broken table
// rule comes back as a Bulgarian reason without the database's text.
TEST_F(DataWriteTest, ANewRowTakesTheDefaultsAndARefusalIsInBulgarian) {
    auto& app = *admin_->app;
    data::MemTable mol;
    mol.AddFieldDef("Id", data::FieldType::String, 20);
    mol.AddFieldDef("Text_Text", data::FieldType::String, 80);
    mol.AddFieldDef("Kasier", data::FieldType::Boolean);
    mol.CreateDataSet();
    // Kasier is sent without a value. Written as NULL it would make the joined text below NULL;
    // the expected 0 is the column's default.
    mol.AppendRecord({data::Value("M7"), data::Value("Петър Складов"), data::Value()});
    const data::Bytes molBytes = data::SaveDataSetToBytes(mol);
    std::string msg;
    ASSERT_TRUE(app.KartApplyUpdates("DBKart", "Mol", "Id", molBytes,
                                     static_cast<std::int64_t>(molBytes.size()), msg))
        << msg;
    EXPECT_EQ(Text("SELECT Text_Text || '/' || Kasier FROM DBKart.Mol WHERE Id = 'M7'"),
              "Петър Складов/0");

    data::MemTable list;
    list.AddFieldDef("ID", data::FieldType::Integer);
    list.AddFieldDef("NAME", data::FieldType::String, 40);
    list.CreateDataSet();
    // The row lacks its NAME, which the table requires and has no default to fill.
    list.AppendRecord({data::Value(77), data::Value()});
    const data::Bytes listBytes = data::SaveDataSetToBytes(list);
    EXPECT_FALSE(app.KartApplyUpdates("DBKart", "KARTMAS", "ID", listBytes,
                                      static_cast<std::int64_t>(listBytes.size()), msg));
    // The whole message is compared, so any database text added to it would fail the check.
    EXPECT_EQ(msg, "Записът не е направен: не е попълнено задължително поле.");
    EXPECT_EQ(Text("SELECT count(*) FROM DBKart.KARTMAS WHERE ID = 77"), "0");
}

TEST_F(DataWriteTest, BlobGoesIntoTheKeyedRow) {
    // The row is made first with no picture, since the call fills an existing row and does not
    // create one.
    Exec("INSERT INTO DBKart.Mat_Pics (Id, PNum) VALUES ('M1', 1);");
    // The zero in the middle shows that the bytes are carried by length and not cut as a text
    // would be.
    const data::Bytes pic = {0xff, 0xd8, 0, 7};
    // Each call gets a stream of its own, because the proxy takes it through the unique_ptr. The 1
    // after the key is the number of its parts.
    auto send = [&](Client& c, const std::string& id, const char* field) {
        std::unique_ptr<data::Stream> in = std::make_unique<data::MemoryStream>(pic);
        return c.app->UpdateBlobField("Mat_Pics", field, Key(id), 1, in,
                                      static_cast<std::int64_t>(pic.size()));
    };
    EXPECT_FALSE(send(*clerk_, "M1", "PIC")); // no right to the materials
    // Checked before the administrator's calls, while a NULL can still show that the clerk's
    // refused write left the field alone.
    EXPECT_EQ(Text("SELECT PIC IS NULL FROM DBKart.Mat_Pics"), "1");
    EXPECT_FALSE(send(*admin_, "M2", "PIC"));                // no such row
    EXPECT_FALSE(send(*admin_, "M1", "PIC\" = NULL, \"Id")); // not a column
    EXPECT_TRUE(send(*admin_, "M1", "PIC"));
    EXPECT_EQ(Text("SELECT hex(PIC) FROM DBKart.Mat_Pics WHERE Id = 'M1'"), "FFD80007");
}

// A report template larger than the workstation loads is refused when it is stored, by every
// write that reaches the templates' table, the administrator's too.
TEST_F(DataWriteTest, AReportTemplateLargerThanItsLoadingAcceptsIsNotStored) {
    auto& app = *admin_->app;
    const std::string sizes = "SELECT max(length(Layout)) FROM DBSys.FastReports";
    const std::string before = Text(sizes);
    // One byte above the limit, the smallest size that must be refused.
    const std::string big(appserver::kMaxReportTemplateBytes + 1, 'x');
    // The key is empty, so this write is aimed at all the templates at once.
    EXPECT_FALSE(app.PostFieldsToTable("DBSys", "FastReports", "", "Layout", big, false, ";"));
    std::unique_ptr<data::Stream> in =
        std::make_unique<data::MemoryStream>(data::Bytes(big.begin(), big.end()));
    // The same bytes by the second route, as a stream into a single row. The key has four text
    // parts, hence the 4 after it.
    EXPECT_FALSE(app.UpdateBlobField("FastReports", "Layout",
                                     Key("0") + Key("0") + Key("1") + Key("0"), 4, in,
                                     static_cast<std::int64_t>(big.size())));
    EXPECT_EQ(Text(sizes), before);
    const std::string fits = "<layout title=\"Big\"/>" + std::string(100000, ' ');
    EXPECT_TRUE(app.PostFieldsToTable("DBSys", "FastReports", "", "Layout", fits, false, ";"));
    // The largest layout is now the one just written: 21 characters of markup and 100000 spaces,
    // 100021 in all, so the larger texts of before are gone.
    EXPECT_EQ(Text(sizes), std::to_string(fits.size()));
}

TEST_F(DataWriteTest, LogoReadsBackWhatWasStored) {
    auto& app = *admin_->app;
    std::unique_ptr<data::Stream> s;
    std::int64_t size = 0, idx = 0;
    // Nothing is stored yet, and this is answered with False instead of an empty stream.
    EXPECT_FALSE(app.GetLogo(1, s, size, idx));
    const data::Bytes pic = {0x89, 'P', 'N', 'G', 0, 1, 2, 0xff};
    std::unique_ptr<data::Stream> in = std::make_unique<data::MemoryStream>(pic);
    ASSERT_TRUE(app.SetLogo(1, in, static_cast<std::int64_t>(pic.size())));
    in = std::make_unique<data::MemoryStream>(data::Bytes{1, 2, 3});
    // Storing under number 1 again replaces the eight bytes with three.
    ASSERT_TRUE(app.SetLogo(1, in, 3));
    in = std::make_unique<data::MemoryStream>(pic);
    ASSERT_TRUE(app.SetLogo(2, in, static_cast<std::int64_t>(pic.size())));

    // Number 2 is read first and still has its eight bytes, so replacing number 1 did not touch
    // it.
    ASSERT_TRUE(app.GetLogo(2, s, size, idx));
    ASSERT_TRUE(s);
    EXPECT_EQ(size, static_cast<std::int64_t>(pic.size()));
    // The cast to a reference throws if the proxy returned another kind of stream, which fails the
    // test instead of reading through a null pointer.
    EXPECT_EQ(dynamic_cast<data::MemoryStream&>(*s).Data(), pic);
    ASSERT_TRUE(app.GetLogo(1, s, size, idx));
    EXPECT_EQ(size, 3);
    // Three writes leave two rows, one for each number.
    EXPECT_EQ(Text("SELECT count(*) FROM DBSys.Logo"), "2");
    // The clerk has no right to the firm's data.
    in = std::make_unique<data::MemoryStream>(pic);
    EXPECT_FALSE(clerk_->app->SetLogo(1, in, static_cast<std::int64_t>(pic.size())));
}

TEST_F(DataWriteTest, BorrowedTableComesWithItsIndexList) {
    // Made directly in the database, with a primary key and one ordinary index, so that the list
    // below has an entry of both kinds.
    Exec("CREATE TABLE DBKart.Borrowed (Kod VARCHAR(10) NOT NULL PRIMARY KEY, Name VARCHAR(40));"
         "CREATE INDEX DBKart.ByName ON Borrowed (Name);"
         "INSERT INTO DBKart.Borrowed VALUES ('A', 'Първи'), ('B', 'Втори');");
    std::string index;
    std::unique_ptr<data::Stream> s;
    std::int64_t size = 0, idx = 0;
    ASSERT_TRUE(clerk_->app->RemoteBorrowTable("Borrowed", index, s, size, idx));
    // Entries are split by # and hold a name, the fields and the flags, split by @. The primary
    // key comes as Primary with PU, while ByName has no flags and so ends in a bare @.
    EXPECT_EQ(index, "Primary@Kod@PU#ByName@Name@");
    std::unique_ptr<data::MemTable> t;
    ASSERT_TRUE(data::StreamToMemTable(s, t, size, true));
    EXPECT_EQ(t->RecordCount(), 2);
    // Users' password hashes never travel.
    EXPECT_FALSE(clerk_->app->RemoteBorrowTable("SPOTR", index, s, size, idx));
    // The refused call also clears the list left by the successful one before it.
    EXPECT_EQ(index, "");
}

TEST_F(DataWriteTest, GetTableReturnsTheFilteredRowsAndACardArray) {
    std::int32_t rk = 0;
    // One call gives the rows and, in rk, the number of an array on the server. That array belongs
    // to the caller, which frees it below before asking for another.
    auto all = clerk_->app->GetTable("DBKart", "Klienty", rk, "");
    ASSERT_TRUE(all);
    EXPECT_EQ(all->RecordCount(), 2);
    EXPECT_GE(rk, 1);
    EXPECT_LE(rk, 89999);
    EXPECT_TRUE(clerk_->app->RemKartArray_CloseAndFreeKart(rk));
    // The last argument is a condition on the rows, empty above for all of them. rk is filled
    // anew.
    auto one = clerk_->app->GetTable("DBKart", "Klienty", rk, "Id = 'K2'");
    ASSERT_TRUE(one);
    ASSERT_EQ(one->RecordCount(), 1);
    one->First();
    EXPECT_EQ(one->FieldByName("Text_Text").AsString(), "Втори");
    EXPECT_TRUE(clerk_->app->RemKartArray_CloseAndFreeKart(rk));
    // Here the refusal is an exception, not False, because the return value is the table itself.
    EXPECT_ANY_THROW(clerk_->app->GetTable("DBPelva", "SPOTR", rk, ""));
}

TEST_F(DataWriteTest, ProviderNamesFollowTheRightsAndTheSession) {
    std::string name;
    // The clerk has no right to the materials, so no provider is made and the name stays empty.
    EXPECT_FALSE(clerk_->app->GetTableOverDSP("DBKart", "Mat", name));
    EXPECT_EQ(name, "");
    ASSERT_TRUE(clerk_->app->GetTableOverDSP("DBKart", "Klienty", name));
    EXPECT_FALSE(name.empty());
    // A name is known just to the session that got it. The administrator's failed attempt leaves
    // it in place, the owner can then free it once, and a second time gives False.
    EXPECT_FALSE(admin_->app->FreeDSP(name)); // not the admin session's
    EXPECT_TRUE(clerk_->app->FreeDSP(name));
    EXPECT_FALSE(clerk_->app->FreeDSP(name));
}

TEST_F(DataWriteTest, OnlyTheSessionsOwnWorkTablesAreDropped) {
    // The table names below end in the identities. If these were empty or equal, both names would
    // be the same and the test would prove nothing.
    ASSERT_FALSE(admin_->identity.empty());
    ASSERT_NE(admin_->identity, clerk_->identity);
    const std::string mine = "IntrZ_" + clerk_->identity;
    const std::string theirs = "IntrZ_" + admin_->identity;
    // Created past the server, one table for each session, so that both exist when the clerk tries
    // to drop them.
    Exec("CREATE TABLE DbSysD." + mine + " (A INTEGER); CREATE TABLE DbSysD." + theirs +
         " (A INTEGER);");
    EXPECT_FALSE(clerk_->app->DeleteRemoteTable(theirs, 2));
    EXPECT_FALSE(clerk_->app->DeleteRemoteTable("Klienty", 2));
    // A name that consists of the identity with nothing before it does not count as a work table.
    EXPECT_FALSE(clerk_->app->DeleteRemoteTable(clerk_->identity, 2)); // the suffix alone
    // All three refusals have left both tables in place.
    EXPECT_EQ(Text("SELECT count(*) FROM DbSysD.sqlite_master WHERE type = 'table' AND name "
                   "LIKE 'IntrZ%'"),
              "2");
    EXPECT_TRUE(clerk_->app->DeleteRemoteTable(mine, 2));
    // Dropping a table that no longer exists is a success, so the call can be repeated.
    EXPECT_TRUE(clerk_->app->DeleteRemoteTable(mine, 2)); // already gone
    EXPECT_EQ(Text("SELECT group_concat(name) FROM DbSysD.sqlite_master WHERE type = 'table' "
                   "AND name LIKE 'IntrZ%'"),
              theirs);
}

TEST_F(DataWriteTest, WithoutAKeyEveryRowIsWrittenAndAnEmptyTableGetsOne) {
    auto& app = *admin_->app;
    // OR REPLACE because the table may already hold rows with these numbers, which a plain INSERT
    // would reject.
    Exec("INSERT OR REPLACE INTO DBKart.PKOValNpr502 (Id, Smetka) VALUES ('1', 'a'), ('2', 'b'), "
         "('3', 'c')");
    // No key and no append flag: the value goes into all three rows, so an empty key must not be
    // passed when a single row is meant.
    EXPECT_TRUE(app.PostFieldsToTable("DBKart", "PKOValNpr502", "", "Smetka", "5022", false, ","));
    EXPECT_EQ(Text("SELECT group_concat(Smetka, ',') FROM DBKart.PKOValNpr502"), "5022,5022,5022");
    // A table the seed leaves empty.
    EXPECT_TRUE(
        app.PostFieldsToTable("DBKart", "KodValOtchet", "", "Id,Smetka", "1,4222", false, ","));
    // The append flag was false here too; with no row to update, the write has added one from the
    // fields given.
    EXPECT_EQ(Text("SELECT Id || ':' || Smetka FROM DBKart.KodValOtchet"), "1:4222");
}

} // namespace data_write_test
