// The UPI turnover report on both roads: the account's cut by article in quantity and value
// through the ledger's cut, the articles of the settings' group listed with zeros, the sort by
// the alternative code, and an account that is not a stock account refused by name.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "platform/report/PreparedPages.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "reports/trade/goods/UpiTurnoverReport.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace trade {
namespace upi_turnover_test {

using Texts = std::vector<std::string>;

// Seeds one stock account with articles, amounts and quantities, prints the turnover through the
// caught preview and compares the printed cells. SetUp gives each test the same postings for March
// 2026, March() is the query that matches them, and Printed() runs the report and keeps its pages
// for further checks on totals and headings. The catalogue lookup belongs to the fixture but is
// registered globally, so it is set and cleared around each test.
class UpiTurnover : public testkit::FirmModes {
protected:
    // The fixed masks make the expected texts independent of the session's own number formats.
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.QuantityMask = "0.00";
        s.AmountMask = "0.00";
        common::SetCatalogLookup(&lookup_);
        // Each row has a purpose: U3 has no posting but belongs to group 7, U4 has a posting row
        // but no catalogue entry, and the 999 of warehouse 2 must stay out of a query for
        // warehouse 1. The S_AMS_D rows hold the values, the S_AMK_D row the quantities.
        Exec("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
             "('304', 'S', 1, 2);"
             "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text, Gr, AltNum) VALUES "
             "('U1', 'Имот едно', '7', 'X9'), ('U2', 'Имот две', '', ''),"
             " ('U3', 'Имот три', '7', '');"
             "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, DtNach, DtM3, KtM3) VALUES "
             "(2026, '304', '1', 'U1', 200, 100, 50), (2026, '304', '1', 'U2', 0, 30, 0),"
             " (2026, '304', '2', 'U1', 999, 0, 0), (2026, '304', '1', 'U4', 0, 0, 0);"
             "INSERT INTO DbSysD.S_AMK_D (Godina, Smetka, An1, An2, DtNach, DtM3, KtM3) VALUES "
             "(2026, '304', '1', 'U1', 2, 1, 1)");
    }
    // The global pointer refers to a member of this fixture, so it has to be cleared before the
    // fixture is destroyed.
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // Year, month, account and warehouse match the seeded rows; the tests change only the field
    // they are about.
    static UpiQuery March() {
        UpiQuery q;
        q.Year = 2026;
        q.MonthFrom = q.MonthTo = 3;
        q.Account = "304";
        q.Warehouse = "1";
        q.Group = "7";
        return q;
    }
    // Drops the pages of an earlier print first, so a failed second print cannot be checked
    // against old pages. The catcher has to be in place before PrintUpiTurnover, which opens the
    // preview. Num3 to Num10 come in pairs of quantity and value: opening, debit, credit and
    // closing.
    Texts Printed(const UpiQuery& q) {
        pages_.reset();
        reporting::InstallPreviewWindow();
        testkit::CatchPreviewPages(driver_, pages_);
        EXPECT_TRUE(PrintUpiTurnover(q)) << driver_.LastMessage();
        return testkit::PrintedRows(pages_, {"ShiffDBT", "TextDBT", "Num3", "Num4", "Num5", "Num6",
                                             "Num7", "Num8", "Num9", "Num10"});
    }

    common::CatalogLookupImpl lookup_;
    std::shared_ptr<report::PreparedPages> pages_;
};

TEST_P(UpiTurnover, ArticlesInQuantityAndValueWithTheGroupsArticles) {
    // U1 closes at 2 + 1 - 1 = 2 in quantity and 200 + 100 - 50 = 250 in value. U2 has only the
    // value debit of 30. U3 is listed for its group alone, and U4 appears with an empty name.
    EXPECT_EQ(Printed(March()),
              (Texts{"U1|Имот едно|2.00|200.00|1.00|100.00|1.00|50.00|2.00|250.00",
                     "U2|Имот две|0.00|0.00|0.00|30.00|0.00|0.00|0.00|30.00",
                     "U3|Имот три|0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00",
                     "U4||0.00|0.00|0.00|0.00|0.00|0.00|0.00|0.00"}));
    EXPECT_EQ(testkit::PrintedTexts(pages_, "TotalSum4"), Texts{"200.00"});
    // The closing total is 250 + 30 = 280; the 999 of warehouse 2 would show up here if it were
    // counted.
    EXPECT_EQ(testkit::PrintedTexts(pages_, "TotalSum10"), Texts{"280.00"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "PathL"), Texts{"(3-330-3382). Справка УПИ"});
    // By the alternative code: articles outside the group print 0.
    UpiQuery q = March();
    // U2 is outside group 7 and prints 0, while U1 prints its alternative code X9 and comes last.
    q.SortByAltCode = true;
    const Texts rows = Printed(q);
    // Stops the test before rows[0] and rows[3] are read from a shorter list.
    ASSERT_EQ(rows.size(), 4u);
    // The search starts after the first bar, so the cut keeps code and name: in "0|Имот две|..."
    // the first bar is at index 1 and the search begins at 2. The X9 row below has a code one
    // character longer and begins at 3.
    EXPECT_EQ(rows[0].substr(0, rows[0].find('|', 2)), "0|Имот две");
    EXPECT_EQ(rows[3].substr(0, rows[3].find('|', 3)), "X9|Имот едно");
}

