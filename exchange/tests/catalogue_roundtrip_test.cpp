// A catalogue exported as XML into the server's import folder comes back whole through the
// server's import; what the import takes from its folder is bounded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "exchange/CatalogueExport.h"
#include "platform/core/Error.h"
#include "platform/data/MemTable.h"
#include "testing/FirmModes.h"

namespace exchange {
namespace catalogue_roundtrip_test {

namespace fs = std::filesystem;

// The whole table as one string, ordered by Id, with "|" between values and ";" between rows. Each
// null becomes "-": joined with || a null would make the whole row null, and group_concat would
// drop it unnoticed. Row 3 reads 3|-|-|0|2020-02-29|-|-.
constexpr const char* kRows =
    "SELECT group_concat(Id || '|' || COALESCE(Ime, '-') || '|' || COALESCE(Suma, '-') || '|' ||"
    " COALESCE(Kol, '-') || '|' || COALESCE(Data, '-') || '|' || COALESCE(Aktiven, '-') || '|'"
    " || COALESCE(Vreme, '-'), ';') FROM (SELECT * FROM DBKart.Ceni ORDER BY Id)";

class CatalogueRoundTrip : public testkit::FirmModes {
protected:
    // Row 2 holds a line break inside a value, which has to survive both forms of the file. The
    // settings row must exist from the start, because the test only updates it.
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec(
            "CREATE TABLE DBKart.Ceni (Id VARCHAR(10) NOT NULL PRIMARY KEY, Ime VARCHAR(60),"
            " Suma FLOAT, Kol INTEGER, Data DATE, Aktiven BOOLEAN, Vreme DATETIME);"
            "INSERT INTO DBKart.Ceni VALUES ('1', 'Фирма \"Алфа\", ООД', -12.5, -5, NULL, 1,"
            " '2019-03-15 14:03:07');"
            "INSERT INTO DBKart.Ceni VALUES ('2', 'Бета\r\nвтори ред', 3.25, 7, '2019-06-05', 0,"
            " NULL);"
            "INSERT INTO DBKart.Ceni VALUES ('3', NULL, NULL, 0, '2020-02-29', NULL, NULL);"
            "INSERT INTO DBSys.ExportKarts (exp, \"Table\", Filt, Flds) VALUES"
            " (1, 'Ceni', '', 'Id');"
            "INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES"
            " (1, 805, 848, 521, 'True');");
    }
    void TearDown() override {
        // Import leaves its last hook installed, so it is taken out here before the base class
        // cleans up.
        SetCatalogueExportHooks({});
        FirmModes::TearDown();
    }
    // The export is pointed at this same folder, so what it writes lies where the server's import
    // looks.
    fs::path ImportFolder() {
        return fs::path(Server().Dir()) / "data" / "import" /
               std::to_string(appserver::kDemoFirmId);
    }
    // The import's result rows as "catalogue:imported:rejected:message".
    std::vector<std::string> Import() {
        std::vector<std::string> shown;
        // The hook writes into a local of this call, so it is good only while the import below
        // runs; each call installs its own. The timer and reset hooks are not needed here. When
        // there are no result rows, the returned list is empty.
        SetCatalogueExportHooks({{}, {}, [&](data::MemTable& rows, const ResultListLayout&) {
                                     for (rows.First(); !rows.Eof(); rows.Next())
                                         shown.push_back(rows.Fields(1).AsString() + ":" +
                                                         rows.Fields(2).AsString() + ":" +
                                                         rows.Fields(3).AsString() + ":" +
                                                         rows.Fields(4).AsString());
                                 }});
        ImportCataloguesOnServer();
        return shown;
    }
};

// As XML and as a table file, whichever the export's setting asks for.
TEST_P(CatalogueRoundTrip, AnExportedCatalogueImportsBackToTheSameRows) {
    // Taken once, before both passes, so each form of the file is compared with the original rows
    // and not with the result of the pass before.
    const std::string before = Value(kRows).AsString();
    for (const auto& [xml, file] : {std::pair{true, "Ceni.xml"}, std::pair{false, "Ceni.DB"}}) {
        SCOPED_TRACE(file);
        Exec(std::string("UPDATE DBSys.ASYS SET Nastr = '") + (xml ? "True" : "False") +
             "' WHERE VidRab = 1 AND SubRab = 805 AND Nomer = 848");
        ExportCataloguesXml(ImportFolder().string(), nullptr, "");
        ASSERT_TRUE(fs::exists(ImportFolder() / file));
        // The import does not replace rows that exist, so the table is emptied first to let all
        // three go in.
        Exec("DELETE FROM DBKart.Ceni");
        EXPECT_EQ(Import(), (std::vector<std::string>{"Ceni:3:0:"}));
        // Equal strings mean that nulls, quotes, the line break, dates and numbers all came back
        // as they were.
        EXPECT_EQ(Value(kRows).AsString(), before);
        // The same file again: every row is already there.
        EXPECT_EQ(Import(), (std::vector<std::string>{"Ceni:0:3:"}));
        // The import leaves its file in place, as the second run above shows. The second pass
        // would otherwise find the XML file beside the table file and report on both.
        fs::remove(ImportFolder() / file);
    }
    // A table file that is not one, or holds another catalogue.
    std::ofstream(ImportFolder() / "Ceni.DB") << "не е база";
    // The refused file stays in the folder, so the import can be run again below and gives the
    // same answer.
    ASSERT_EQ(Import().size(), 1u);
    EXPECT_EQ(Import()[0].rfind("Ceni:0:0:Файлът не е таблица", 0), 0u) << Import()[0];
}

// Each file alone in the folder, and what the import says of it.
TEST_P(CatalogueRoundTrip, FilesBeyondTheBoundsOrOfAnotherCatalogueAreRefused) {
    // Nothing is exported in this test, so the folder has to be made here.
    fs::create_directories(ImportFolder());
    const std::string head = "<tablename_Ceni><fields>Id,Ime</fields><type>ftString,ftString"
                             "</type><records>";
    // The expected text is only the beginning of the result row, so a case may leave the end of
    // the message open.
    struct Case {
        std::string file;
        std::string text;
        std::string expected;
    };
    // A bad row costs only itself: the value of 8001 characters and the date 31.02.2019 are each
    // rejected, while the row after them is imported. A fault of the file as a whole, such as a
    // root element for another catalogue, XML cut short or an unknown column, imports nothing and
    // gives 0:0 with a message.
    const std::vector<Case> cases = {
        {"Ceni.xml",
         head + "<row>7," + std::string(8001, 'x') +
             "</row><row>8,б</row></records>"
             "</tablename_Ceni>",
         "Ceni:1:1:"},
        {"Ceni.xml",
         "<tablename_Klienty><fields>Id</fields><type>ftString</type><records><row>9"
         "</row></records></tablename_Klienty>",
         "Ceni:0:0:Файлът не е на картотеката Ceni"},
        {"Ceni.xml",
         "<tablename_Ceni><fields>Id,Data</fields><type>ftString,ftDate</type>"
         "<records><row>10,31.02.2019</row><row>11,01.03.2019</row></records>"
         "</tablename_Ceni>",
         "Ceni:1:1:"},
        {"Ceni.xml", "<tablename_Ceni><fields>Id</fields>", "Ceni:0:0:Файлът не е XML"},
        {"Ceni.xml", head + "</records></tablename_Ceni><!--", "Ceni:0:0:Файлът не е XML"},
        {"Ceni.xml",
         "<tablename_Ceni><fields>Id,Nyama</fields><type>ftString,ftString</type>"
         "</tablename_Ceni>",
         "Ceni:0:0:"},
    };
    for (const auto& c : cases) {
        std::ofstream(ImportFolder() / c.file, std::ios::trunc) << c.text;
        const auto shown = Import();
        ASSERT_EQ(shown.size(), 1u) << c.text.substr(0, 80);
        EXPECT_EQ(shown[0].rfind(c.expected, 0), 0u) << shown[0];
        // Each case needs the folder to itself, since the check above expects exactly one result
        // row.
        fs::remove(ImportFolder() / c.file);
    }
    // Of all the cases only rows 8 and 11 went in. Id is text, so "11" sorts before "8".
    EXPECT_EQ(Value("SELECT group_concat(Id) FROM (SELECT Id FROM DBKart.Ceni WHERE Id NOT IN "
                    "('1', '2', '3') ORDER BY Id)")
                  .AsString(),
              "11,8");

    // Too big a file is not read at all.
    {
        std::ofstream(ImportFolder() / "Ceni.csv") << "Id\n12\n";
        // Extends the small file with zero bytes to 65 MB, just past the limit of 64, without
        // writing that much from the test.
        fs::resize_file(ImportFolder() / "Ceni.csv", 65u * 1024 * 1024);
        const auto shown = Import();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NE(shown[0].find("по-голям от 64 MB"), std::string::npos) << shown[0];
        fs::remove(ImportFolder() / "Ceni.csv");
    }
    // More files than one import takes: nothing is read, and the user is told why.
    for (int i = 0; i <= 200; ++i)
        std::ofstream(ImportFolder() / ("Ceni" + std::to_string(i) + ".csv")) << "Id\n14\n";
    // Counting from 0 to 200 makes 201 files, one more than allowed. This refusal covers the whole
    // import and comes as an exception, not as a result row.
    try {
        Import();
        ADD_FAILURE() << "imported";
    } catch (const core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("повече от 200 файла"), std::string::npos) << e.what();
    }
    // All of them have to go, or the next import would be refused for their number as well.
    for (int i = 0; i <= 200; ++i)
        fs::remove(ImportFolder() / ("Ceni" + std::to_string(i) + ".csv"));
    // A link out of the folder is passed over.
    const fs::path outside = fs::path(Server().Dir()) / "Ceni.csv";
    std::ofstream(outside) << "Id\n13\n";
    // The link has a name the import would accept, so only its being a link can keep it out.
    fs::create_symlink(outside, ImportFolder() / "Ceni.csv");
    // No result row at all: the link is skipped silently and not reported as refused. The missing
    // row 13 shows that its target was not read.
    EXPECT_TRUE(Import().empty());
    EXPECT_TRUE(Value("SELECT Id FROM DBKart.Ceni WHERE Id = '13'").IsNull());
}

PELVA_BOTH_MODES(CatalogueRoundTrip);

} // namespace catalogue_roundtrip_test
} // namespace exchange
