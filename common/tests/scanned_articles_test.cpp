// Scanned article labels: the layouts, the order check and the material lookups.
#include <gtest/gtest.h>

#include "common/ScannedArticles.h"
#include "common/Settings.h"
#include "testing/RoadFixtures.h"

namespace common {
namespace scanned_articles_test {

// Decodes scanned labels and looks their articles up in the material table, first in a local
// database and then, further down, through the server. ReadScannedLabel only splits the text into
// layout, article and suffix, while DecodeScannedArticle also compares the order's code and then
// searches. Its answer comes back in msg: the material's Id, or a text starting with "#" when it
// refuses. On success res receives the material's name, so both strings have to be checked after a
// call.
class ScannedArticles : public testkit::LocalFixture {
protected:
    std::string Name() const override { return "scanned"; }
    void SetUp() override {
        // The base set-up has to come first, as Exec needs the database it prepares.
        LocalFixture::SetUp();
        // The part of an Id after the dot is the suffix printed on a label, and AltNum is the
        // article number. Only M2 is blocked, through FlStop 1, and P100 has neither a suffix nor
        // an article number.
        Exec("INSERT INTO DBKart.Mat (Id, Text_Text, AltNum, FlStop, MEOpak) VALUES "
             "('M1.ABCDEFGH', 'Болт', '87654321', 0, 'кашон'),"
             "('M2.SUFFIX01', 'Гайка', '12.34567.890', 1, 'торба'),"
             "('P100', 'Шайба', '', 0, 'бр.')");
    }
};

// 4 characters of prefix, 8 of article, "10" and 8 of suffix make 22 in all.
const std::string kAppLabel = "]XYZ87654321" + std::string("10") + "ABCDEFGH";

TEST_F(ScannedArticles, OrderCodeMismatchBeepsThreeTimesAndLooksNothingUp) {
    const ScannedLabel label = ReadScannedLabel(kAppLabel, "12345678", FirmLabelMarker());
    EXPECT_EQ(label.Layout, 3);
    EXPECT_EQ(label.Article, "87654321");
    EXPECT_EQ(label.Suffix, "ABCDEFGH");

    Exec("DROP TABLE DBKart.Mat"); // a lookup would now fail with an error
    // Filled in beforehand to show that a mismatch with the order leaves res as it was.
    std::string res = "до", msg;
    DecodeScannedArticle(kAppLabel, res, true, "12345678", false, msg);
    EXPECT_EQ(msg, "#Избраният артикул НЕ ОТГОВАРЯ на клиентския код от заявката!\r\n"
                   "По заявка:12345678\r\nСканирано:87654321");
    EXPECT_EQ(res, "до");
    EXPECT_EQ(driver_.Beeps(), 3);
}

TEST_F(ScannedArticles, LayoutsOfTheLabels) {
    // Kept as a separate string because in one literal the "B" characters after it would be read
    // as part of the hex escape.
    const std::string gs(1, '\x1d');
    struct Case {
        std::string scanned, order;
        // 1 is the long label, 2 a label with the firm marker, 3 one with the article and suffix
        // around "10", and 4 a plain code taken whole.
        int layout;
        // A long label's ten leading digits are regrouped as 2, 5 and 3, so 1234567890 becomes
        // 12.34567.890, and the eight characters before the closing "A" are the suffix.
        std::string article, suffix;
    } cases[] = {
        // long label: article, 12 batch characters, suffix, "A"
        {"1234567890BBBBBBBBBBBBSUFFIX01A", "", 1, "12.34567.890", "SUFFIX01"},
        // not ending in "A": a plain code
        {"1234567890BBBBBBBBBBBBSUFFIX01B", "", 4, "1234567890BBBBBBBBBBBBSUFFIX01B", ""},
        // a GS character shifts the last position: not a long label
        {"1234567890BB" + gs + "BBBBBBBBBBSUFFIX01A", "", 4, "1234567890BBBBBBBBBBBBSUFFIX01A", ""},
        // twenty characters never make a long label
        {"12345678901234567A", "", 4, "12345678901234567A", ""},
        // "96" labels are not long labels
        {"964567890BBBBBBBBBBBBSUFFIX01A", "", 4, "964567890BBBBBBBBBBBBSUFFIX01A", ""},
        // everything up to the first "!" goes
        {"xx!P100", "", 4, "P100", ""},
        // firm marker "#957#" from the fourth character on
        {"XXART123#957#SUFFIX02", "", 2, "ART123", "SUFFIX02"},
        // "240" with the order's code, and with no order code
        {"24087654321" + std::string("10") + "ABCDEFGH", "87654321", 3, "87654321", "ABCDEFGH"},
        {"24011112222" + std::string("10") + "ABCDEFGH", "", 3, "11112222", "ABCDEFGH"},
        // "240" with another customer code: a plain code
        {"24011112222", "87654321", 4, "24011112222", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scanned);
        const ScannedLabel l = ReadScannedLabel(c.scanned, c.order, "#957#");
        EXPECT_EQ(l.Layout, c.layout);
        EXPECT_EQ(l.Article, c.article);
        // For a plain code the suffix is not compared, so the empty ones in the table promise
        // nothing about it.
        if (c.layout != 4) {
            EXPECT_EQ(l.Suffix, c.suffix);
        }
    }
}

TEST_F(ScannedArticles, FoundBySuffixAndArticleNumber) {
    std::string res, msg;
    // The fifth argument, true here, adds the MEOpak value to the name after a NUL; the later call
    // with false gets the name alone.
    DecodeScannedArticle(kAppLabel, res, true, "87654321", true, msg);
    EXPECT_EQ(msg, "M1.ABCDEFGH");
    EXPECT_EQ(res, std::string("Болт") + '\0' + "кашон");
    EXPECT_EQ(driver_.Beeps(), 0);

    // An empty order code switches the order check off, and P100 is found by its Id.
    DecodeScannedArticle("P100", res, true, "", false, msg);
    EXPECT_EQ(msg, "P100");
    EXPECT_EQ(res, "Шайба");
}

TEST_F(ScannedArticles, BlockedOnlyWhenAsked) {
    const std::string label = "1234567890BBBBBBBBBBBBSUFFIX01A";
    std::string res = "x", msg;
    // The third argument asks for the blocked check. A blocked article empties res, while one that
    // is not found leaves it alone.
    DecodeScannedArticle(label, res, true, "", false, msg);
    EXPECT_EQ(msg, "#ВНИМАНИЕ! Код: M2.SUFFIX01 e БЛОКИРАН!");
    EXPECT_EQ(res, "");
    DecodeScannedArticle(label, res, false, "", false, msg);
    EXPECT_EQ(msg, "M2.SUFFIX01");
    EXPECT_EQ(res, "Гайка");
}

TEST_F(ScannedArticles, NotFoundNamesWhatWasLookedFor) {
    std::string res = "x", msg;
    const std::string label = "]XYZ11112222" + std::string("10") + "ABCDEFGH";
    DecodeScannedArticle(label, res, true, "", false, msg);
    EXPECT_EQ(msg,
              "#Маркираният артикул не може да бъде разпознат! 11112222\r\n" + label + " Len:22");
    EXPECT_EQ(res, "x");
    // Len counts characters, not bytes: the Cyrillic letter takes two bytes in UTF-8, yet the
    // length is 3.
    DecodeScannedArticle("Ж%_", res, true, "", false, msg);
    EXPECT_EQ(msg, "#Маркираният артикул не може да бъде разпознат! Ж%_\r\nЖ%_ Len:3");
}

} // namespace scanned_articles_test
} // namespace common

