// Numbers of new sales documents drawn from the server's counters, in both modes.
#include <gtest/gtest.h>

#include <string>

#include "common/DocumentNumbers.h"
#include "sales/InvoiceCounters.h"
#include "testing/FirmModes.h"

namespace sales {
namespace invoice_counters_test {

// Checks how a prefix and a counter value become a document number, and how numbers are drawn from
// the counter tables past those already in the register. Apart from the pure text test, the cases
// prepare rows in DBSys with SQL, call the drawing functions and compare the result, the messages
// and often the stored counter. A refused or failed draw must give no number.
TEST(InvoiceCounters, NumberText) {
    // The text is held to ten characters by cutting the prefix from the left: 1234 leaves room for
    // six, so ABCDEFGHI becomes DEFGHI. The number itself is not cut: with eleven digits the
    // prefix disappears and all the digits stay.
    const struct {
        const char* Prefix;
        std::int64_t N;
        const char* Expected;
    } cases[] = {
        {"ABCDEFGHI", 1234, "DEFGHI1234"},  {"", 1234, "1234"}, {"AB", 1234, "AB1234"},
        {"ФКТ-ПРОДАЖБИ", 77, "ПРОДАЖБИ77"}, // characters, not bytes
        {"AB", 12345678901, "12345678901"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DocumentNumberText(c.Prefix, c.N), c.Expected) << c.Prefix;
}

class InvoiceCountersModes : public testkit::FirmModes {
protected:
    // Reads the counter in the table's first row, to see what a draw left there.
    std::int64_t Last() {
        return Value("SELECT NUMFakt FROM DBSys.NumFakt_Prod ORDER BY rowid LIMIT 1").AsLargeInt();
    }
};

TEST_P(InvoiceCountersModes, DrawsPastTakenNumbers) {
    // From 1233 the first draw gives 1234. The next value, 1235, is taken in the register under
    // the same shortened prefix, so the second draw gives 1236. The same date as the last one and
    // a later date are both accepted.
    Exec("UPDATE DBSys.NumFakt_Prod SET NUMFakt = 1233, LastDate1 = '2026-03-10';"
         "INSERT INTO DBSys.F_PROD (NDoc) VALUES ('DEFGHI1235');");
    EXPECT_EQ(DrawDocumentNumber("NumFakt_Prod", "F_Prod", "ABCDEFGHI", 0, false, "", "10.03.2026"),
              "DEFGHI1234");
    EXPECT_EQ(DrawDocumentNumber("NumFakt_Prod", "F_Prod", "ABCDEFGHI", 0, false, "", "11.03.2026"),
              "DEFGHI1236");
    // An empty date is accepted after a dated draw, and an empty prefix leaves the bare number.
    EXPECT_EQ(DrawDocumentNumber("NumFakt_Prod", "F_Prod", "", 0, false, "", ""), "1237");
    EXPECT_TRUE(driver_.Messages().empty());
}

TEST_P(InvoiceCountersModes, EarlierDateGivesNoNumber) {
    Exec("UPDATE DBSys.NumFakt_Prod SET NUMFakt = 1233, LastDate1 = '2026-03-10';");
    EXPECT_EQ(DrawDocumentNumber("NumFakt_Prod", "F_Prod", "", 0, false, "", "09.03.2026"),
              std::nullopt);
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_TRUE(driver_.Messages().back().Plain);
    EXPECT_EQ(driver_.LastMessage(),
              "Нарушавате последователността - дата,номер документ!\r\nДатата на документа е "
              "по-ранна от тази на последният документ!");
    // The refusal comes before the counter moves, so no number is lost.
    EXPECT_EQ(Last(), 1233);
}

TEST_P(InvoiceCountersModes, GivesUpAfterTooManyTakenNumbers) {
    // Fills the register with 1 to kMaxTakenNumbers, so a counter that tries them one by one
    // reaches its limit before the first free number.
    Exec("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
         std::to_string(kMaxTakenNumbers) + ") INSERT INTO DBSys.F_PROD (NDoc) SELECT i FROM n;");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_EQ(DrawDocumentNumber("NumFakt_Proformi", "F_Prod", "", 0, false, "", ""), std::nullopt);
    EXPECT_EQ(driver_.LastMessage(),
              "Не може да се получи свободен номер от брояча NumFakt_Proformi");
    // The invoices' own counter passes over what its register holds on the server.
    std::int64_t drawn = 0;
    // The same register gives a result here: the first free number, kMaxTakenNumbers + 1. It comes
    // back as text and, through the last argument, as an integer.
    EXPECT_EQ(DrawDocumentNumber("NumFakt_Prod", "F_Prod", "", 0, false, "", "", &drawn),
              std::to_string(kMaxTakenNumbers + 1));
    EXPECT_EQ(drawn, kMaxTakenNumbers + 1);
    EXPECT_EQ(Last(), 0);
}

// A failing call reaches the caller; no number is made up.
TEST_P(InvoiceCountersModes, ServerErrorsReachTheCaller) {
    EXPECT_ANY_THROW(common::GetDocNumber("NumFakt_Prod", 5, false, "", ""));
    EXPECT_ANY_THROW(DrawDocumentNumber("NumFakt_Prod", "F_Prod", "", 0, false, "", "31.02.2026"));
    EXPECT_EQ(Last(), 0);
    // The first good call still gets 1, so the failed calls above used up no number.
    EXPECT_EQ(common::GetDocNumber("NumFakt_Prod", 0, false, "", ""), 1);
}

// Entries are compared whole: taking 7 from "17,7,77" leaves "17,77". Every occurrence goes, so
// "5,7,9,7" becomes "5,9", and a value not in the list still counts as success. The last argument
// chooses the field, 0 for REs1 and 1 for REs2.
TEST_P(InvoiceCountersModes, NumberTakenOffTheReservedList) {
    const struct {
        const char* List;
        int N;
        const char* Value;
        const char* Left;
    } cases[] = {
        {"5,7,9,7", 0, "7", "5,9"},
        {"5,9", 0, "7", "5,9"},
        {"7", 1, "7", ""},
        {"17,7,77", 1, "7", "17,77"},
    };
    for (const auto& c : cases) {
        const char* field = c.N == 0 ? "REs1" : "REs2";
        Server().OpenFirm()->Db().Execute(
            std::string("UPDATE DBSys.NumFakt_Prod SET ") + field + " = ?", {c.List});
        EXPECT_TRUE(common::RemoveFromCommaListField("NumFakt_Prod", c.Value, c.N)) << c.List;
        EXPECT_EQ(Value(std::string("SELECT ") + field + " FROM DBSys.NumFakt_Prod").AsString(),
                  c.Left)
            << c.List;
    }
    // An unknown table, a name with more SQL behind it and a list number without a field all
    // return false, with no message and no exception.
    EXPECT_FALSE(common::RemoveFromCommaListField("NoSuchCounters", "7", 0));
    EXPECT_FALSE(common::RemoveFromCommaListField("NumFakt_Prod; DROP TABLE x", "7", 0));
    EXPECT_FALSE(common::RemoveFromCommaListField("NumFakt_Prod", "7", 9));
    EXPECT_TRUE(driver_.Messages().empty());
}

// Only the database tests need both modes; the text test is a plain TEST and runs once.
PELVA_BOTH_MODES(InvoiceCountersModes);

} // namespace invoice_counters_test
} // namespace sales
