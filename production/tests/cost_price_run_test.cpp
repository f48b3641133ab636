// The cost-price run of a production account (2/360/366..368) and the semi-product correction
// (2/360/393) from their menu rows: the steps, the server's answers, the stage-transfer rows of
// information 1366 and the distribution rows of information 1377.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "features/FeatureTable.h"
#include "ledger/posting/OffsettingDocument.h"
#include "platform/core/Format.h"
#include "production/costs/ProductCostRuns.h"
#include "reporting/TSpravkaInfoForm.h"
#include "server/TServerMethods1Client.h"
#include "testing/FirmModes.h"
#include "testing/ManualPostingDocuments.h"
#include "testing/SavedDocuments.h"
#include "testing/WorkYear.h"
#include "testing/YearMonthAnswers.h"

namespace production {
namespace cost_price_run_test {

using testkit::PostingSide;

// Runs the cost calculation of account 611 and the semi-product correction from the menu, then
// reads back the correction rows they leave in DBSys.MesO. Made and Post enter turnover through
// the real document save, while ArchiveLine writes archive rows directly. Each test queues its
// dialog answers in the order the run asks them, starts the run and compares the rows as texts
// made by Group. Account paths have five levels, and the unused ones are "0".
std::vector<std::string> Path(const std::string& a1, const std::string& a2 = "0",
                              const std::string& a3 = "0") {
    return {a1, a2, a3, "0", "0"};
}

// Gives the tests two production accounts, the settings of the run and two cost items; single
// tests then take something away to reach a refusal.
class CostPriceRun : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        testkit::UseWorkYear({.Year = 2024});
        common::CurrentSession().WorkMonth = 3;
        RegisterProductCostRuns();
        // Setting 13 names 3021, where Made receives the semi-products, and setting 15 the
        // finished goods account. The run with the chain is refused when 15 is blank.
        Setting(6, 30, 311, 13, "3021");
        Setting(6, 30, 311, 15, "303");
        Exec("INSERT INTO DBProd.SmOsnPro (Smetka, Text1) VALUES ('611', 'Основно'),"
             " ('612', 'Спомагателно')");
        // Item 1 takes the debit of 611 under path 1, where Made books materials, and item 50 is
        // built from item 1. For S-1 that gives 112 / 10 = 11.20 a piece.
        Exec("INSERT INTO DBKart.StatCalc (ID, Text, KodPol, VzemaSeOt, SborOtStat) VALUES"
             " (1, 'Материали', '0', 'D611/1', ''), (50, 'Себестойност', '50', '', '1')");
    }
    // Removes the registered targets and closes the information window before the base fixture
    // goes.
    void TearDown() override {
        for (const char* t : {"RunProductCostCalculationLocal", "RunProductCostCalculation",
                              "CalcSemiProductCostCorrection", "TransferStandardTimesToNorms"})
            features::UnregisterFeatureTarget(t);
        reporting::ReportInfoClose();
        FirmModes::TearDown();
    }
    // Replaces an existing value, so a test can overwrite what SetUp has stored.
    void Setting(int v, int s, int n, int k, const std::string& value) {
        Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (" +
             std::to_string(v) + ", " + std::to_string(s) + ", " + std::to_string(n) + ", " +
             std::to_string(k) + ", '" + value + "')");
    }
    // Saves one debit and credit pair as a document dated inside the month that the runs ask for.
    // A refusal's reason is printed with the failed check.
    void Post(const PostingSide& dt, const PostingSide& kt) {
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        ASSERT_TRUE(testkit::SaveThroughSobra(
            common::ConnectedServer(), ledger::kOffsettingNed,
            testkit::DocumentStream(testkit::ManualPostingDocument({{dt, kt}}, "15.03.2024")), sar1,
            sar2, &why))
            << why;
    }
    // A semi-product received from 611 into 3021 and its materials.
    void Made(const std::string& item, const std::string& kol, const std::string& booked,
              const std::string& materials) {
        // The receipt carries the quantity on both sides; the materials carry only an amount. The
        // difference between the materials and the booked amount is what the run has to correct.
        Post({"3021", booked, Path("W1", item), kol}, {"611", booked, Path("99", "5", item), kol});
        Post({"611", materials, Path("1", "5", item)}, {"601", materials, Path("0")});
    }
    // A line of the archive (a production paper's posting: 3712 and the like).
    void ArchiveLine(const std::string& account, const std::vector<std::string>& an, int ned,
                     int sar1, int sarn, double kolDt, double sumDt, double kolKt, double sumKt,
                     const std::string& korSm, const std::vector<std::string>& korAn) {
        // The counter is static and keeps growing across tests and both modes, so each line gets a
        // document number of its own, starting from 100001.
        static int no = 0;
        ++no;
        // Three levels are read from each of the two paths, so both vectors need at least three
        // elements.
        Server().OpenFirm()->Db().Execute(
            "INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, An3, Godina, Mesec, \"No\", NED, SAR1,"
            " SAR2, SARN, NStat, KolDt, SumDt, KolKt, SumKt, KorSm, KorAn1, KorAn2, KorAn3)"
            " VALUES (?1, ?2, ?3, ?4, 2024, 3, ?5, ?6, ?7, 1, ?8, 1, ?9, ?10, ?11, ?12, ?13, ?14,"
            " ?15, ?16)",
            {account, an[0], an[1], an[2], 100000 + no, ned, sar1, sarn, kolDt, sumDt, kolKt, sumKt,
             korSm, korAn[0], korAn[1], korAn[2]});
    }
    // The call also carries the menu numbers, besides the row whose Target names the procedure.
    void StartFromMenu(int feature) {
        const features::FeatureRow* row = features::FeatureTable::Builtin().Find(2, 360, feature);
        ASSERT_NE(row, nullptr);
        features::FeatureCall call;
        call.Row = row;
        call.Menu1 = 2;
        call.Menu2 = 360;
        call.Feature = feature;
        const auto* run = features::FindFeatureProcedure(row->Target);
        ASSERT_NE(run, nullptr);
        (*run)(call);
    }
    void AnswerCode(const std::string& code) {
        driver_.OnModal("TUniBoxForm", [this, code](ui::Form& f) {
            driver_.SetText(*f.FindControl("Edit1"), code);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }
    // The order is the account, the year and month, the next account, and then the TFormSprCr
    // dialog. The next account is asked only by 368, the run with the chain; 366 and 367 need
    // false, or an answer would be left over.
    void AnswerRun(bool next = true) {
        AnswerCode("611");
        testkit::AnswerYearAndMonth(driver_, "2024", "3");
        if (next)
            AnswerCode("612");
        driver_.OnModal("TFormSprCr", driver_.PressButton("BitBtn1"));
    }
    // "Dt path Kt path amount" of the information's group in NStat order.
    std::vector<std::string> Group(const std::string& nInf, const std::string& group) {
        std::vector<std::string> out;
        const auto db = Server().OpenFirm();
        // The third level may be null, and joining a null would make the whole text null, hence
        // the COALESCE.
        auto q = db->Db().Prepare(
            "SELECT SmDt || '/' || DtAn1 || '/' || DtAn2 || '/' || COALESCE(DtAn3, ''),"
            " SmKt || '/' || KtAn1 || '/' || KtAn2 || '/' || COALESCE(KtAn3, ''), SumDt, SumKt,"
            " KolDt + KolKt FROM DBSys.MesO WHERE Godina = 2024 AND Mesec = 3 AND NInf = ?1 AND"
            " GroupInf = ?2 ORDER BY NStat");
        q.Bind({nInf, group});
        while (q.Step()) {
            // Each correction row must balance, with equal debit and credit, and must move value
            // only: the quantities stay 0.
            EXPECT_DOUBLE_EQ(q.ColumnDouble(2), q.ColumnDouble(3));
            EXPECT_EQ(q.ColumnDouble(4), 0);
            out.push_back(q.ColumnText(0) + " " + q.ColumnText(1) + " " +
                          core::FormatFloat("0.00", q.ColumnDouble(2)));
        }
        return out;
    }
    // Counts the month's rows of one information in all its groups.
    double Rows(const std::string& nInf) {
        return Number("SELECT COUNT(*) FROM DBSys.MesO WHERE Godina = 2024 AND Mesec = 3 AND"
                      " NInf = '" +
                      nInf + "'");
    }
    // A row left from an earlier run. Afterwards a count of 0 shows that the run cleared it, and 1
    // that the run stopped before touching it. Its presence also makes the run ask a Yes or No
    // question first.
    void StaleRow(const std::string& nInf) {
        Exec("INSERT INTO DBSys.MesO (Godina, Mesec, NInf, GroupInf, NStat, SmDt, SumDt, SmKt,"
             " SumKt) VALUES (2024, 3, '" +
             nInf + "', '1', 1, '303', 5, '611', 5)");
    }
};

TEST_P(CostPriceRun, TheChainPassesTheCalculatedCostToTheNextStage) {
    // S-1: 10 pieces booked at 100.00, its materials 112.00: 11.20 a piece. S-2: 3 at 10.00
    // against 10.01, a fraction of a cent each.
    Made("S-1", "10", "100", "112");
    // The difference is 10.01 - 10.00 = 0.01 over 3 pieces, about 0.0033 each. Rounded to cents
    // per piece it would vanish, so the amount must be worked out for the whole quantity.
    Made("S-2", "3", "10", "10.01");
    // A 3712 of 612: P-10 received from department 5 before 4 S-1 are issued for it.
    ArchiveLine("3021", {"W1", "P-10", "0"}, 3712, 900, 1, 2, 50, 0, 0, "612", {"99", "5", "P-10"});
    ArchiveLine("3021", {"W1", "S-1", "0"}, 3712, 900, 2, 0, 0, 4, 40, "612", {"1", "5", "P-10"});
    // The same issue in another kind of document is not passed on.
    ArchiveLine("3021", {"W1", "S-1", "0"}, 888, 901, 1, 0, 0, 1, 10, "612", {"1", "5", "P-10"});
    AnswerRun();
    // The closing message comes after all the questions, so its answer is queued last.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    StartFromMenu(368);
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
    // S-1 gets 112 - 100 = 12.00 and S-2 its single cent.
    EXPECT_EQ(Group("1366", "1"), (std::vector<std::string>{"3021/W1/S-1/0 611/99/5/S-1 12.00",
                                                            "3021/W1/S-2/0 611/99/5/S-2 0.01"}));
    // Checks the stored amounts themselves, as Group shows them rounded to two decimals.
    EXPECT_EQ(Number("SELECT SUM(SumDt) FROM DBSys.MesO WHERE Godina = 2024 AND Mesec = 3 AND"
                     " NInf = '1366' AND GroupInf = '1'"),
              12.01);
    // 4 at the new average 11.20 against 40.00 booked.
    EXPECT_EQ(Group("1366", "6"), (std::vector<std::string>{"612/1/5/P-10 3021/W1/S-1/0 4.80"}));
    // The 4.80, which is 4 * 11.20 - 40.00, moves on: group 6 adds it to P-10 in 612, and group 7
    // passes it from 612 to P-10 in 3021.
    EXPECT_EQ(Group("1366", "7"), (std::vector<std::string>{"3021/W1/P-10/0 612/99/5/P-10 4.80"}));
    EXPECT_EQ(Value("SELECT TextGroup FROM DBSys.MesO WHERE NInf = '1366' AND GroupInf = '1'"
                    " LIMIT 1")
                  .AsString(),
              "Допълв.съществ.стат.в dt3021");
    // One row for each product made, S-1 and S-2.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBProd.SebestS WHERE Godina = 2024 AND Mesec = 3 AND"
                     " Smetka = '611'"),
              2);
    // The session is shared, so after the run the work year must be unchanged and the minus switch
    // off.
    EXPECT_EQ(common::CurrentSession().WorkYear, 2024);
    EXPECT_FALSE(common::CurrentSession().AccountExprMinusAllowed);
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(CostPriceRun, NoProductsEndsTheRunWithoutTheChain) {
    // Nothing is made in this test, yet an old correction is stored. The run must remove it, or it
    // would stay in the month without a calculation behind it.
    StaleRow("1366");
    AnswerRun();
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    StartFromMenu(368);
    EXPECT_EQ(driver_.LastMessage(), "Не са открити прозиведени изделия за посоченият период!");
    EXPECT_EQ(Rows("1366"), 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(CostPriceRun, WithoutFinishedGoodsTheChainKeepsNothing) {
    // S-1 is made and could be calculated, so the blank account is the only thing missing.
    Setting(6, 30, 311, 15, "");
    Made("S-1", "10", "100", "112");
    AnswerRun();
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    StartFromMenu(368);
    EXPECT_EQ(driver_.LastMessage(),
              "Не е зададена сметка за готова продукция. Обработката не може да продължи.");
    EXPECT_EQ(Rows("1366"), 0);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(CostPriceRun, TheCalculationAloneAndItsUndefinedVariant) {
    Made("S-1", "10", "100", "112");
    // 367: nothing computed.
    AnswerRun(false);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    StartFromMenu(367);
    EXPECT_EQ(driver_.LastMessage(),
              "Генерирането е прекъснато поради възникнала грешка!\r\nГРЕШКА 2\r\nТози вариант на "
              "калкулацията не е дефиниран. Нищо не е изчислено.");
    // The error text is the server's answer for this variant, and no product row is stored along
    // with it.
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBProd.SebestS"), 0);
    // 366 stores the account's calculation and writes no correction.
    AnswerRun(false);
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    StartFromMenu(366);
    EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
    // Formatted to four decimals and compared as text, which avoids comparing a fraction exactly:
    // 112 / 10 gives "11.2000".
    EXPECT_EQ(Value("SELECT printf('%.4f', Edenica) FROM DBProd.SebStCs WHERE Smetka = '611' AND"
                    " IzdelieID = 'S-1' AND StatID = 50")
                  .AsString(),
              "11.2000");
    EXPECT_EQ(Rows("1366"), 0);
    // Again: the stored month is replaced only after its question; No keeps it.
    AnswerRun(false);
    // The run ends with this No, so no closing message is queued for it.
    driver_.OnModal("TDlgForm", driver_.PressButton("NoBtn"));
    StartFromMenu(366);
    EXPECT_EQ(Number("SELECT COUNT(*) FROM DBProd.SebestS"), 1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(CostPriceRun, SemiProductCorrectionWaitsForTheDailyProcessing) {
    // With state 808 the correction is refused; the tests below store 809 and get past this check.
    Exec("DELETE FROM DBSys.DayState; INSERT INTO DBSys.DayState (State) VALUES ('808')");
    // The work-in-progress account is set, so the refusal can come only from the day state.
    Setting(6, 30, 311, 611, "611");
    StaleRow("1377");
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    StartFromMenu(393);
    EXPECT_EQ(driver_.LastMessage(),
              "Преди обработката е необходимо да стартирате всекидневни обработки (2.890.800)!");
    // The old row is still there: the run stopped before clearing anything.
    EXPECT_EQ(Rows("1377"), 1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(CostPriceRun, SemiProductCorrectionNeedsItsSettingsAndAccounts) {
    Exec("DELETE FROM DBSys.DayState; INSERT INTO DBSys.DayState (State) VALUES ('809')");
    StaleRow("1377");
    // No work-in-progress account: nothing asked.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    StartFromMenu(393);
    EXPECT_EQ(driver_.LastMessage(), "Липсва настройка за модул \"Производство\"!");
    // No production account: refused after the month with nothing written.
    Setting(6, 30, 311, 611, "611");
    Exec("DELETE FROM DBProd.SmOsnPro");
    testkit::AnswerYearAndMonth(driver_, "2024", "3");
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    StartFromMenu(393);
    EXPECT_EQ(driver_.LastMessage(), "Няма въведени сметки за себестойност");
    // Even after Yes the old row stays, so the accounts are checked before the month is cleared.
    EXPECT_EQ(Rows("1377"), 1);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(CostPriceRun, SemiProductResidualGoesToTheProductsOfItsDepartment) {
    Exec("DELETE FROM DBSys.DayState; INSERT INTO DBSys.DayState (State) VALUES ('809')");
    Setting(6, 30, 311, 611, "611");
    // In this test 611 is the work-in-progress account named by the setting, so it is taken out of
    // the production accounts.
    Exec("DELETE FROM DBProd.SmOsnPro WHERE Smetka = '611'");
    struct Case {
        std::vector<double> Residuals; // rows of 611/5/S-1 with a value and no quantity
    };
    // The same 90.00 stands in one row or in two of 30 and 60 that differ in the third level. The
    // expected rows are the same, so the residual is summed by department and product before it is
    // divided.
    for (const Case& c : {Case{{90}}, Case{{30, 60}}}) {
        // Both cases write the same lines, so balances and archive are emptied first; otherwise
        // the second case would count them twice.
        Exec("DELETE FROM DbSysA.S_AMS_A; DELETE FROM DbSysA.S_AMK_A; DELETE FROM DbSysA.S_MST_A");
        int n = 0;
        for (const double v : c.Residuals)
            Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach) VALUES (2024,"
                 " '611', '5', 'S-1', '" +
                 std::to_string(++n) + "', " + core::FormatFloat("0.00", v) + ")");
        // Department 6 has its own residual of S-1, 10.00, and none of department 5's; P-11
        // holds both a quantity and a value: not a residual.
        Exec("INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtNach) VALUES"
             " (2024, '611', '6', 'S-1', 10), (2024, '611', '5', 'P-11', 40);"
             "INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtNach) VALUES"
             " (2024, '611', '5', 'P-11', 4)");
        // S-1 issued 1 : 2 to P-10 and P-11 in department 5, 5 in department 6; P-10 made,
        // received into finished goods and sold.
        ArchiveLine("611", {"5", "S-1", "0"}, 3712, 1, 1, 0, 0, 1, 10, "612", {"1", "5", "P-10"});
        ArchiveLine("611", {"5", "P-10", "0"}, 3712, 1, 2, 1, 10, 0, 0, "612", {"99", "5", "P-10"});
        // The quantities issued are the key of the division: 1 for P-10 above and 2 for P-11 here.
        ArchiveLine("611", {"5", "S-1", "0"}, 3712, 2, 1, 0, 0, 2, 20, "612", {"1", "5", "P-11"});
        ArchiveLine("611", {"6", "S-1", "0"}, 3712, 3, 1, 0, 0, 5, 50, "612", {"1", "6", "P-10"});
        // The receipt into 303 names department 5 and P-10. It is what lets that product's share
        // follow into finished goods, and the sale below takes it on to 702.
        ArchiveLine("303", {"W2", "P-10", "0"}, 3818, 4, 1, 1, 10, 0, 0, "611", {"5", "P-10", "0"});
        ArchiveLine("702", {"W2", "P-10", "0"}, 789, 5, 1, 1, 15, 0, 0, "303", {"W2", "P-10", "0"});
        testkit::AnswerYearAndMonth(driver_, "2024", "3");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        StartFromMenu(393);
        EXPECT_EQ(driver_.LastMessage(), "Обработката завърши успешно!");
        // Department 5 divides 90.00 by 1 : 2 into 30.00 and 60.00. Department 6 has one product,
        // which takes its whole 10.00, so residuals do not cross departments.
        EXPECT_EQ(Group("1377", "1"), (std::vector<std::string>{"611/5/P-10/0 611/5/S-1/0 30.00",
                                                                "611/5/P-11/0 611/5/S-1/0 60.00",
                                                                "611/6/P-10/0 611/6/S-1/0 10.00"}));
        // Only the 30.00 of department 5 goes on. P-11 has no receipt into 303, and none names
        // department 6.
        EXPECT_EQ(Group("1377", "2"),
                  (std::vector<std::string>{"303/W2/P-10/0 611/5/P-10/0 30.00"}));
        // The unit received was also sold, so the full 30.00 reaches 702.
        EXPECT_EQ(Group("1377", "3"),
                  (std::vector<std::string>{"702/W2/P-10/0 303/W2/P-10/0 30.00"}));
        // Row numbers in this information start from 0.
        EXPECT_EQ(Number("SELECT MIN(NStat) FROM DBSys.MesO WHERE NInf = '1377'"), 0);
        // With the rows removed, the second case is not asked whether to replace them; no answer
        // is queued for that question.
        Exec("DELETE FROM DBSys.MesO WHERE NInf = '1377'");
    }
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(CostPriceRun);

} // namespace cost_price_run_test
} // namespace production
