// The production reports and code changes of both XML import files through their windows on
// both roads: a report of two materials valued at their book prices saved as 3911 (or 3912 by
// its kind flag), the product's amount the sum of the materials', refused the second time; the
// expense-kind notice of a group without its kind logged in quiet mode and shown outside it; the
// first file's code change; the reports refused whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "exchange/xmlimport/tests/XmlImportFixture.h"

namespace exchange {
namespace xml_production_test {

using namespace xml_import_fixture;

// Drives production reports, breakdowns and code changes from file text to stored documents. The
// tests put articles on stock with Receive, run a built file through RunA or RunB, then look at
// the log, the stored rows, the message boxes or the remaining stock. Heads are filled by position
// against a list of field names such as this one, so a column added to a list needs a value in its
// heads too. Steps inside a test build on the stock and documents left by the steps before them,
// so their order matters.
const char* const kFieldsA = "DATA;NOMER;SKLAD;ZVENO;SKLIZD;IZDELIE;X;KOL;KIND_FLAG";
const char* const kNotice =
    "Не същестува вид разход за група материали N 1 по подразбиране - 2 вид разход!";

// The head follows kFieldsA: product P1 in KOL pieces, then the kind flag. In the rows the first
// field is the account selector, the third the article and the last the quantity, so this report
// uses 4 of M1 and 2 of M2.
Doc Report3(const std::string& flag = "0", const std::string& made = "10") {
    return {"30.04.2024;3;1;1;1;P1;x;" + made + ";" + flag, {"0;1;M1;x;x;4", "0;1;M2;x;x;2"}};
}
std::string ReportsA(const std::vector<Doc>& docs) {
    return Kind("doctype_production", kFieldsA, docs);
}

class XmlProduction : public XmlImportFixture {
protected:
    void SetUp() override {
        XmlImportFixture::SetUp();
        // Both materials sit in group 1, which has no expense kind of its own and so falls back to
        // kind 2. The Ukaz60MSM row gives kind 2 its accounts; without it the reports are refused
        // with code 510.
        Exec("UPDATE DBKart.Mat SET Smetka = '304', Gr = '1' WHERE Id IN ('M1', 'M2');"
             "INSERT OR REPLACE INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels) VALUES "
             "('611', 'Основно производство', 3);"
             "INSERT INTO DBProd.Ukaz60MSM (ID, VidRazhod, MSmetka) VALUES (1, '2', '0')");
        // The accounts the production module works with. Blanking just number 13 is enough to have
        // a report refused for missing settings.
        for (const auto& [kind, value] :
             {std::pair<int, const char*>{11, "302"}, {12, "611"}, {13, "304"}, {611, "611"}})
            testkit::SetFirmSetting(Server(), 6, 30, 311, kind, value);
        // Value first, then quantity: M1 costs 25 / 10 = 2.50 a unit and M2 12.5 / 10 = 1.25. The
        // expected amounts in the report tests follow from these two prices.
        Receive("M1", 25, 10);
        Receive("M2", 12.5, 10);
    }
};

TEST_P(XmlProduction, AReportTakesTheBookPricesAndTheProductTheirSum) {
    const std::string log = RunA(File(ReportsA({Report3()})), true);
    EXPECT_NE(log.find("DocNom:3;DocId:30.04.2024;30.04.2024;OK;Тип:3911"), std::string::npos)
        << log;
    // The notice of the group without its expense kind is logged, no box shown.
    EXPECT_NE(log.find(kNotice), std::string::npos) << log;
    EXPECT_EQ(Boxes().size(), 1u); // the quiet-mode question only
    // One header row, one product row and one row for each of the two materials.
    const auto rows = Rows(3911);
    ASSERT_EQ(rows.size(), 4u);
    // rfind with position 0 can match at the start only, so this is a prefix test and the fields
    // after the prefix stay unchecked.
    EXPECT_EQ(rows[0].rfind("381:30.04.2024@@3@@11@@302@@611@@304@@1@@1@@1@@1@@1@@1@@0", 0), 0u)
        << rows[0];
    // The product's 12.50 is 4 × 2.50 + 2 × 1.25.
    EXPECT_EQ(
        rows[1].rfind("385:1@@P1@@Изделие@@1@@1@@бр.@@10@@12.50@@0@@304@@0@@10@@12.50@@False", 0),
        0u)
        << rows[1];
    EXPECT_EQ(
        rows[2].rfind("396:P1@@1@@*@@M1@@1@@@@@@2@@Материал 1@@1@@бр.@@4@@4@@10@@2.5@@304@@0@@"
                      "1@@1@@304@@304",
                      0),
        0u)
        << rows[2];
    EXPECT_NE(rows[3].find("@@2@@2@@2.5@@1.25@@304@@"), std::string::npos) << rows[3];
    // M1 keeps 10 - 4 = 6 units worth 25 - 10 = 15.00. The product enters stock with the value the
    // materials lost.
    EXPECT_EQ(StockOf("M1"), "6.000 / 15.00");
    EXPECT_EQ(StockOf("M2"), "8.000 / 10.00");
    EXPECT_EQ(StockOf("P1"), "10.000 / 12.50");

    const std::string again = RunA(File(ReportsA({Report3()})), true);
    EXPECT_NE(again.find("ErrCode:100;(Документ с този номер вече съществува!)"), std::string::npos)
        << again;
    EXPECT_EQ(Stored(3911), 1);
}

TEST_P(XmlProduction, TheKindFlagOneGivesTheOtherReportAndTheNoticeIsShownOutsideQuietMode) {
    const std::string log = RunA(File(ReportsA({Report3("1")})), false, 2);
    EXPECT_NE(log.find("OK;Тип:3912"), std::string::npos) << log;
    const auto boxes = Boxes();
    // Two boxes more than in quiet mode, with the notice as the second of the three.
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[1], kNotice);
    EXPECT_EQ(Stored(3912), 1);
    EXPECT_EQ(Stored(3911), 0);
}

TEST_P(XmlProduction, TheSecondFileGivesTheSameReport) {
    RunA(File(ReportsA({Report3()})), true);
    const auto first = Rows(3911);
    // Clears the stored report so that number 3 can come in again from the second file.
    Exec("DELETE FROM DBProd.OP");
    // Receives what the first report used, at the same prices, so the book prices stay 2.50 and
    // 1.25 and the rows can be compared whole.
    Receive("M1", 10, 4);
    Receive("M2", 2.5, 2);
    const std::string log =
        RunB(File(Kind("doctype_production",
                       "DATA;NOMER;SKLAD;ZVENO;SKLIZD;IZDELIE;X;KOL;STORNOFLAG;"
                       "VID_DOC;DOC_ID",
                       {{"30.04.2024;3;1;1;1;P1;x;10;0;0;R3", {"0;1;M1;x;x;4", "0;1;M2;x;x;2"}}})),
             true);
    // The second file brings its own DOC_ID, and the log shows it as DocId where the first file's
    // log shows the date.
    EXPECT_NE(log.find("DocNom:3;DocId:R3;30.04.2024;OK;Тип:3911"), std::string::npos) << log;
    EXPECT_EQ(Rows(3911), first);
}

// Reports refused whole: nothing of them is saved.
TEST_P(XmlProduction, RefusedReportsSaveNothing) {
    struct Case {
        Doc Document;
        std::string Logged;
    };
    // In order: no product made, an unknown kind flag, 11 of M1 with 10 in stock, an unknown
    // article, a selector without an account, and no rows. They share number 3 and the same stock,
    // so a case that did save would disturb those after it.
    const Case cases[] = {
        {Report3("0", "0"), "(Невалидно количество на изделие: 0)"},
        {Report3("x"), "(Невалиден вид документ: x)"},
        {{"30.04.2024;3;1;1;1;P1;x;10;0", {"0;1;M1;x;x;11"}},
         "ErrCode:560;Недостатъчна наличност за арт.M1)"},
        {{"30.04.2024;3;1;1;1;P1;x;10;0", {"0;1;NOPE;x;x;1"}},
         "ErrCode:550;Липсващ арт. код:NOPE)"},
        {{"30.04.2024;3;1;1;1;P1;x;10;0", {"7;1;M1;x;x;1"}},
         "ErrCode:510;Невалидна сметка за арт.M1)"},
        {{"30.04.2024;3;1;1;1;P1;x;10;0", {}}, "ErrCode:300;(Документа е празен"},
    };
    for (const Case& c : cases) {
        const std::string log = RunA(File(ReportsA({c.Document})), true);
        EXPECT_NE(log.find(c.Logged), std::string::npos) << c.Document.Head << "\n" << log;
    }
    // A material on its group's expense kind while that kind has no accounts row: the default
    // kind "2" is no account, and the refusal says where the row is entered.
    Exec("DELETE FROM DBProd.Ukaz60MSM");
    EXPECT_NE(RunA(File(ReportsA({Report3()})), true)
                  .find("ErrCode:510;Няма сметка за вид разход 2 (4/337/3363 Сметки по видове "
                        "разходи) за арт.M1)"),
              std::string::npos);
    // The accounts row is still deleted here, yet the missing settings are what gets reported.
    testkit::SetFirmSetting(Server(), 6, 30, 311, 13, "");
    EXPECT_NE(
        RunA(File(ReportsA({Report3()})), true).find("(Липсват настройки за модул производство!)"),
        std::string::npos);
    // Both kinds are counted, since a flag read wrongly would save under the other number.
    EXPECT_EQ(Stored(3911) + Stored(3912), 0);
}

// The row gives up 5 of S1 for 10 of S2. S1 costs 30 / 10 = 3.00, so 15.00 moves over and S2
// stands at 1.50 a unit.
TEST_P(XmlProduction, ACodeChangeOfTheFirstFileTakesTheBookPriceOfTheArticleGivenUp) {
    Receive("S1", 30, 10);
    const std::string log = RunA(File(Kind("doctype_convert", "DATA;NOMER;DATADOC",
                                           {{"30.04.2024;4;30.04.2024", {"1;1;1;S1;S2;5;10"}}})),
                                 true);
    EXPECT_NE(log.find("DocNom:4;DocId:30.04.2024;30.04.2024;OK;Тип:304"), std::string::npos)
        << log;
    EXPECT_EQ(StockOf("S2"), "10.000 / 15.00");
    EXPECT_EQ(StockOf("S1"), "5.000 / 15.00");
}

std::string BreakdownsA(const std::vector<Doc>& docs) {
    return Kind("doctype_razpad",
                "DATA;NOMER;X;OT;KUM;SEL;ART;A7;A8;A9;A10;A11;A12;KOL;A14;KIND_FLAG", docs);
}
// The head breaks down 2 units of the article (KOL) from warehouse 1 into warehouse 1; the letters
// are filler. In the rows the second field is the article obtained and the sixth its quantity.
Doc Breakdown(const std::string& number, const std::string& article,
              const std::vector<std::string>& rows) {
    return {"30.04.2024;" + number + ";x;1;1;0;" + article + ";a;b;c;d;e;f;2;g;0", rows};
}

// P1 is worth 30 and yields 1 + 2 = 3 units, so each unit gets 10: M1 takes 10 and M2 takes 20.
// The number "1 2" is logged and stored as 12, its space dropped.
TEST_P(XmlProduction, ABreakdownSharesTheBookValueOfTheArticleToTheStotinka) {
    Exec("UPDATE DBKart.Mat SET Smetka = '304' WHERE Id IN ('P1', 'S1')");
    Receive("P1", 30, 2);
    const std::string log = RunA(
        File(BreakdownsA({Breakdown("1 2", "P1", {"0;M1;x;x;x;1;x", "0;M2;x;x;x;2;x"})})), true);
    EXPECT_NE(log.find("DocNom:12;DocId:30.04.2024;30.04.2024;OK;Тип:315"), std::string::npos)
        << log;
    const auto rows = Rows(315);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].rfind("3151:30.04.2024@@12@@x@@1@@Централен@@", 0), 0u) << rows[0];
    EXPECT_EQ(rows[1].rfind("3153:M1@@x@@1@@1@@10@@10@@611@@1@@M1@@@@@@@@304@@1@@P1@@", 0), 0u)
        << rows[1];
    // The 2 units of P1 given up stand on the first line alone; the second line carries 0, so
    // adding up the lines does not count them twice.
    EXPECT_NE(rows[1].find("@@10@@2@@611@@P1@@"), std::string::npos) << rows[1];
    EXPECT_EQ(rows[2].rfind("3153:M2@@x@@2@@2@@20@@10@@611@@1@@M2@@", 0), 0u) << rows[2];
    EXPECT_NE(rows[2].find("@@20@@0@@611@@P1@@"), std::string::npos) << rows[2];
    EXPECT_EQ(StockOf("P1"), "none");

    // A value that does not divide by three: the shares rounded by the amount mask, the last
    // line the rest.
    Receive("S1", 10, 1);
    RunA(File(BreakdownsA({{"30.04.2024;13;x;1;1;0;S1;a;b;c;d;e;f;1;g;0",
                            {"0;M1;x;x;x;1;x", "0;M2;x;x;x;1;x", "0;P1;x;x;x;1;x"}}})),
         true);
    const auto thirds = Rows(315);
    // A header and three lines: Rows gives the latest document, not the earlier breakdown 12 as
    // well.
    ASSERT_EQ(thirds.size(), 4u);
    EXPECT_NE(thirds[1].find("@@1@@3.34@@3.34@@"), std::string::npos) << thirds[1];
    EXPECT_NE(thirds[2].find("@@1@@3.34@@3.34@@"), std::string::npos) << thirds[2];
    // The last line takes 10 - 3.34 - 3.34 = 3.32, so the lines add up to exactly the value of S1
    // and its stock ends at none.
    EXPECT_NE(thirds[3].find("@@1@@3.32@@3.32@@"), std::string::npos) << thirds[3];
    EXPECT_EQ(StockOf("S1"), "none");
}