// By expense items (level 3): each article a group headed "УПИ:" with a line per item and its
// total "ОБЩО:".
TEST_P(UpiTurnover, ByExpenseItems) {
    // Gives account 304 a third level drawn from the clients' catalogue and replaces the postings
    // with ones that fill An3. No quantities are seeded again, so the quantity cells are all zero.
    Exec("UPDATE DBPelva.MS SET MS_Levels = 3, MS_L3 = 'KL' WHERE Ms_id = '304';"
         "INSERT OR REPLACE INTO DBKart.Klienty (Id, Text_Text) VALUES ('R1', 'Разход едно'),"
         " ('R2', 'Разход две');"
         "DELETE FROM DbSysD.S_AMS_D; DELETE FROM DbSysD.S_AMK_D;"
         "INSERT INTO DbSysD.S_AMS_D (Godina, Smetka, An1, An2, An3, DtNach, DtM3) VALUES "
         "(2026, '304', '1', 'U1', 'R1', 10, 5), (2026, '304', '1', 'U1', 'R2', 0, 7)");
    UpiQuery q = March();
    // With no group set, U3 is not brought in without postings and U1 is the only heading
    // expected.
    q.Group.clear();
    q.ExpenseLevel = 3;
    EXPECT_EQ(Printed(q), (Texts{"R1|Разход едно|0.00|10.00|0.00|5.00|0.00|0.00|0.00|15.00",
                                 "R2|Разход две|0.00|0.00|0.00|7.00|0.00|0.00|0.00|7.00"}));
    EXPECT_EQ(testkit::PrintedTexts(pages_, "UpiCap"), Texts{"УПИ:"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "An1QRE"), Texts{"U1"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "GroupName"), Texts{"Имот едно"});
    EXPECT_EQ(testkit::PrintedTexts(pages_, "GroupTotalL"), Texts{"ОБЩО:"});
    // The article's total is the sum of its two items' closing values, 15 + 7 = 22.
    EXPECT_EQ(testkit::PrintedTexts(pages_, "GroupSum10"), Texts{"22.00"});
}

TEST_P(UpiTurnover, AnAccountThatIsNotAStockAccountIsRefused) {
    UpiQuery q = March();
    q.Account = "411";
    // The answer is queued before the print, because the refusal opens a modal message that has to
    // be closed for the call to return.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    EXPECT_FALSE(PrintUpiTurnover(q));
    EXPECT_EQ(driver_.LastMessage(), "Сметка \"411\" не е описана като складова сметка!");
}

TEST_P(UpiTurnover, ALastMonthBeforeTheFirstIsAskedAgain) {
    // Queues one answer for a month dialog. Text and button are captured by value, since the
    // handler runs only later, when the report opens the dialog and this call has long returned.
    const auto month = [this](const char* dialog, const char* text, const char* button) {
        driver_.OnModal(dialog, [this, text, button](ui::Form& f) {
            driver_.SetText(*f.FindControl("MesCB"), text);
            driver_.Click(*f.FindControl(button));
        });
    };
    driver_.OnModal("TFormGod", [this](ui::Form& f) {
        driver_.SetText(*f.FindControl("GodCB"), "2026");
        driver_.Click(*f.FindControl("OkBtn"));
    });
    // The answers follow the order of the dialogs: from May, to April, which is refused, then the
    // first month again, where BitBtn2 cancels. The year has a single answer because it is not
    // asked a second time.
    month("TFormMesFrom", "5", "BitBtn1");
    month("TFormMesTo", "4", "BitBtn1");
    month("TFormMesFrom", "5", "BitBtn2");
    ReportUpiTurnover();
    // Zero pending answers proves that the first month really was asked twice; the last check
    // proves that the summary window is gone after the cancel.
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.LastMessage(), "Невалиден период!");
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

PELVA_BOTH_MODES(UpiTurnover);

} // namespace upi_turnover_test
} // namespace trade
