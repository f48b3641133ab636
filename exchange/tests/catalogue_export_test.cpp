// The catalogue export (XML and table files) on the local store and through the server, the
// table-file helpers, and the server's catalogue import.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <fstream>

#include "common/WorkSession.h"
#include "exchange/CatalogueExport.h"
#include "exchange/CatalogueXml.h"
#include "exchange/TDriveSelForm.h"
#include "exchange/TableFiles.h"
#include "platform/core/Format.h"
#include "platform/data/Database.h"
#include "platform/data/MemTable.h"
#include "platform/ui/StringList.h"
#include "testing/FolderWindowAnswers.h"
#include "testing/RoadFixtures.h"

namespace exchange {

using namespace common;
namespace catalogue_export_test {

using testkit::LocalFixture;
using testkit::ServerFixture;

// One row text split as the export writes it: "," between values, a value in double quotes may
// hold "," and doubled double quotes.
std::vector<std::string> SplitRow(const std::string& row) {
    // The list starts with one empty value and each unquoted comma opens another, so n commas
    // always give n+1 values: the text 3,,,0 becomes "3", "", "", "0", and an empty text gives one
    // empty value.
    std::vector<std::string> out(1);
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        // The doubled quote has to be tested before the single one, or its first half would end
        // the value. In "Бета ""Б""" the first quote opens, each pair adds one quote to the value,
        // and the last quote closes, which leaves Бета "Б".
        if (quoted && c == '"' && i + 1 < row.size() && row[i + 1] == '"') {
            out.back() += '"';
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == ',' && !quoted) {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

// An exported file as read back. The field names and types stay as the comma-joined texts of the
// file, while each row is already split into its values.
struct ReadXml {
    std::string root, fields, types;
    std::vector<std::vector<std::string>> rows;
};

ReadXml ParseCatalogueXml(const std::string& file) {
    pugi::xml_document doc;
    // EXPECT and not ASSERT, since gtest's ASSERT macros return without a value and this function
    // returns one. After a failed load the reading goes on: pugixml gives empty text for nodes
    // that are not there, so the caller's comparisons fail without a crash.
    const pugi::xml_parse_result parsed = doc.load_file(file.c_str());
    EXPECT_TRUE(parsed) << parsed.description();
    ReadXml r;
    const pugi::xml_node root = doc.first_child();
    r.root = root.name();
    r.fields = root.child("fields").text().get();
    r.types = root.child("type").text().get();
    for (pugi::xml_node row : root.child("records").children("row"))
        r.rows.push_back(SplitRow(row.text().get()));
    return r;
}

std::string ReadFile(const std::string& path) {
    // Binary mode keeps the bytes as they are on disk. A file that cannot be opened reads as an
    // empty string, so callers check that it exists first.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

class CatalogueExportLocal : public LocalFixture {
protected:
    // The three rows cover a comma and quotes in one value, negatives, a zero beside nulls, both
    // booleans and a leap day. The export list has four entries: Ceni whole, Sklad unmarked, Nyama
    // marked but without a table, and Klienty with a condition that keeps 200 and drops 100. The
    // counts and messages expected in the tests follow from these four.
    void SetUp() override {
        LocalFixture::SetUp();
        Exec("CREATE TABLE DBKart.Ceni (Id VARCHAR(10) NOT NULL PRIMARY KEY, Ime VARCHAR(60),"
             " Suma FLOAT, Kol INTEGER, Data DATE, Aktiven BOOLEAN, Vreme DATETIME);"
             "INSERT INTO DBKart.Ceni VALUES ('1', 'Фирма \"Алфа\", ООД', -12.5, -5, NULL, 1,"
             " '2019-03-15 14:03:07');"
             "INSERT INTO DBKart.Ceni VALUES ('2', 'Бета \"Б\"', 3.25, 7, '2019-06-05', 0,"
             " NULL);"
             "INSERT INTO DBKart.Ceni VALUES ('3', NULL, NULL, 0, '2020-02-29', NULL, NULL);"
             "CREATE INDEX DBKart.Ceni_Ime ON Ceni (Ime);"
             "INSERT INTO DBKart.Klienty (Id, Text_Text, Grupa) VALUES ('100', 'Алфа', 'A'),"
             " ('200', 'Бета', 'B');"
             "INSERT INTO DBSys.ExportKarts (exp, \"Table\", Filt, Flds) VALUES"
             " (1, 'Ceni', '', 'Id'), (0, 'Sklad', '', ''), (1, 'Nyama', '', ''),"
             " (1, 'Klienty', 'Grupa = ''B''', 'Id');");
        // Only named here and not created, so that the tests can see whether the export makes the
        // folder.
        out_ = dir_ + "/export/нова";
    }
    // Chooses the form of the export: on writes XML files, off writes table files.
    void XmlMode(bool on) { WriteBoolSetting(1, 805, 848, 521, on); }
    std::string out_;
};

TEST_F(CatalogueExportLocal, XmlOfNegativesNullsAndQuotesReadsBackToTheSameValues) {
    XmlMode(true);
    // Only Ceni stays marked. Nyama would otherwise bring up its error message, and the check for
    // no messages at the end would fail.
    Exec("UPDATE DBSys.ExportKarts SET exp = 0 WHERE \"Table\" <> 'Ceni'");
    ExportCataloguesXml(out_, nullptr, "");
    const std::string file = out_ + "/Ceni.xml";
    ASSERT_TRUE(core::FileExists(file)); // in the export folder, created as needed
    // With start position 0, rfind looks at the very beginning of the text only, so npos means
    // that the file does not begin with a declaration.
    EXPECT_EQ(ReadFile(file).rfind("<?xml", 0), std::string::npos); // no declaration
    const ReadXml x = ParseCatalogueXml(file);
    EXPECT_EQ(x.root, "tablename_Ceni");
    EXPECT_EQ(x.fields, "Id,Ime,Suma,Kol,Data,Aktiven,Vreme");
    EXPECT_EQ(x.types, "ftString,ftString,ftFloat,ftInteger,ftDate,ftBoolean,ftDateTime");
    // ASSERT, because the lines below index the rows.
    ASSERT_EQ(x.rows.size(), 3u);
    using Row = std::vector<std::string>;
    // A date and time is written day first with seconds, a boolean as True or False, and a null as
    // an empty value.
    EXPECT_EQ(x.rows[0],
              (Row{"1", "Фирма \"Алфа\", ООД", "-12.5", "-5", "", "True", "15.03.2019 14:03:07"}));
    EXPECT_EQ(x.rows[1], (Row{"2", "Бета \"Б\"", "3.25", "7", "05.06.2019", "False", ""}));
    // The null sum is empty while the zero quantity is "0", and the null boolean is empty and not
    // "False", so a reader can tell a null from a zero or a false.
    EXPECT_EQ(x.rows[2], (Row{"3", "", "", "0", "29.02.2020", "", ""}));
    // The values convert back to what the table holds.
    EXPECT_DOUBLE_EQ(core::StrToFloat(x.rows[0][2]), -12.5);
    EXPECT_EQ(core::StrToDate(x.rows[1][4]), core::EncodeDate(2019, 6, 5));
    EXPECT_TRUE(driver_.Messages().empty()); // a given folder reports nothing
}

TEST_F(CatalogueExportLocal, TheRowTextQuotesOnlyWhatNeedsIt) {
    // A table in memory is enough here, since the row text is made from the record the table
    // stands on. After AppendRecord that is the new record, which is why the second call gives the
    // second row.
    data::MemTable t;
    t.AddFieldDef("A", data::FieldType::String, 20);
    t.AddFieldDef("B", data::FieldType::Currency);
    t.AddFieldDef("C", data::FieldType::Time);
    t.AddFieldDef("D", data::FieldType::SmallInt);
    t.CreateDataSet();
    t.AppendRecord({std::string("a\r\nb"), core::Currency::FromDouble(-0.1234),
                    core::EncodeTime(7, 5, 9, 0), -3});
    // A line break calls for quotes just as a comma does. The currency keeps its four decimals,
    // and the time is padded to two digits with the milliseconds left out.
    EXPECT_EQ(CatalogueRowText(t), "\"a\r\nb\",-0.1234,07:05:09,-3");
    t.AppendRecord({std::string("без запетая"), data::Value(), data::Value(), data::Value()});
    // A space alone needs no quotes. Nulls at the end keep their commas, so four fields always
    // give three commas and the columns stay in place.
    EXPECT_EQ(CatalogueRowText(t), "без запетая,,,");
}

TEST_F(CatalogueExportLocal, TableFilesSkipUnmarkedAndMissingCataloguesAndCountTheRest) {
    XmlMode(false);
    std::vector<std::string> started;
    // An empty folder argument makes the export ask for the folder, so the dialog has to be
    // installed and its answer queued before the call.
    InstallDirectoryDialog();
    std::filesystem::create_directories(out_);
    testkit::AnswerFolderWindow(driver_, out_, &started);
    // The folder remembered from the last export. The window should open there, and the setting
    // should afterwards hold the folder picked instead.
    WriteRegSetting("ExportKarts", "/предишна");
    driver_.OnModal("MessageForm", driver_.PressButton("OK")); // Nyama: the server has no table
    // This second answer is for the closing count, which appears when the folder was picked in the
    // window and not passed in.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ui::StringList list;
    ExportCataloguesXml("", &list, "arh");
    // One entry only: the window was opened once, at the remembered folder.
    EXPECT_EQ(started, std::vector<std::string>{"/предишна"});
    EXPECT_EQ(ReadRegSetting("ExportKarts"), out_);
    ASSERT_FALSE(driver_.Messages().empty());
    // The 4 counts every entry of the list, the unmarked Sklad too; the 2 are Ceni and Klienty.
    // The error about Nyama comes first and the count last, hence front and back.
    EXPECT_EQ(driver_.Messages().back().Text,
              "Експортирането завърши!\r\nЕкспортирани картотеки 2 oт 4");
    EXPECT_EQ(driver_.Messages().front().Text.rfind("Грешка при експортирането на Nyama.DB\r\n", 0),
              0u);
    // Sklad is not marked and adds no line; Nyama has no table and is not counted.
    EXPECT_EQ(list.Strings(),
              (std::vector<std::string>{"arh/Ceni.*", "arh/Nyama.*", "arh/Klienty.*"}));
    EXPECT_FALSE(core::FileExists(out_ + "/Sklad.DB"));
    // A catalogue that failed leaves no file behind.
    EXPECT_FALSE(core::FileExists(out_ + "/Nyama.DB"));

    // Each table file is a database of its own, with one table named after the catalogue.
    data::Database ceni(out_ + "/Ceni.DB");
    EXPECT_EQ(ceni.QueryValue("SELECT count(*) FROM Ceni").AsLargeInt(), 3);
    EXPECT_EQ(ceni.QueryValue("SELECT Suma FROM Ceni WHERE Id = '1'").AsFloat(), -12.5);
    // The key named in the list came along.
    EXPECT_THROW(ceni.Execute("INSERT INTO Ceni (Id) VALUES ('1')"), data::DatabaseError);
    data::Database klienty(out_ + "/Klienty.DB");
    // The condition of the list, Grupa = 'B', was applied: of the clients 100 and 200 only 200 is
    // in the file.
    EXPECT_EQ(klienty.QueryValue("SELECT group_concat(Id) FROM Klienty").AsString(), "200");
}

TEST_F(CatalogueExportLocal, AnExistingFileIsReplacedAndAFailureIsShownPerCatalogue) {
    XmlMode(false);
    // The Klienty table exists, but its condition names a column it lacks, so the failure comes
    // from reading the rows and not from a missing table as with Nyama.
    Exec("UPDATE DBSys.ExportKarts SET Filt = 'NoSuchColumn = 1' WHERE \"Table\" = 'Klienty'");
    std::filesystem::create_directories(out_);
    // Plain text and not a database, so the count of 3 below can only come from a file written
    // anew.
    std::ofstream(out_ + "/Ceni.DB") << "old";
    // One answer for each failing catalogue, Nyama and then Klienty. No third is needed, as a
    // folder passed in brings no closing count.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ExportCataloguesXml(out_, nullptr, "");
    data::Database ceni(out_ + "/Ceni.DB");
    EXPECT_EQ(ceni.QueryValue("SELECT count(*) FROM Ceni").AsLargeInt(), 3);
    ASSERT_EQ(driver_.Messages().size(), 2u); // Nyama, which the server does not have, too
    EXPECT_EQ(driver_.Messages()[1].Text.rfind("Грешка при експортирането на Klienty.DB\r\n", 0),
              0u);
}

TEST_F(CatalogueExportLocal, AnEmptyListWarnsAndExportsNothing) {
    Exec("DELETE FROM DBSys.ExportKarts");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    ExportCataloguesXml(out_, nullptr, "");
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(driver_.Messages()[0].Text, "Не сте посочили картотеки за експортиране?");
    // The empty list is noticed before the folder is created.
    EXPECT_FALSE(core::DirectoryExists(out_));
}

TEST_F(CatalogueExportLocal, TableCopyDeleteAndRecreate) {
    const std::string folder = dir_ + "/files";
    std::filesystem::create_directories(folder);
    // Only the workstation's own work tables: the firm's are refused.
    EXPECT_THROW(CopyBdeTable("DBKart", "Ceni.DB", folder, "Ceni.DB"), core::Error);
    // Tables in temp belong to one connection, so they must be created and read through the same
    // work session that the helpers use.
    data::Session& w = WorkSession();
    w.Db().ExecuteScript(
        "DROP TABLE IF EXISTS temp.Ceni;"
        "CREATE TABLE temp.Ceni (Id VARCHAR(10) NOT NULL PRIMARY KEY, Ime VARCHAR(60));"
        "INSERT INTO temp.Ceni VALUES ('1', 'Алфа'), ('2', 'Бета \"Б\"');");
    EXPECT_TRUE(CopyBdeTable("Temp", "Ceni.DB", folder, "Ceni.DB"));
    EXPECT_TRUE(BdeTableExists(folder, "Ceni.DB"));
    // Never over an existing table, and the message names both places.
    try {
        CopyBdeTable("Temp", "Ceni.DB", folder, "Ceni.DB");
        // Reached only if the copy did not throw. Without it a silent overwrite would pass,
        // because the checks in the catch block would simply not run.
        ADD_FAILURE() << "copied over an existing table";
    } catch (const core::Error& e) {
        EXPECT_EQ(std::string(e.what()).rfind(
                      "Грешка при копиране на TempCeni.DB в " + folder + "Ceni.DB\r\n\"", 0),
                  0u);
    }
    // Back from the folder into another alias.
    EXPECT_TRUE(CopyBdeTable(folder, "Ceni.DB", "Temp", "Ceni2"));
    // The value with quotes has now been through two copies, to the folder and back, and is
    // unchanged.
    EXPECT_EQ(w.Db().QueryValue("SELECT Ime FROM temp.Ceni2 WHERE Id = '2'").AsString(),
              "Бета \"Б\"");
    EXPECT_TRUE(DeleteBdeTable(folder, "Ceni.DB"));
    EXPECT_FALSE(core::FileExists(folder + "/Ceni.DB"));
    EXPECT_TRUE(DeleteBdeTable(folder, "Ceni.DB")); // nothing to delete
    EXPECT_TRUE(DeleteBdeTable("Temp", "Ceni2"));
    EXPECT_FALSE(w.TableExists("Temp", "Ceni2"));

    EXPECT_TRUE(RecreateTable("Work", "Temp", "A INTEGER, B VARCHAR(10)"));
    // The row is there to be lost: the count of 0 after the second call shows that the table was
    // dropped and made again and not merely kept.
    w.Db().Execute("INSERT INTO temp.Work VALUES (1, 'x')");
    EXPECT_TRUE(RecreateTable("Work", "Temp", "A INTEGER"));
    EXPECT_EQ(w.Db().QueryValue("SELECT count(*) FROM temp.Work").AsLargeInt(), 0);
    // The column text closes the definition early and carries a second statement. The helper must
    // answer false, and the firm's Ceni must still be there afterwards.
    EXPECT_FALSE(RecreateTable("Work", "Temp", "A INTEGER); DROP TABLE DBKart.Ceni; (B INT"));
    EXPECT_TRUE(s_->TableExists("DBKart", "Ceni"));
    // A name with a space is refused too, with false and not an exception.
    EXPECT_FALSE(RecreateTable("Bad Name", "Temp", "A INTEGER"));
}

class CatalogueExportServer : public ServerFixture {
protected:
    // The settings row turns XML on for each test of this fixture; the test of table files
    // switches it off again. Both catalogues are marked, and the condition on Klienty keeps 100
    // and drops 200.
    void SetUp() override {
        ServerFixture::SetUp();
        FirmExec("CREATE TABLE DBKart.Ceni (Id VARCHAR(10) NOT NULL PRIMARY KEY, Suma FLOAT,"
                 " Data DATE);"
                 "INSERT INTO DBKart.Ceni VALUES ('1', -7.25, NULL), ('2', 4, '2019-01-31');"
                 "INSERT INTO DBSys.ExportKarts (exp, \"Table\", Filt, Flds) VALUES"
                 " (1, 'Ceni', '', 'Id'), (1, 'Klienty', 'Id = ''100''', 'Id');"
                 "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('100', 'Алфа'),"
                 " ('200', 'Бета');"
                 "INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES"
                 " (1, 805, 848, 521, 'True');");
        out_ = dir_ + "/export";
    }
    std::string out_;
};

TEST_F(CatalogueExportServer, XmlFromTheServersRows) {
    ExportCataloguesXml(out_, nullptr, "");
    const ReadXml x = ParseCatalogueXml(out_ + "/Ceni.xml");
    ASSERT_EQ(x.rows.size(), 2u);
    EXPECT_EQ(x.rows[0], (std::vector<std::string>{"1", "-7.25", ""}));
    // A whole number in the FLOAT column is written without a fraction, "4".
    EXPECT_EQ(x.rows[1], (std::vector<std::string>{"2", "4", "31.01.2019"}));
    EXPECT_TRUE(core::FileExists(out_ + "/Klienty.xml"));
}

TEST_F(CatalogueExportServer, TableFilesWithTheirKeyAndCondition) {
    // Must come before the export, which would otherwise write XML files and leave no .DB files to
    // open.
    FirmExec("UPDATE DBSys.ASYS SET Nastr = 'False' WHERE Nomer = 848");
    ExportCataloguesXml(out_, nullptr, "");
    data::Database ceni(out_ + "/Ceni.DB");
    EXPECT_EQ(ceni.QueryValue("SELECT Suma FROM Ceni WHERE Id = '1'").AsFloat(), -7.25);
    EXPECT_THROW(ceni.Execute("INSERT INTO Ceni (Id) VALUES ('1')"), data::DatabaseError); // key
    data::Database klienty(out_ + "/Klienty.DB");
    EXPECT_EQ(klienty.QueryValue("SELECT group_concat(Id) FROM Klienty").AsString(), "100");
}

TEST_F(CatalogueExportServer, ImportShowsTheServersResultWhileTheTimerStandsStill) {
    // The server's import reads a folder of the firm's own, named by the firm's number.
    const auto folder =
        std::filesystem::path(dir_) / "data" / "import" / std::to_string(appserver::kDemoFirmId);
    std::filesystem::create_directories(folder);
    // The file name gives the catalogue. Client 300 is new and 100 is already in the table, so one
    // row is imported and one rejected: "Klienty:1:1".
    std::ofstream(folder / "Klienty.csv") << "Id,Text_Text\n300,Гама\n100,дубликат\n";
    std::vector<std::string> events;
    std::vector<std::string> shown;
    ResultListLayout seen;
    // The hooks stand in for the timer, its reset and the result window. They hold references to
    // the locals above, so they have to be cleared before the test returns.
    SetCatalogueExportHooks({[&](bool run) { events.push_back(run ? "run" : "stop"); },
                             [&] { events.push_back("reset"); },
                             [&](data::MemTable& rows, const ResultListLayout& layout) {
                                 events.push_back("list");
                                 seen = layout;
                                 for (rows.First(); !rows.Eof(); rows.Next())
                                     shown.push_back(rows.Fields(1).AsString() + ":" +
                                                     rows.Fields(2).AsString() + ":" +
                                                     rows.Fields(3).AsString());
                             }});
    ImportCataloguesOnServer();
    SetCatalogueExportHooks({});
    // The timer is stopped before anything else and runs again only after the list has been shown
    // and the reset done.
    EXPECT_EQ(events, (std::vector<std::string>{"stop", "list", "reset", "run"}));
    EXPECT_EQ(shown, (std::vector<std::string>{"Klienty:1:1"}));
    ASSERT_EQ(seen.Columns.size(), 5u);
    EXPECT_EQ(seen.Columns[0].Title, "№");
    EXPECT_EQ(seen.Columns[0].Width, 35);
    EXPECT_EQ(seen.Columns[4].Title, "Съобщение");
    EXPECT_EQ(seen.Width, 400);
}

TEST_F(CatalogueExportServer, ImportWithNothingToImportSaysSoAndRestartsTheTimer) {
    std::vector<std::string> events;
    // The reset hook is left empty, so the events below say nothing about a reset.
    SetCatalogueExportHooks(
        {[&](bool run) { events.push_back(run ? "run" : "stop"); },
         {},
         [&](data::MemTable&, const ResultListLayout&) { events.push_back("list"); }});
    ImportCataloguesOnServer();
    SetCatalogueExportHooks({});
    // No list is shown when there is no result, yet the timer must still be started again.
    EXPECT_EQ(events, (std::vector<std::string>{"stop", "run"}));
    ASSERT_FALSE(driver_.Messages().empty());
    EXPECT_EQ(driver_.Messages().back().Text,
              "Няма картотеки за импортиране: сървърът не намери файлове за внос.");
}

} // namespace catalogue_export_test
} // namespace exchange