TEST_P(XmlProduction, RefusedBreakdownsSaveNothing) {
    // P2 gets an account but no stock, so its refusal can come from the stock check alone. P1 has
    // both, which leaves the empty and the unknown rows as the cause in the other two runs.
    Exec("UPDATE DBKart.Mat SET Smetka = '304' WHERE Id IN ('P1', 'P2')");
    Receive("P1", 30, 2);
    EXPECT_NE(RunA(File(BreakdownsA({Breakdown("20", "P2", {"0;M1;x;x;x;1;x"})})), true)
                  .find("ErrCode:560;Недостатъчна наличност за арт.P2)"),
              std::string::npos);
    EXPECT_NE(RunA(File(BreakdownsA({Breakdown("21", "P1", {})})), true)
                  .find("ErrCode:300;(Документа е празен - не съдържа редове)"),
              std::string::npos);
    EXPECT_NE(RunA(File(BreakdownsA({Breakdown("22", "P1", {"0;NOPE;x;x;x;1;x"})})), true)
                  .find("ErrCode:550;Липсващ арт. код:NOPE)"),
              std::string::npos);
    EXPECT_EQ(Stored(315), 0);
}

// A TEST_P body runs only for the parameters its suite is instantiated with; this line supplies
// them.
PELVA_BOTH_MODES(XmlProduction);

} // namespace xml_production_test
} // namespace exchange
