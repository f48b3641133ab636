// Analytic names, catalogue import, free codes and batches, batch articles and document-number
// checks, reached as a workstation reaches them: the server in-process on 127.0.0.1 (port 0).
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "admin/posting/PasswordHash.h"
#include "appserver/AppServer.h"
#include "appserver/tests/CardFixture.h"
#include "platform/core/Paths.h"
#include "platform/data/DataStream.h"
#include "platform/data/MemTable.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "platform/data/StreamLoaders.h"
#include "platform/net/RpcClient.h"
#include "server/TServerMethods1Client.h"

using namespace appserver;

namespace card_more_test {

using namespace appserver::testing;

// Drives the card calls through a real client connection and checks both the answer and the rows
// left in the firm's database. A typical test writes its rows through a firm session, logs a
// workstation in, makes the call, and reads the tables again. The import tests also place files in
// the firm's import folder under dir_, which the server reads. Output arguments often start with
// odd values, so that a call which leaves them untouched is noticed.
class CardMoreTest : public CardFixture {
protected:
    // A second user of the demo firm with only the given right (menu 1, 2, feature 3).
    void AddUser2(int l1, int l2, int l3) { AddClerk(2, "втора", {{l1, l2, l3}}); }
};

// MS ties account 411T to the level kinds 7, 8 and 9, and each kind's MA_Zip tells where names
// come from: 2 from the catalogue in MA_Mas, 1 from the kind's own codes in Man, 0 from nowhere,
// as the codes are free. The Man row ('7', '100') is a trap: level 1 is a catalogue level, so code
// 100 must give the customer's name and not that text.
TEST_F(CardMoreTest, AnalyticNameByLevelKind) {
    auto db = server_->Firms().Open(kDemoFirmId);
    db->Db().ExecuteScript(
        "INSERT INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels, MS_L1, MS_L2, MS_L3) VALUES "
        "('411T', 'Клиенти', 3, '7', '8', '9');"
        "INSERT INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip, MA_Mas) VALUES "
        "('7', 'Клиенти', 2, 'Klienty'), ('8', 'Обекти', 1, NULL), ('9', 'Свободни', 0, NULL);"
        "INSERT INTO DBPelva.Man (MAN_id, MAN_zid, MAN_Text) VALUES ('8', '01', 'Склад София'),"
        " ('7', '100', 'не от тук');");
    db.reset();
    auto w = Login("3001");
    struct Case {
        std::string account;
        int level;
        std::string code;
        std::string expected;
    };
    // The last argument of ANText is the text for a code that is not found. A free code answers
    // with an empty name instead, so a caller can tell the two apart.
    const std::vector<Case> cases = {
        {"411T", 1, "100", "Алфа ООД"},   // catalogue level: the customer's name
        {"411T", 1, "999", "няма"},       // missing customer
        {"411T", 2, "01", "Склад София"}, // level with its own codes
        {"411T", 2, "02", "няма"},        {"411T", 3, "01", ""}, // a free code: valid, no name
        {"411T", 4, "01", "няма"},                               // no such level on the account
        {"411T", 6, "01", "няма"},                               // out of range
        {"999", 1, "100", "няма"},                               // no such account
        {"411T", 1, "", "няма"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(w->app->ANText(c.account, c.level, c.code, 0, "няма"), c.expected)
            << c.account << "/" << c.level << "/" << c.code;
}

// The catalogue's name comes from the data in MA_Mas. Here it names SQLite's own schema table,
// which exists and could be read, so the call must refuse the name itself and not rely on a
// failing query.
TEST_F(CardMoreTest, AnalyticNameRefusesACatalogueOutsideTheFirm) {
    auto db = server_->Firms().Open(kDemoFirmId);
    db->Db().ExecuteScript(
        "INSERT INTO DBPelva.MS (Ms_id, MS_L1) VALUES ('503X', '5');"
        "INSERT INTO DBPelva.MA (Ma_Id, MA_Zip, MA_Mas) VALUES ('5', 2, 'sqlite_master');");
    db.reset();
    auto w = Login("3002");
    EXPECT_ANY_THROW(w->app->ANText("503X", 1, "x", 0, ""));
}

TEST_F(CardMoreTest, FreeCodeBetweenBoundsAndFreeBatch) {
    auto db = server_->Firms().Open(kDemoFirmId);
    db->Db().ExecuteScript("INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('001', 'a'), "
                           "('002', 'b'), ('M1', 'м'), ('M1.1', 'м1'), ('M1.2', 'м2'), "
                           "('M1.4', 'м4');");
    db.reset();
    auto w = Login("3003");
    // 001 and 002 are taken, so the first gap within the bounds is 003.
    EXPECT_EQ(w->app->ShowFirstFreeNew("FBDATA", "Mat", 1, "001", "010"), "003");
    // The lower bound "1" is widened to the three digits of "005", becoming 001; compared as plain
    // text it would sort after 005.
    EXPECT_EQ(w->app->ShowFirstFreeNew("FBDATA", "Mat", 1, "1", "005"), "003"); // padded
    // With both codes of the range taken the answer is empty, not a code past the upper bound.
    EXPECT_EQ(w->app->ShowFirstFreeNew("FBDATA", "Mat", 1, "001", "002"), "");
    // A bound that is more than a code is refused with an error, as are a table name with a quote
    // and an empty article below.
    EXPECT_ANY_THROW(w->app->ShowFirstFreeNew("FBDATA", "Mat", 1, "1 OR 1", "9"));
    // Batches 1, 2 and 4 of M1 exist, so the gap 3 is used rather than 5, the number after the
    // highest.
    EXPECT_EQ(w->app->ShowFirstFreePartid("FBDATA", "Mat", "M1"), "M1.3");
    // An article without batches starts at 1, even though M2 itself is not in the catalogue. The
    // database may be named DBKart as well as FBDATA.
    EXPECT_EQ(w->app->ShowFirstFreePartid("DBKart", "Mat", "M2"), "M2.1");
    EXPECT_ANY_THROW(w->app->ShowFirstFreePartid("FBDATA", "Mat\"; DROP TABLE Mat", "M1"));
    EXPECT_ANY_THROW(w->app->ShowFirstFreePartid("FBDATA", "Mat", ""));
}

TEST_F(CardMoreTest, BatchArticleCopiesTheModel) {
    auto db = server_->Firms().Open(kDemoFirmId);
    db->Db().ExecuteScript("INSERT INTO DBKart.Mat (Id, Text_Text, Gr, AltNum, FlStop, MEOpak) "
                           "VALUES ('M1', 'Мляко', 'G1', 'A1', 0, 'кг');");
    auto w = Login("3004");
    // The old text shows that the call itself writes the new code into np.
    std::string np = "stale";
    // With the optional values empty, the batch takes its name, group, second number and package
    // unit from the model M1.
    ASSERT_TRUE(w->app->CreateNewPartida("M1.1", "M1", false, false, np, "", "", "", "", "", "", "",
                                         "", "", false, "", "", ""));
    EXPECT_EQ(np, "M1.1");
    auto st = db->Db().Prepare("SELECT Text_Text, Gr, AltNum, FlStop, MEOpak FROM DBKart.Mat "
                               "WHERE Id = 'M1.1'");
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.ColumnText(0), "Мляко");
    EXPECT_EQ(st.ColumnText(1), "G1");
    EXPECT_EQ(st.ColumnText(2), "A1");
    EXPECT_EQ(st.ColumnText(4), "кг");
    // The reset ends the statement's read before the next call writes to the same table.
    st.Reset();
    // New values replace the model's; blocked on request.
    ASSERT_TRUE(w->app->CreateNewPartida("M1.2", "M1", false, false, np, "", "", "", "", "", "", "",
                                         "CU7", "", true, "Мляко 2", "", ""));
    auto st2 = db->Db().Prepare("SELECT Text_Text, AltNum, FlStop FROM DBKart.Mat "
                                "WHERE Id = 'M1.2'");
    ASSERT_TRUE(st2.Step());
    // The name and "CU7" given in the call win over the model's "Мляко" and "A1", and the true
    // flag is stored as FlStop 1.
    EXPECT_EQ(st2.ColumnText(0), "Мляко 2");
    EXPECT_EQ(st2.ColumnText(1), "CU7");
    EXPECT_EQ(st2.ColumnInt(2), 1);
    st2.Reset();
    // An existing batch stays as it is; a missing model or an empty code creates nothing.
    EXPECT_TRUE(w->app->CreateNewPartida("M1.2", "M1", false, false, np, "", "", "", "", "", "", "",
                                         "", "", false, "Друго", "", ""));
    // For a batch that exists the call still succeeds and returns its code, but the new name
    // "Друго" is not stored, as the next check shows.
    EXPECT_EQ(np, "M1.2");
    EXPECT_EQ(db->Db().QueryValue("SELECT Text_Text FROM DBKart.Mat WHERE Id = 'M1.2'").AsString(),
              "Мляко 2");
    // Set again so that the emptying of np on failure can be seen.
    np = "stale";
    EXPECT_FALSE(w->app->CreateNewPartida("X.1", "X", false, false, np, "", "", "", "", "", "", "",
                                          "", "", false, "", "", ""));
    EXPECT_EQ(np, "");
    EXPECT_FALSE(w->app->CreateNewPartida("", "M1", false, false, np, "", "", "", "", "", "", "",
                                          "", "", false, "", "", ""));
    // Besides returning false, the refused call must leave no half-made row behind.
    EXPECT_TRUE(db->Db().QueryValue("SELECT 1 FROM DBKart.Mat WHERE Id = 'X.1'").IsNull());
}

// PrtDost holds number 15 under account 100 and number 16 under no account, which lets the cases
// tell a search over all accounts from one within an account. NoNumber exists but has no NumDoc
// column.
TEST_F(CardMoreTest, DocumentNumberTakenInItsScope) {
    auto db = server_->Firms().Open(kDemoFirmId);
    db->Db().ExecuteScript(
        "CREATE TABLE DBKart.PrtDost (NumDoc TEXT, Sm TEXT, Suma REAL);"
        "INSERT INTO DBKart.PrtDost VALUES ('0000000015', '100', 1), ('0000000016', '', 2);"
        "CREATE TABLE DBKart.NoNumber (Id TEXT);");
    db.reset();
    auto w = Login("3005");
    struct Case {
        std::string num, sm;
        bool taken;
    };
    // An empty account searches them all, so 15 is found by "" and by "100" but not by "200".
    // Blanks around a number are ignored. The text with quotes is compared as a value: if it
    // became part of the condition, it would match every row.
    const std::vector<Case> cases = {
        {"0000000015", "", true},  {"0000000015", "100", true}, {"0000000015", "200", false},
        {"0000000017", "", false}, {" 0000000016 ", "", true},  {"x' OR '1'='1", "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(w->app->FindNumDocument("PrtDost", c.num, "FBDATA", c.sm), c.taken)
            << c.num << "/" << c.sm;
    // A question that cannot be answered raises an error instead of answering "not taken", which
    // would let a caller use the number.
    EXPECT_ANY_THROW(w->app->FindNumDocument("NoNumber", "1", "FBDATA", ""));
    EXPECT_ANY_THROW(w->app->FindNumDocument("NoSuchTable", "1", "FBDATA", ""));
    // PrtDost is a valid table, so what is refused here is the database name Temp.
    EXPECT_ANY_THROW(w->app->FindNumDocument("PrtDost", "1", "Temp", ""));
}

// Returns the whole stream whatever its position, by going back to the start before reading Size()
// bytes.
std::string ReadAll(data::Stream& s) {
    std::string out(static_cast<std::size_t>(s.Size()), '\0');
    s.Seek(0);
    s.Read(out.data(), s.Size());
    return out;
}

// A feature's template comes with its name; a missing one answers false and empty, and the
// defaults of the first menu levels are in every firm at (0, 0, M1, 0).
TEST_F(CardMoreTest, ReportTemplatesByFeatureAndVariantWithTheMenuLevelDefaults) {
    // The template is stored for variant 9 alone, so the first call below, for variant 0 of the
    // same feature, must find nothing and not fall back to variant 9.
    server_->Firms()
        .Open(kDemoFirmId)
        ->Db()
        .Execute(
            "INSERT INTO DBSys.FastReports (M1, M2, M3, Vid, RepName, Layout) VALUES (?, ?, ?, ?, "
            "?, ?)",
            {3, 410, 407, 9, "Продажби по артикули", "<layout/>"});
    auto w = Login("3006");
    std::unique_ptr<data::Stream> stream;
    // Size and name start with values that no answer here has, to show that a missing template
    // clears them.
    std::int64_t size = 7;
    std::string name = "x";
    EXPECT_FALSE(w->app->GetFastReport(3, 410, 407, 0, name, stream, size));
    EXPECT_EQ(name, "");
    EXPECT_EQ(size, 0);
    ASSERT_TRUE(w->app->GetFastReport(3, 410, 407, 9, name, stream, size));
    EXPECT_EQ(name, "Продажби по артикули");
    ASSERT_TRUE(stream);
    EXPECT_EQ(ReadAll(*stream), "<layout/>");
    // The size is that of the layout in bytes: "<layout/>" has 9.
    EXPECT_EQ(size, 9);
    // The defaults come with the firm's database and not from this test. Levels 1 to 6 have one;
    // level 7, asked last, does not.
    for (int m1 = 1; m1 <= 6; ++m1) {
        ASSERT_TRUE(w->app->GetFastReport(0, 0, m1, 0, name, stream, size)) << m1;
        EXPECT_EQ(name, "Списък");
        EXPECT_NE(ReadAll(*stream).find("([Svira1]-[Svira2]-[Svira3])"), std::string::npos);
    }
    EXPECT_FALSE(w->app->GetFastReport(0, 0, 7, 0, name, stream, size));
}

// A firm whose default lists are as first shipped gets the ones that list the rows; a default
// changed in the firm is kept.
TEST_F(CardMoreTest, TheDefaultListsAreRenewedOnlyWhereUnchanged) {
    // The test works on a folder of its own without the server, because it needs a database
    // stopped between two migrations.
    const std::filesystem::path folder = std::filesystem::path(dir_) / "template-defaults";
    std::filesystem::create_directories(folder);
    data::Session s(folder.string());
    std::vector<data::Migration> first, renewal;
    // The migrations of DBSys are split in two: the renewal under test, and the rest that build
    // the database before it.
    for (const data::Migration& m : data::RegisteredMigrations())
        if (m.Owner == "pelva_appserver" && m.Alias == "DBSys")
            (m.Id == "0303_report_template_rows" ? renewal : first).push_back(m);
    ASSERT_EQ(renewal.size(), 1u);
    // Ids begin with a number of fixed width, so text order is number order: 0302 stays and
    // anything later goes. The database then stands as it was just before the renewal.
    std::erase_if(first, [](const data::Migration& m) { return m.Id > "0302_report_templates"; });
    data::ApplyMigrations(s, first);
    // One default is changed between the two steps, as a firm would do it. The unnamed session
    // ends with the statement, before the renewal runs.
    data::Session(folder.string())
        .Db()
        .Execute("UPDATE DBSys.FastReports SET Layout = '<layout title=\"Мой\"/>' WHERE M3 = 2",
                 {});
    // The result counts migrations, not rows, so it is 1 although one of the layouts is left
    // alone.
    EXPECT_EQ(data::ApplyMigrations(s, renewal), 1);
    // A new session reads what was stored, apart from the one that ran the migrations.
    data::Session after(folder.string());
    auto layout = [&after](int m3) {
        return after.Db()
            .QueryValue("SELECT Layout FROM DBSys.FastReports WHERE M1 = 0 AND M2 = 0 AND M3 = ? "
                        "AND Vid = 0",
                        {m3})
            .AsString();
    };
    // Lists 1, 3 and 6 stand for the unchanged ones: they now hold the Cells fields that the
    // renewal brings.
    for (int m3 : {1, 3, 6})
        EXPECT_NE(layout(m3).find("<fields name=\"Cells\""), std::string::npos) << m3;
    EXPECT_EQ(layout(2), "<layout title=\"Мой\"/>");
}

TEST_F(CardMoreTest, ImportFromTheFirmsFolderForTheAdministrator) {
    const auto folder = std::filesystem::path(dir_) / "import" / std::to_string(kDemoFirmId);
    std::filesystem::create_directories(folder);
    // The four rows try one thing each: 300 has a comma inside quotes, 100 is a key the fixture
    // already stored, 400 lacks its second field, and 500 has doubled quotes that must be read as
    // single ones.
    std::ofstream(folder / "Klienty.csv")
        << "Id,Text_Text\n300,\"Гама, ЕООД\"\n100,дубликат\n400\n500,\"Делта \"\"Х\"\"\"\n";
    std::ofstream(folder / "Nyama.csv") << "Id\n1\n";
    std::ofstream(folder / "Skld.csv") << "Id,Lipsva\n1,x\n";
    auto w = Login("3007");
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    ASSERT_TRUE(w->app->ImportKarts("", stream, size));
    std::unique_ptr<data::MemTable> rows;
    // The answer is a table with one row for each file: field 1 names the catalogue, 2 counts the
    // rows imported, 3 the rows rejected, and 4 holds the file's error.
    ASSERT_TRUE(data::StreamToMemTable(stream, rows, size, true));
    ASSERT_EQ(rows->RecordCount(), 3);
    // The rows are expected in the order of the file names: Klienty, Nyama, Skld. A file that
    // fails does not stop the one after it.
    rows->First();
    EXPECT_EQ(rows->Fields(1).AsString(), "Klienty");
    EXPECT_EQ(rows->Fields(2).AsInteger(), 2); // 300 and 500
    EXPECT_EQ(rows->Fields(3).AsInteger(), 2); // the duplicate key and the short row
    // Rejected rows are counted without an error for the file, so its good rows are still stored.
    EXPECT_EQ(rows->Fields(4).AsString(), "");
    rows->Next();
    EXPECT_EQ(rows->Fields(1).AsString(), "Nyama");
    EXPECT_NE(rows->Fields(4).AsString(), ""); // no such catalogue
    rows->Next();
    EXPECT_EQ(rows->Fields(1).AsString(), "Skld");
    EXPECT_EQ(rows->Fields(2).AsInteger(), 0);
    EXPECT_NE(rows->Fields(4).AsString(), ""); // unknown column
    auto db = server_->Firms().Open(kDemoFirmId);
    EXPECT_EQ(
        db->Db().QueryValue("SELECT Text_Text FROM DBKart.Klienty WHERE Id = '300'").AsString(),
        "Гама, ЕООД");
    EXPECT_EQ(
        db->Db().QueryValue("SELECT Text_Text FROM DBKart.Klienty WHERE Id = '500'").AsString(),
        "Делта \"Х\"");
    // The duplicate row must not have replaced the customer, who keeps the fixture's name.
    EXPECT_EQ(
        db->Db().QueryValue("SELECT Text_Text FROM DBKart.Klienty WHERE Id = '100'").AsString(),
        "Алфа ООД");
}

// What the exchange list says of a catalogue: Imp off leaves its file out, OVRD writes over a row
// the catalogue holds (compared by Flds, else by the key), without it that row is refused.
TEST_F(CardMoreTest, ImportKeepsToTheExchangeListOfTheCatalogue) {
    const auto folder = std::filesystem::path(dir_) / "import" / std::to_string(kDemoFirmId);
    std::filesystem::create_directories(folder);
    struct Case {
        const char* imp;
        const char* ovrd;
        const char* flds;
        std::string file;
        int imported, rejected;
        const char* name100; // Text_Text of the firm's customer 100 afterwards
        const char* message;
    };
    // One row for a customer the firm holds and one for a new customer, so overwriting and adding
    // are seen in the same file.
    const std::string both = "Id,Text_Text\n100,Нова Алфа\n300,Гама\n";
    // With OVRD 0 customer 300 is added and 100 refused: 1 and 1. NULL in both columns gives the
    // same, so an unset Imp does not leave the file out. With Flds Text_Text, row 301 has a new
    // key but the name of customer 100, and so counts as held. In the last case the file lacks the
    // compared column, and nothing is imported, not even the new customer.
    const std::vector<Case> cases = {
        {"0", "1", "", both, 0, 0, "Алфа ООД", "Картотеката не участва при импорт"},
        {"1", "1", "", both, 2, 0, "Нова Алфа", ""},
        {"1", "0", "", both, 1, 1, "Алфа ООД", ""},
        {"NULL", "NULL", "", both, 1, 1, "Алфа ООД", ""},
        {"1", "0", "Text_Text", "Id,Text_Text\n301,Алфа ООД\n300,Гама\n", 1, 1, "Алфа ООД", ""},
        {"1", "1", "Text_Text", "Id,Text_Text\n301,Алфа ООД\n", 1, 0, "Алфа ООД", ""},
        {"1", "1", "Bulstat", "Id,Text_Text\n300,Гама\n", 0, 0, "Алфа ООД",
         "Файлът няма полето BulStat, по което се сравнява"},
    };
    auto w = Login("3013");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file + " Imp " + c.imp + " OVRD " + c.ovrd + " Flds " + c.flds);
        {
            // Each case starts from the same rows: the customers added by earlier cases go,
            // customer 100 gets its name back, and the list holds this case's line alone. The
            // block ends the session before the import runs.
            auto db = server_->Firms().Open(kDemoFirmId);
            db->Db().Execute("DELETE FROM DBKart.Klienty WHERE Id IN ('300', '301')");
            db->Db().Execute("UPDATE DBKart.Klienty SET Text_Text = 'Алфа ООД' WHERE Id = '100'");
            db->Db().Execute("DELETE FROM DBSys.ExportKarts");
            // OVRD and Imp are put into the statement's text so that "NULL" becomes an SQL null;
            // bound as a value it would be a word. Flds is bound.
            db->Db().Execute(
                std::string("INSERT INTO DBSys.ExportKarts (exp, \"Table\", Flds, OVRD, "
                            "Imp) VALUES (1, 'Klienty', ?1, ") +
                    c.ovrd + ", " + c.imp + ")",
                {std::string(c.flds)});
        }
        // Truncation replaces the previous case's file, so one file is imported and one row is
        // expected in the answer.
        std::ofstream(folder / "Klienty.csv", std::ios::trunc) << c.file;
        std::unique_ptr<data::Stream> stream;
        std::int64_t size = 0;
        ASSERT_TRUE(w->app->ImportKarts("", stream, size));
        std::unique_ptr<data::MemTable> rows;
        ASSERT_TRUE(data::StreamToMemTable(stream, rows, size, true));
        ASSERT_EQ(rows->RecordCount(), 1);
        rows->First();
        EXPECT_EQ(rows->Fields(2).AsInteger(), c.imported);
        EXPECT_EQ(rows->Fields(3).AsInteger(), c.rejected);
        EXPECT_EQ(rows->Fields(4).AsString(), c.message);
        auto db = server_->Firms().Open(kDemoFirmId);
        EXPECT_EQ(
            db->Db().QueryValue("SELECT Text_Text FROM DBKart.Klienty WHERE Id = '100'").AsString(),
            c.name100);
    }
}

// A mailed package's catalogue files put into the import folder in place of the ones it held,
// for the holders of the import's right; a name that is no plain catalogue file name refuses
// the whole call and writes nothing.
TEST_F(CardMoreTest, ThePackagesCatalogueFilesGoIntoTheImportFolder) {
    const auto folder = std::filesystem::path(dir_) / "import" / std::to_string(kDemoFirmId);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Skld.csv") << "Id,Text_Text\n9,Стар\n";
    // Builds the package as the call takes it: a table of file names and contents, saved to bytes.
    const auto files = [](const std::vector<std::pair<std::string, std::string>>& named) {
        data::MemTable t;
        t.AddFieldDef("Name", data::FieldType::String, 80);
        t.AddFieldDef("Data", data::FieldType::Blob);
        t.CreateDataSet();
        for (const auto& [name, text] : named)
            t.AppendRecord({name, data::Value(data::Bytes(text.begin(), text.end()))});
        return data::SaveDataSetToBytes(t);
    };
    const auto put = [&](Workstation& w, const data::Bytes& bytes, std::string& msg) {
        return w.app->PutImportCatalogues(bytes, static_cast<std::int64_t>(bytes.size()), msg);
    };
    auto w = Login("3014");
    std::string msg;
    // The valid Klienty.csv comes before the bad name in each package. If names were checked while
    // writing, it would already be in the folder when the call is refused.
    for (const char* bad : {"../Klienty.csv", "Klienty.exe", "Kli enty.csv", ".csv"}) {
        EXPECT_FALSE(put(*w, files({{"Klienty.csv", "Id\n1\n"}, {bad, "x"}}), msg)) << bad;
        EXPECT_EQ(msg, std::string("Непозволено име на файл на картотека: ") + bad);
    }
    // A refused package also leaves the files already in the folder, so the old Skld.csv is still
    // there.
    EXPECT_TRUE(std::filesystem::exists(folder / "Skld.csv"));
    EXPECT_FALSE(std::filesystem::exists(folder / "Klienty.csv"));
    ASSERT_TRUE(put(*w, files({{"Klienty.csv", "Id,Text_Text\n300,Гама\n"}}), msg)) << msg;
    // A package that is accepted replaces the whole set: Skld.csv goes although the package has no
    // file of that name.
    EXPECT_FALSE(std::filesystem::exists(folder / "Skld.csv"));
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    ASSERT_TRUE(w->app->ImportKarts("", stream, size));
    auto db = server_->Firms().Open(kDemoFirmId);
    EXPECT_EQ(
        db->Db().QueryValue("SELECT Text_Text FROM DBKart.Klienty WHERE Id = '300'").AsString(),
        "Гама");
    // Row 9 was in the removed Skld.csv, so the import that followed must not have seen it.
    EXPECT_TRUE(db->Db().QueryValue("SELECT 1 FROM DBKart.Skld WHERE Id = '9'").IsNull());
    // Without the import's right nothing is put.
    AddUser2(4, 802, 816);
    auto clerk = Login("3015", 2, "втора");
    // The clerk holds a right, but another one, so being logged in with some right is not enough.
    // The refusal comes as a message and not as an error, and the folder stays as it was.
    EXPECT_FALSE(put(*clerk, files({{"Skld.csv", "Id\n9\n"}}), msg));
    EXPECT_EQ(msg, "Нямате право да импортирате картотеки");
    EXPECT_FALSE(std::filesystem::exists(folder / "Skld.csv"));
}

TEST_F(CardMoreTest, ImportWithNothingToImport) {
    auto w = Login("3008");
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 5;
    // No file was placed in the import folder here. The call answers false and sets size to 0
    // rather than raising an error.
    EXPECT_FALSE(w->app->ImportKarts("", stream, size));
    EXPECT_EQ(size, 0);
}

// The folder's files are decoded by the encoding they tell: Windows-1251 and UTF-16 text is
// stored as UTF-8; a file that mixes encodings imports nothing and says on which line.
TEST_F(CardMoreTest, ImportStoresTheTextOfEveryEncodingAsUtf8) {
    const auto folder = std::filesystem::path(dir_) / "import" / std::to_string(kDemoFirmId);
    std::filesystem::create_directories(folder);
    // Opened as binary so that the bytes reach the disk as written; this file is in Windows-1251
    // and has no mark that says so.
    std::ofstream(folder / "Klienty.csv", std::ios::binary)
        << "Id,Text_Text\n301,\xC3\xE0\xEC\xE0 \xC5\xCE\xCE\xC4\n";
    // The two bytes are the byte order mark of little-endian UTF-16, so the loop writes the low
    // byte of each character first and then the high one.
    std::string utf16 = "\xFF\xFE";
    for (char16_t c : std::u16string(u"Id,Text_Text\n1,Склад Юг\n")) {
        utf16.push_back(static_cast<char>(c & 0xFF));
        utf16.push_back(static_cast<char>(c >> 8));
    }
    std::ofstream(folder / "Skld.csv", std::ios::binary) << utf16;
    std::ofstream(folder / "Mat.csv", std::ios::binary)
        << "Id,Text_Text\nM1,Болт с шайба\nM3,Гайка М8\nM2,\xC3\xE0\xE9\xEA\xE0\n";
    auto w = Login("3011");
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    ASSERT_TRUE(w->app->ImportKarts("", stream, size));
    std::unique_ptr<data::MemTable> rows;
    ASSERT_TRUE(data::StreamToMemTable(stream, rows, size, true));
    // The row is found by the catalogue's name, so the check does not depend on the order of the
    // answer.
    ASSERT_TRUE(rows->Locate("Kartoteka", {data::Value("Mat")}));
    EXPECT_EQ(rows->Fields(4).AsString(),
              "Текстът на ред 4 не е UTF-8 като останалия файл (смесени кодировки)");
    auto db = server_->Firms().Open(kDemoFirmId);
    EXPECT_EQ(
        db->Db().QueryValue("SELECT Text_Text FROM DBKart.Klienty WHERE Id = '301'").AsString(),
        "Гама ЕООД");
    EXPECT_EQ(db->Db().QueryValue("SELECT Text_Text FROM DBKart.Skld WHERE Id = '1'").AsString(),
              "Склад Юг");
    EXPECT_TRUE(db->Db().QueryValue("SELECT 1 FROM DBKart.Mat WHERE Id = 'M1'").IsNull());
}

TEST_F(CardMoreTest, ImportRefusedWithoutTheRight) {
    const auto folder = std::filesystem::path(dir_) / "import" / std::to_string(kDemoFirmId);
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "Klienty.csv") << "Id,Text_Text\n300,Гама\n";
    // The user gets a right other than the import's, so the refusal is for the missing right and
    // not for a user without any.
    AddUser2(4, 802, 816);
    auto w = Login("3009", 2, "втора");
    std::unique_ptr<data::Stream> stream;
    std::int64_t size = 0;
    // ImportKarts raises an error here, while an empty folder merely answers false.
    EXPECT_ANY_THROW(w->app->ImportKarts("", stream, size));
    auto db = server_->Firms().Open(kDemoFirmId);
    EXPECT_TRUE(db->Db().QueryValue("SELECT 1 FROM DBKart.Klienty WHERE Id = '300'").IsNull());
    // With the import right the same user may.
    db->Db().Execute("INSERT INTO DBPelva.Prava VALUES (2, 3, 805, 899)");
    // The call goes through the same workstation without a new login, so a right added meanwhile
    // takes effect at once.
    EXPECT_TRUE(w->app->ImportKarts("", stream, size));
    EXPECT_FALSE(db->Db().QueryValue("SELECT 1 FROM DBKart.Klienty WHERE Id = '300'").IsNull());
}

TEST_F(CardMoreTest, ClosedConnectionForgetsItsCardArrays) {
    auto w = Login("3010");
    // Opening a card array is what gives the connection a state on the server, so the count must
    // be 1 before the close means anything.
    ASSERT_GE(w->app->RemKartArray_OpenKart("FBDATA", "Klienty", false), 1);
    ASSERT_EQ(server_->SessionStates(), 1u);
    w->conn.Close();
    // The server notices the closed connection in its own time, so the count is asked up to 200
    // times with 10 ms between, about 2 seconds, and the wait ends as soon as it is 0.
    for (int i = 0; i < 200 && server_->SessionStates() != 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(server_->SessionStates(), 0u);
}

} // namespace card_more_test
