// The correction of the cost of a month's stock issues on both roads: opened from the menu, its
// steps and summary window, the server's records of kind 147 at the weighted average cost, the
// replacement of the month's earlier result, and the refusals that change nothing.
#include <gtest/gtest.h>

#include <string>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/StockMovements.h"
#include "warehouse/revaluation/StockCostCorrectionRun.h"

namespace warehouse {
namespace stock_cost_correction_test {

// Compared as a whole, line breaks included. It names account 304, warehouse 1 and March 2012, so
// it fits just the runs made for them.
constexpr const char* kDone = "Обработката завърши успешно!\r\r\nКорекция на разхода за "
                              "Сметка/Склад: 304/1\r\nМесец/Година: 3/2012";

// Fixture with one item in one warehouse and three movements whose average is easy to follow. The
// tests start the correction from the menu or call it directly, and then read the stored records
// of kind 147 as one line of text.
class StockCostCorrection : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        // The session stands in the same month as the movements and the correction.
        common::CurrentSession().WorkYear = 2012;
        common::CurrentSession().WorkMonth = 3;
        // The ForGroup30 row says where account 304 keeps its parts: the warehouse at level 1 and
        // the item at level 2. This matches the path 304/1/100 used below.
        Exec("INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен');"
             "INSERT INTO DBKart.Mat (Id, Text_Text, Smetka304) VALUES ('100', 'Болт', '304');"
             "INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
             "('304', 'S', 1, 2)");
        // Makes the procedure known under its name, so that StartFromMenu can find it; TearDown
        // removes it again.
        RegisterStockCostCorrection();
        // 304/1/100 opens March with 10 at 2.00, receives 10 at 3.00 and issues 5 at 10.00.
        Move({"304", "1", "100"}, {"401", "", ""}, 20, 10, "15.02.2012");
        Move({"304", "1", "100"}, {"401", "", ""}, 30, 10, "10.03.2012");
        Move({"702", "1", "100"}, {"304", "1", "100"}, 10, 5, "20.03.2012");
    }
    void TearDown() override {
        features::UnregisterFeatureTarget("AskStockCostCorrection");
        FirmModes::TearDown();
    }
    // Posts one movement on the server. A failed assertion leaves this helper but not the test, so
    // the server's reason is printed with it.
    void Move(const testkit::StockPath& dt, const testkit::StockPath& kt, double sum, double qty,
              const std::string& date) {
        std::string why;
        ASSERT_TRUE(
            testkit::PostStockMovement(common::ConnectedServer(), dt, kt, sum, qty, date, &why))
            << why;
    }
    // The feature 2/810/606 as the menu starts it.
    void StartFromMenu(int menu3 = 606) {
        // Follows the menu's way: the built-in table gives the row, the row's target gives the
        // procedure, and the row's arguments are passed on. This also checks that the table and
        // the registration use the same name.
        const features::FeatureRow* row = features::FeatureTable::Builtin().Find(2, 810, menu3);
        ASSERT_NE(row, nullptr);
        ASSERT_EQ(row->Target, "AskStockCostCorrection");
        features::FeatureCall call;
        call.Row = row;
        for (const auto& a : row->Args)
            call.Args.emplace_back(a.Int);
        const auto* run = features::FindFeatureProcedure(row->Target);
        ASSERT_NE(run, nullptr);
        (*run)(call);
    }
    // Year 2012, March, account 304 and the warehouse; then the confirmation when `confirm`.
    void AnswerSteps(const std::string& warehouse, bool confirm = true) {
        // The answers are queued in the order of the steps: year, month, account, warehouse,
        // confirmation. A step added to the chain needs its answer at the same place.
        driver_.OnModal("TFormGod", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("GodCB"), "2012");
            driver_.Click(*f.FindControl("OkBtn"));
        });
        driver_.OnModal("TFormMes", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("MesCB"), "3");
            driver_.Click(*f.FindControl("OkBtn"));
        });
        driver_.OnModal("TUniBoxForm", [this](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), "304");
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        // The warehouse is captured by value, because the answer runs after this method has
        // returned.
        driver_.OnModal("TSkladForm", [this, warehouse](ui::Form& f) {
            driver_.SetText(*f.FindControl("NSkladE"), warehouse);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
        if (confirm)
            driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    }
    // Writes each record as number:debit>credit=amount, for example 1:702/1/100>304/1/100=2.50.
    // Missing levels become empty text, as a NULL would wipe out the whole joined string. Without
    // records the result is empty.
    std::string Set147() {
        return Value(
                   "SELECT group_concat(NStat || ':' || SmDt || '/' || ifnull(DtAn1, '') || '/' || "
                   "ifnull(DtAn2, '') || '>' || SmKt || '/' || ifnull(KtAn1, '') || '/' || "
                   "ifnull(KtAn2, '') || '=' || printf('%.2f', SumDt), ' ') FROM DBSys.MesO "
                   "WHERE Godina = 2012 AND Mesec = 3 AND NInf = '147'")
            .AsString();
    }
};