namespace common {
namespace scanned_articles_test {

// Repeats the main outcomes with a server behind the lookups: found, blocked and not found.
class ScannedArticlesOnServer : public testkit::ServerFixture {
protected:
    std::string Name() const override { return "scanned"; }
};

TEST_F(ScannedArticlesOnServer, LooksUpThroughTheServer) {
    // Unlike in the local rows, P100 is blocked here.
    FirmExec("INSERT INTO Mat (Id, Text_Text, AltNum, FlStop, MEOpak) VALUES "
             "('M1.ABCDEFGH', 'Болт', '87654321', 0, 'кашон'), ('P100', 'Шайба', '', 1, 'бр.')");
    std::string res, msg;
    DecodeScannedArticle(kAppLabel, res, true, "87654321", false, msg);
    EXPECT_EQ(msg, "M1.ABCDEFGH");
    EXPECT_EQ(res, "Болт");
    DecodeScannedArticle("P100", res, true, "", false, msg);
    EXPECT_EQ(msg, "#ВНИМАНИЕ! Код: P100 e БЛОКИРАН!");
    DecodeScannedArticle("]XYZ99998888" + std::string("10") + "ABCDEFGH", res, true, "", false,
                         msg);
    // rfind from position 0 tests only the start of the message; the label and length after it are
    // not compared.
    EXPECT_EQ(msg.rfind("#Маркираният артикул не може да бъде разпознат! 99998888\r\n", 0), 0u);
}

} // namespace scanned_articles_test
} // namespace common
