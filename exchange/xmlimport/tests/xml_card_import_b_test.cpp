// The card tables of the second XML file through its window on both roads: only the allowed
// columns of its "fields" list written and the others logged, quoted and null values, a record
// whose value its column cannot hold or that is short of values not written at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "exchange/xmlimport/ImportFileB.h"
#include "exchange/xmlimport/TXmlDocImportB_Frm.h"
#include "exchange/xmlimport/XmlDocumentImport.h"
#include "platform/ui/Application.h"
#include "testing/FirmModes.h"
#include "testing/ReportTestUtil.h"

namespace exchange {
namespace xml_card_import_b_test {

// The columns stand once in "fields" and the records hold bare values, so a value belongs to its
// column by position alone.
std::string FileB(const std::string& fields, const std::string& rows) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><index-6_export_to_Pelva><Header/>"
           "<masterdatatables><kartname_Mat><fields>" +
           fields + "</fields><types/><records>" + rows +
           "</records></kartname_Mat></masterdatatables><documents/></index-6_export_to_Pelva>";
}

class XmlCardImportB : public testkit::FirmModes {
protected:
    // The temporary stream closes at the end of its statement, so the file is complete before the
    // window opens. The window gets the folder, not the file's path.
    void Run(const std::string& text) {
        std::ofstream(dir_.File("Info6_Pelva.xml"), std::ios::binary) << text;
        ShowXmlDocumentImport(dir_.Path(), 1);
    }
    // Queues the press of a button for a coming message box. Answers must be queued before Run, in
    // the order in which the boxes appear.
    void Answer(const std::string& button) {
        driver_.OnModal("MessageForm", driver_.PressButton(button));
    }
    // Finds the log by the start of its name and returns its bytes unchanged, so "\r\n" can be
    // compared. "<no log>" keeps a missing log apart from an empty one.
    std::string Log() {
        for (const auto& e : std::filesystem::directory_iterator(dir_.Path()))
            if (e.path().filename().string().rfind("ImportLog_", 0) == 0) {
                std::ifstream in(e.path(), std::ios::binary);
                std::stringstream s;
                s << in.rdbuf();
                return s.str();
            }
        return "<no log>";
    }
    std::string Text(const std::string& sql) {
        const data::Value v = Value(sql);
        return v.IsNull() ? "<null>" : v.AsString();
    }
    reporttest::TempDir dir_;
};

// Four rows against four columns: B1 is whole, B2 has NULL and an empty last value, B3 has "abc"
// for a number and B4 has two values. The answers go to the quiet mode question, the messages for
// B3 and B4, and the summary.
TEST_P(XmlCardImportB, OnlyTheAllowedColumnsAreWritten) {
    Answer("Yes"); // quiet mode: the card messages are shown all the same
    Answer("OK");
    Answer("OK");
    Answer("Yes");
    Run(FileB("ID,TEXT_TEXT,Password,PRDDS",
              "<row>B1,\"Болт\",тайна,20</row><row>B2,NULL,x,</row><row>B3,Число,x,abc</row>"
              "<row>B4,Къс</row>"));
    // The heading's upper-case names reach Text_Text and PrDDS. B2 is written with nulls, while B3
    // and B4 are absent altogether.
    EXPECT_EQ(Text("SELECT group_concat(Id || ' ' || COALESCE(Text_Text, '-') || ' ' || "
                   "COALESCE(PrDDS, '-'), ';') FROM (SELECT * FROM DBKart.Mat WHERE Id LIKE "
                   "'B%' ORDER BY Id)"),
              "B1 Болт 20.0;B2 - -");
    const std::string log = Log();
    EXPECT_NE(log.find("Колона Password не се импортира\r\n"), std::string::npos) << log;
    // The log counts records from 0, so B3, the third record, is row 2.
    EXPECT_NE(log.find("Mat ID:B3, Ред:2, Невалидна стойност \"abc\" в колона PrDDS"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("Mat ID:B4, Ред:3, Редът има 2 стойности вместо 4"), std::string::npos)
        << log;
    ASSERT_EQ(driver_.Messages().size(), 4u);
    EXPECT_EQ(driver_.Messages()[3].Text,
              "Импортирането на картотека \"Mat\" завърши!\r\nИмпортирани кодове:2\r\nДублирани "
              "кодове:0\r\nГрешни типове данни:2\r\nЖелаете ли да продължите импорта ?");
    // The column is skipped, not added to the table to make room for the file's value.
    EXPECT_EQ(Value("SELECT count(*) FROM pragma_table_info('Mat', 'DBKart') WHERE name = "
                    "'Password'")
                  .AsLargeInt(),
              0);
}

// One surrounding pair of quotes is removed. What is then empty is null, as are a lone quote and
// the word NULL in mixed case; a quote inside a value stays.
TEST(XmlCardValues, QuotesAndNulls) {
    EXPECT_EQ(CardValue("\"ABC\""), "ABC");
    EXPECT_EQ(CardValue("\"\""), std::nullopt);
    EXPECT_EQ(CardValue("\""), std::nullopt);
    EXPECT_EQ(CardValue("Null"), std::nullopt);
    EXPECT_EQ(CardValue(""), std::nullopt);
    EXPECT_EQ(CardValue("a\"b"), "a\"b");
}

// TEST_P bodies run for the parameters instantiated for their fixture, so a new TEST_P of this
// fixture is covered here too. XmlCardValues is a plain TEST and needs none.
PELVA_BOTH_MODES(XmlCardImportB);

} // namespace xml_card_import_b_test
} // namespace exchange
