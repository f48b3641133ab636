// The open items of a settlement account from the journal lines of both arrays: grouping by the
// level's code, the raising side of debit and credit accounts, the narrowing by the levels above,
// the date bound and the names of the codes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "ledger/posting/OpenItems.h"
#include "ledger/posting/tests/MigratedSession.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/data/MemTable.h"
#include "platform/data/Migrations.h"
#include "platform/data/Session.h"
#include "testing/PostingLines.h"

namespace open_items_test {

using testkit::PostingLine;

// Each test runs ListOpenItems against a freshly migrated database holding one fixed set of
// journal lines. SetUp describes the levels of accounts 411 and 401 and then adds the lines, so a
// test only chooses an account, a level and the codes above it. List fills in the account and the
// date 31.03.2012, runs the query and copies the rows into plain Item values that the tests
// compare. Changing one seeded line shifts the sums that several tests expect.
class OpenItems : public ledger::test::MigratedSession {
protected:
    void SetUp() override {
        OpenMigrated("open-items");
        // Level 1 of both accounts takes its codes from K and level 2 from F. K names the table
        // Klienty, which is where the text "Алфа ООД" of code 15 comes from; F names no table.
        Db().ExecuteScript(
            "INSERT INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip, MA_Mas) VALUES ('K', 'Клиенти', 2,"
            " 'Klienty'), ('F', 'Фактури', 0, '');"
            "UPDATE DBPelva.MS SET MS_Levels = 2, MS_L1 = 'K', MS_L2 = 'F' WHERE Ms_id IN ('411',"
            " '401');"
            "INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('15', 'Алфа ООД'), ('16', "
            "'Бета');");
        // Item 1501 is raised by 80 in the archive and settled by 80 in the daily lines, so it
        // closes only when both arrays are read together. Item 1502 falls after 31.03.2012 and
        // must not count at all.
        for (const PostingLine& l : std::vector<PostingLine>{
                 {"411", "15", "1500", "", "", "", "2012-03-01", 120, 0},
                 {"411", "15", "1500", "", "", "", "2012-03-20", 0, 20},
                 {"411", "15", "1501", "", "", "", "2012-02-10", 80, 0, 0, 0, true},
                 {"411", "15", "1501", "", "", "", "2012-03-05", 0, 80},
                 {"411", "15", "1502", "", "", "", "2012-04-02", 50, 0}, // after the date
                 {"411", "16", "1600", "", "", "", "2012-03-02", 30, 0},
                 {"401", "20", "123", "", "", "", "2012-03-03", 0, 600},
                 {"401", "20", "123", "", "", "", "2012-03-10", 100, 0},
             })
            testkit::AddPostingLine(Db(), l);
    }

    struct Item {
        std::string Id, Text;
        double Zad, Pl, Ost;
        std::string OtData;
    };
    // The query is taken by value, so setting its account and date here leaves the caller's copy
    // alone; whatever a test puts in those two fields is overwritten.
    std::vector<Item> List(const std::string& account, ledger::OpenItemsQuery q) {
        q.Account = account;
        q.Date = core::StrToDate("31.03.2012");
        data::MemTable rows;
        ledger::ListOpenItems(*session_, q, rows);
        std::vector<Item> out;
        for (rows.First(); !rows.Eof(); rows.Next()) {
            EXPECT_EQ(rows.FieldByName("Smetka").AsString(), account);
            out.push_back({rows.FieldByName("Id").AsString(), rows.FieldByName("Text").AsString(),
                           rows.FieldByName("zad").AsFloat(), rows.FieldByName("pl").AsFloat(),
                           rows.FieldByName("ost").AsFloat(),
                           rows.FieldByName("OtData").AsString()});
        }
        return out;
    }
};

TEST_F(OpenItems, OnlyItemsWithARemainderUpToTheDateUnderTheGivenCustomer) {
    ledger::OpenItemsQuery q;
    q.Level = 2;
    q.Levels = {"15", "", "", "", ""};
    const auto items = List("411", q);
    // 1500 remains with 120 - 20 = 100, while 1501 comes to 80 - 80 = 0 and is dropped. The
    // assertion stops the test before items[0] is read from an empty list.
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Id, "1500");
    EXPECT_DOUBLE_EQ(items[0].Zad, 120);
    EXPECT_DOUBLE_EQ(items[0].Pl, 20);
    EXPECT_DOUBLE_EQ(items[0].Ost, 100);
    // The date is that of the line that raised the item, not of the payment on 20.03.
    EXPECT_EQ(items[0].OtData, "01.03.2012");
}

TEST_F(OpenItems, GroupsByTheLevelsCodeAcrossBothArraysAndNamesIt) {
    ledger::OpenItemsQuery q;
    q.Level = 1;
    const auto items = List("411", q);
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].Id, "15");
    EXPECT_EQ(items[0].Text, "Алфа ООД");
    EXPECT_DOUBLE_EQ(items[0].Zad, 200); // 120 daily + 80 archive
    EXPECT_DOUBLE_EQ(items[0].Pl, 100);
    EXPECT_EQ(items[1].Id, "16");
    EXPECT_DOUBLE_EQ(items[1].Ost, 30);
}

TEST_F(OpenItems, ACreditAccountRaisesItsItemsOnTheCreditSide) {
    // With MS_Raz set to 2 the credit of 600 raises item 123 and the debit of 100 settles it,
    // leaving 500.
    Db().Execute("UPDATE DBPelva.MS SET MS_Raz = 2 WHERE Ms_id = '401'");
    ledger::OpenItemsQuery q;
    q.Level = 2;
    q.Levels = {"20", "", "", "", ""};
    const auto items = List("401", q);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_DOUBLE_EQ(items[0].Zad, 600);
    EXPECT_DOUBLE_EQ(items[0].Pl, 100);
    EXPECT_DOUBLE_EQ(items[0].Ost, 500);
}

TEST_F(OpenItems, ACodeOfALevelAboveIsBoundNotSpliced) {
    ledger::OpenItemsQuery q;
    q.Level = 2;
    // Bound as a value, the whole text is one code that no line carries, so the list is empty.
    // Spliced into the statement, its quote would end the literal and the OR would let other lines
    // through.
    q.Levels = {"15' OR '1'='1", "", "", "", ""};
    EXPECT_TRUE(List("411", q).empty());
}

} // namespace open_items_test