TEST_P(StockCostCorrection, IssuesAreRevaluedAtTheMonthsWeightedAverageCost) {
    AnswerSteps("1");
    // Closes the message at the end of the run. It is queued after the steps because it opens
    // last.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    StartFromMenu();
    EXPECT_EQ(driver_.LastMessage(), kDone);
    // (20 + 30) / (10 + 10) = 2.50 a unit: the 5 issued cost 12.50, not 10.00.
    EXPECT_EQ(Set147(), "1:702/1/100>304/1/100=2.50");
    EXPECT_EQ(Value("SELECT TextInf FROM DBSys.MesO WHERE NInf = '147'").AsString(),
              "Корекция на разхода за Сметка/Склад");
    // The summary window of the run is no longer open once the run has ended.
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(StockCostCorrection, AnIssueAboveTheAverageIsCorrectedTheOtherWay) {
    // Raises the issues to 10 pieces for 50.00. The average stays 2.50, since it is formed from
    // the opening stock and the receipts. The surplus of 25.00 is posted with the sides exchanged,
    // so the amount stays positive.
    Move({"702", "1", "100"}, {"304", "1", "100"}, 40, 5, "25.03.2012");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    RunStockCostCorrection(2012, 3, "304", "1", 0);
    // The issues grouped by the corresponding path: 10 issued for 50.00 against 10 × 2.50.
    EXPECT_EQ(Set147(), "1:304/1/100>702/1/100=25.00");
}

TEST_P(StockCostCorrection, TheMonthsEarlierResultIsReplacedOnlyAfterTheQuestion) {
    // An earlier result of 9.00 without levels, easy to tell from the 2.50 that a new run writes.
    Exec("INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, SmDt, SmKt, SumDt, "
         "SumKt) VALUES (2012, 3, '147', '1', 1, '702', '304', 9, 9)");
    // No keeps the earlier result and calls no server run.
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    RunStockCostCorrection(2012, 3, "304", "1", 0);
    EXPECT_EQ(Set147(), "1:702//>304//=9.00");
    // The list is checked for being empty first, because the refused run may have shown no message
    // at all.
    EXPECT_TRUE(driver_.Messages().empty() || driver_.LastMessage() != kDone);
    // Yes: the server's run replaces it.
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    RunStockCostCorrection(2012, 3, "304", "1", 0);
    EXPECT_EQ(driver_.LastMessage(), kDone);
    EXPECT_EQ(Set147(), "1:702/1/100>304/1/100=2.50");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(StockCostCorrection, AFailingRunSaysSoAndKeepsTheEarlierResult) {
    Exec("INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, SmDt, SmKt, SumDt, "
         "SumKt) VALUES (2012, 3, '147', '1', 1, '702', '304', 9, 9)");
    // The corresponding account is not in the chart: the server refuses the whole set.
    Exec("INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, An3, An4, An5, Godina, Mesec, \"No\", "
         "NED, SAR1, SAR2, SARN, NStat, KolKt, SumKt, KorSm, KorAn1) VALUES "
         "('304', '1', '100', '0', '0', '0', 2012, 3, 99, 1, 99, 99, 1, 1, 1, 1, '9999', '1')");
    // Yes allows the replacement, so the run reaches the server and fails there; the second answer
    // closes the error message.
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    RunStockCostCorrection(2012, 3, "304", "1", 0);
    EXPECT_EQ(driver_.LastMessage(), "Obr Error");
    // The earlier result is still whole although its replacement was agreed to: it gives way just
    // to a complete new set.
    EXPECT_EQ(Set147(), "1:702//>304//=9.00");
}

TEST_P(StockCostCorrection, AnUnknownWarehouseNeverReachesTheConfirmation) {
    // Warehouse 77 is not in the catalogue. No answer is queued for the confirmation, as the chain
    // must end before it.
    AnswerSteps("77", false);
    // The warehouse dialog refuses the code and keeps its field; "Изход" ends the chain.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.OnModal("TSkladForm", driver_.PressButton("BitBtn2"));
    StartFromMenu();
    // Stops the test here if there are no messages, because front() on an empty list is undefined.
    ASSERT_FALSE(driver_.Messages().empty());
    EXPECT_EQ(driver_.Messages().front().Text, "Няма такъв склад в картотеката!");
    EXPECT_EQ(Set147(), "");
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    // Goes through all messages, so a success message followed by another one would be found too.
    for (const auto& m : driver_.Messages())
        EXPECT_NE(m.Text, kDone);
}

TEST_P(StockCostCorrection, EveryStockAccountOfTheWarehouseWithoutTheAccountFilter) {
    // Gives the warehouse a second stock account with the same places for warehouse and item, but
    // of kind M.
    Exec("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) VALUES "
         "('302', 'M', 1, 2)");
    Move({"302", "1", "100"}, {"401", "", ""}, 10, 10, "01.03.2012");
    Move({"702", "1", "100"}, {"302", "1", "100"}, 4, 2, "02.03.2012");
    // Both filter values run with an empty account and must give the same records.
    for (int filter : {1, 2}) {
        SCOPED_TRACE(filter);
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        // The first pass has left its result in the database, so the second one is asked whether
        // to replace it.
        if (filter == 2)
            driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
        // The records are numbered through both accounts. For 302 the average is 10 / 10 = 1.00,
        // while 304 keeps its own 2.50.
        RunStockCostCorrection(2012, 3, "", "1", filter);
        // 302: 2 issued for 4.00 at an average of 1.00: 2.00 back to the stock.
        EXPECT_EQ(Set147(), "1:302/1/100>702/1/100=2.00 2:702/1/100>304/1/100=2.50");
    }
}

// Runs each case above in both modes of the firm fixture.
PELVA_BOTH_MODES(StockCostCorrection);

} // namespace stock_cost_correction_test
} // namespace warehouse
