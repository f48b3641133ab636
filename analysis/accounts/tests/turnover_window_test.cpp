// The account turnover analysis window on both roads over documents saved through the real
// save: the month's turnover sheet and its totals, an account's documents and Back to its row,
// the marked rows' sums, the refused period and account, and the depth of "Ан. оборотна".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/accounts/TInteraktivSpr_frm.h"
#include "analysis/accounts/shared/TFormAnNivo.h"
#include "analysis/accounts/tests/TurnoverFirm.h"
#include "common/ClientSession.h"
#include "ledger/posting/ManualPosting.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/FirmSettings.h"
#include "testing/ManualPostingDocuments.h"
#include "testing/SavedDocuments.h"

namespace analysis {
namespace turnover_window_test {

using testkit::PostingSide;

class TurnoverWindow : public turnovertest::TurnoverFirm {
protected:
    // February: 411 debited 30; March: 411 debited 120 and credited 50.
    ui::Owned<TInteraktivSpr_frm> OpenMarch() {
        Post("411", "702", "30", "10.02.2024");
        Post("411", "702", "120", "01.03.2024");
        Post("501", "411", "50", "15.03.2024");
        return OpenMonth(2024, 3);
    }
    static int RowOf(TInteraktivSpr_frm& f, const std::string& account) {
        for (int r = 0; r < f.Obrgrd.RowCount(); ++r)
            if (f.Obrgrd.FieldTextAt(r, "Smetka") == account)
                return r + 1;
        return 0;
    }
    bool Shown(const std::string& text) const {
        for (const auto& m : driver_.Messages())
            if (m.Text == text)
                return true;
        return false;
    }
};

TEST_P(TurnoverWindow, MonthTotalsDocumentsOfAnAccountAndBackToItsRow) {
    auto f = OpenMarch();
    EXPECT_EQ(f->Bdate.Text(), "01.03.2024");
    EXPECT_EQ(f->EDate.Text(), "31.03.2024");
    EXPECT_EQ(f->LSpr.Caption(), "ОБОРОТНА ВЕДОМОСТ");
    EXPECT_EQ(f->Edit3.Text(), "170");
    EXPECT_EQ(f->Edit3.Text(), f->Edit4.Text());
    EXPECT_EQ(f->Edit1.Text(), "30"); // the opening of February
    EXPECT_EQ(f->Label14.Caption(), "Сума на маркираните");
    // The two heading rows: "Обороти за периода" over "Дебит" and "Кредит".
    EXPECT_TRUE(f->Obrgrd.HasHeadingBands());
    const auto columns = f->Obrgrd.ShownColumns();
    ASSERT_GE(columns.size(), 8u);
    EXPECT_EQ(columns[0].Title, "Сметка");
    EXPECT_EQ(columns[4].Band, "Обороти за периода");
    EXPECT_EQ(columns[4].Title, "Дебит");
    EXPECT_EQ(columns[5].Title, "Кредит");
    EXPECT_EQ(columns[4].Alignment, ui::TextAlignment::Right);
    EXPECT_EQ(columns[1].Alignment, ui::TextAlignment::Left);
    EXPECT_TRUE(columns[4].TitleBold);

    const int row411 = RowOf(*f, "411");
    ASSERT_GT(row411, 0);
    const std::string dt = f->Obrgrd.FieldTextAt(row411 - 1, "DV_DT_St");
    const std::string kt = f->Obrgrd.FieldTextAt(row411 - 1, "DV_KT_St");
    f->Obrgrd.UserSelectRow(row411);
    EXPECT_EQ(f->SelSm, "411");
    EXPECT_TRUE(f->BtDoc.Enabled());
    EXPECT_FALSE(f->BackBtn.Enabled());
    driver_.Click(f->BtDoc);
    EXPECT_EQ(f->Level, 3);
    EXPECT_EQ(f->LSpr.Caption(), "ОБОРОТНА ВЕДОМОСТ ПО ДОКУМЕНТИ");
    EXPECT_EQ(f->LF.Caption(), "по сметка: 411");
    EXPECT_EQ(f->Obrgrd.RowCount(), 2);
    EXPECT_FALSE(f->Obrgrd.HasHeadingBands());
    EXPECT_EQ(f->Edit3.Text(), "120");
    EXPECT_EQ(f->Edit4.Text(), "50");
    EXPECT_EQ(f->Obrgrd.FieldTextAt(0, "SumDt").empty(), false);
    EXPECT_TRUE(f->BackBtn.Enabled());
    EXPECT_TRUE(f->BtSchet.Enabled());
    EXPECT_FALSE(f->BtDoc.Enabled());
    ASSERT_EQ(f->LFiltar(), (std::vector<std::string>{"1"}));

    const int calls = f->Calls();
    driver_.Click(f->BackBtn);
    EXPECT_EQ(f->Level, 1);
    EXPECT_EQ(f->Calls(), calls); // the level held in memory
    EXPECT_EQ(f->Obrgrd.Row(), row411);
    EXPECT_EQ(f->Rows()->FieldByName("Smetka").AsString(), "411");
    EXPECT_EQ(f->Obrgrd.FieldTextAt(row411 - 1, "DV_DT_St"), dt);
    EXPECT_EQ(f->Obrgrd.FieldTextAt(row411 - 1, "DV_KT_St"), kt);
    EXPECT_FALSE(f->BackBtn.Enabled());
    EXPECT_TRUE(f->History().empty());
}

TEST_P(TurnoverWindow, DaysCarryTheAccountsOpeningAndBackRebuildsTheirLevel) {
    auto f = OpenMarch();
    f->Obrgrd.UserSelectRow(RowOf(*f, "411"));
    driver_.Click(f->BtDate);
    ASSERT_EQ(f->Level, 2);
    ASSERT_EQ(f->Obrgrd.RowCount(), 2);
    f->Obrgrd.UserSelectRow(2);
    EXPECT_EQ(f->BData, "15.03.2024");
    driver_.Click(f->BtDoc);
    ASSERT_EQ(f->Level, 3);
    EXPECT_EQ(f->LF.Caption(), "по сметка: 411 за дата: 15.03.2024");
    EXPECT_EQ(f->Obrgrd.RowCount(), 1);
    ASSERT_EQ(f->LFiltar(), (std::vector<std::string>{"1", "34"})); // level 2 with flag 1
    driver_.Click(f->BackBtn);
    // Level 2 again from its own state: both days, the opening of the month carried in.
    EXPECT_EQ(f->Level, 2);
    EXPECT_EQ(f->Obrgrd.RowCount(), 2);
    EXPECT_EQ(f->Obrgrd.Row(), 2);
    f->Rows()->First();
    EXPECT_DOUBLE_EQ(f->Rows()->FieldByName("DtNach").AsFloat(), 30);
    EXPECT_EQ(f->BData, "15.03.2024"); // the row's day again
}

TEST_P(TurnoverWindow, MarkedRowsSumTheirFieldValues) {
    auto f = OpenMarch();
    EXPECT_EQ(f->Edit7.Text(), "0.00");
    f->Obrgrd.UserSelectRow(RowOf(*f, "411"), ui::ssCtrl);
    f->Obrgrd.UserSelectRow(RowOf(*f, "702"), ui::ssCtrl);
    EXPECT_EQ(f->Edit7.Text(), "30");
    EXPECT_EQ(f->Edit8.Text(), "30");
    EXPECT_EQ(f->Edit9.Text(), "120");
    EXPECT_EQ(f->Edit10.Text(), "170");
    f->Obrgrd.UserSelectRow(RowOf(*f, "702"), ui::ssCtrl);
    EXPECT_EQ(f->Edit10.Text(), "50");
}

TEST_P(TurnoverWindow, RefusedPeriodAndAccountKeepTheLevelOnScreen) {
    auto f = OpenMarch();
    const int calls = f->Calls();
    const int rows = f->Obrgrd.RowCount();
    driver_.SetText(f->Bdate, "01.04.2024");
    f->BdateExit();
    EXPECT_TRUE(Shown("Невалиден период!"));
    EXPECT_EQ(f->Calls(), calls);
    EXPECT_EQ(f->Obrgrd.RowCount(), rows);
    driver_.SetText(f->Bdate, "  .  .    ");
    f->BdateExit();
    EXPECT_EQ(f->Calls(), calls);
    // An account text the server refuses is told, and level 1 stays with its history.
    driver_.SetText(f->Bdate, "01.03.2024");
    f->Obrgrd.SetFocus();
    f->Obrgrd.UserSelectRow(RowOf(*f, "411"));
    f->SelSm = "601;DROP";
    driver_.Click(f->BtDate);
    EXPECT_TRUE(Shown("Невалидна сметка: 601;DROP")) << driver_.Messages().back().Text;
    EXPECT_EQ(f->Level, 1);
    EXPECT_EQ(f->LSpr.Caption(), "ОБОРОТНА ВЕДОМОСТ");
    EXPECT_EQ(f->Obrgrd.RowCount(), rows);
    EXPECT_TRUE(f->History().empty());
    EXPECT_FALSE(f->BackBtn.Enabled());
}

TEST_P(TurnoverWindow, AnalyticSheetTakesADepthOfZeroToFive) {
    auto f = OpenMarch();
    for (const auto& [answer, depth] : std::vector<std::pair<std::string, int>>{
             {"7", 0}, {"abc", 0}, {"-1", 0}, {"0", 0}, {"3", 3}}) {
        f->Obrgrd.UserSelectRow(RowOf(*f, "411"));
        driver_.OnModal("InputForm", [a = answer](ui::Form& form) {
            auto& input = static_cast<ui::TInputForm&>(form);
            input.Value.SetText(a);
            input.OKBtn.Click();
        });
        driver_.Click(f->BtAnObo);
        EXPECT_EQ(f->Level, 13) << answer;
        EXPECT_EQ(f->AnNivo, depth) << answer;
        EXPECT_EQ(f->LSpr.Caption(), "АНАЛИТИЧНА ОБОРОТНА ВЕДОМОСТ");
        // Depth 0: a row per account, without analytic codes; 411 as at level 1.
        bool codes = false;
        for (const auto& c : f->Obrgrd.ShownColumns())
            codes = codes || c.FieldName == "An1";
        EXPECT_EQ(codes, depth > 0) << answer;
        if (depth == 0) {
            std::vector<std::string> accounts;
            for (int r = 0; r < f->Obrgrd.RowCount(); ++r)
                accounts.push_back(f->Obrgrd.FieldTextAt(r, "Smetka"));
            EXPECT_EQ(std::count(accounts.begin(), accounts.end(), "411"), 1) << answer;
            EXPECT_EQ(std::count(accounts.begin(), accounts.end(), "702"), 1) << answer;
        }
        driver_.Click(f->BackBtn);
        EXPECT_EQ(f->Level, 1);
    }
}

TEST_P(TurnoverWindow, AnalyticReportOfUnlikeAccountsGoesOnForTheCurrentOne) {
    auto f = OpenMarch();
    f->Obrgrd.UserSelectRow(RowOf(*f, "501"), ui::ssCtrl);
    f->Obrgrd.UserSelectRow(RowOf(*f, "411"), ui::ssCtrl);
    ASSERT_EQ(f->SelSm, "411");
    ASSERT_TRUE(f->BtAn.Enabled());
    driver_.OnModal("FormAnNivo", [](ui::Form& form) {
        auto& chooser = static_cast<TFormAnNivo&>(form);
        chooser.CB1.SetChecked(true);
        chooser.BitBtn1.Click();
    });
    driver_.Click(f->BtAn);
    EXPECT_TRUE(Shown("Избраните сметки не са настроени еднакво!!! Ще бъде показана само "
                      "едната сметка"));
    EXPECT_EQ(f->Level, 12);
    EXPECT_EQ(f->SelSm, "411");
    EXPECT_EQ(f->AnNivo, 1);
    EXPECT_EQ(f->LSpr.Caption(), "АНАЛИТИЧНА СПРАВКА");
    EXPECT_EQ(f->LFiltar(), (std::vector<std::string>{"1"}));
}

// The analytic report of 411 by customers names each customer; an uncatalogued code shows
// itself.
TEST_P(TurnoverWindow, AnalyticReportNamesTheCustomers) {
    Exec("INSERT INTO DBKart.Klienty (Id, Text_Text) VALUES ('K1', 'Клиент 1')");
    std::int64_t sar1 = 0, sar2 = 0;
    std::string why;
    const std::vector<std::string> none{"", "", "", "", ""};
    for (const char* customer : {"K1", "K2"})
        ASSERT_TRUE(
            testkit::SaveThroughSobra(Ws().Proxy(), ledger::kManualPostingNed,
                                      testkit::DocumentStream(testkit::ManualPostingDocument(
                                          {{PostingSide{"411", "10", {customer, "", "", "", ""}},
                                            PostingSide{"702", "10", none}}},
                                          "05.03.2024")),
                                      sar1, sar2, &why))
            << why;
    auto f = OpenMarch();
    f->Obrgrd.UserSelectRow(RowOf(*f, "411"));
    driver_.OnModal("FormAnNivo", [](ui::Form& form) {
        auto& chooser = static_cast<TFormAnNivo&>(form);
        chooser.CB1.SetChecked(true);
        chooser.BitBtn1.Click();
    });
    driver_.Click(f->BtAn);
    ASSERT_EQ(f->Level, 12);
    std::vector<std::string> names;
    for (int r = 0; r < f->Obrgrd.RowCount(); ++r)
        names.push_back(f->Obrgrd.FieldTextAt(r, "ImeAn1"));
    EXPECT_EQ(names, (std::vector<std::string>{"", "Клиент 1", "K2"}));
}

TEST_P(TurnoverWindow, LedgerRegisterAndBackThroughBoth) {
    auto f = OpenMarch();
    f->Obrgrd.UserSelectRow(RowOf(*f, "411"));
    driver_.Click(f->BtGK);
    ASSERT_EQ(f->Level, 10);
    EXPECT_EQ(f->LSpr.Caption(), "ГЛАВНА КНИГА");
    ASSERT_EQ(f->Obrgrd.RowCount(), 2);
    EXPECT_EQ(f->Edit3.Text(), "120");
    EXPECT_EQ(f->Edit4.Text(), "50");
    for (const auto& c : f->Obrgrd.ShownColumns())
        EXPECT_EQ(c.FieldName.find("Nev"), std::string::npos) << c.FieldName;
    int row702 = 0;
    for (int r = 0; r < f->Obrgrd.RowCount(); ++r)
        if (f->Obrgrd.FieldTextAt(r, "KorSm") == "702")
            row702 = r + 1;
    ASSERT_GT(row702, 0);
    f->Obrgrd.UserSelectRow(row702);
    EXPECT_EQ(f->KorSm, "702");
    EXPECT_TRUE(f->BtHO.Enabled());
    driver_.Click(f->BtHO);
    ASSERT_EQ(f->Level, 11);
    EXPECT_EQ(f->LF.Caption(), "по сметка: 411 -> 702");
    EXPECT_EQ(f->Obrgrd.RowCount(), 1);
    EXPECT_EQ(f->Edit3.Text(), "120");
    driver_.Click(f->BackBtn);
    EXPECT_EQ(f->Level, 10);
    EXPECT_EQ(f->Obrgrd.Row(), row702);
    driver_.Click(f->BackBtn);
    EXPECT_EQ(f->Level, 1);
    EXPECT_FALSE(f->BackBtn.Enabled());
}

TEST_P(TurnoverWindow, GroupsOpenTheirAccountsAndBackReturnsToTheGroups) {
    auto f = OpenMarch();
    driver_.Click(f->BtGrupa);
    ASSERT_EQ(f->Level, 21);
    EXPECT_EQ(f->LSpr.Caption(), "ОБОРОТНА ВЕДОМОСТ ПО ГРУПИ");
    EXPECT_TRUE(f->Obrgrd.HasHeadingBands());
    EXPECT_EQ(f->Edit3.Text(), f->Edit4.Text());
    int row41 = 0;
    for (int r = 0; r < f->Obrgrd.RowCount(); ++r)
        if (f->Obrgrd.FieldTextAt(r, "gr") == "41")
            row41 = r + 1;
    ASSERT_GT(row41, 0);
    f->Obrgrd.UserSelectRow(row41);
    EXPECT_EQ(f->SelSm, "41%");
    driver_.Click(f->BtSmetka);
    ASSERT_EQ(f->Level, 1);
    ASSERT_EQ(f->Obrgrd.RowCount(), 1);
    EXPECT_EQ(f->Obrgrd.FieldTextAt(0, "Smetka"), "411");
    EXPECT_TRUE(f->BackBtn.Enabled()); // the way back to the groups is kept
    driver_.Click(f->BackBtn);
    EXPECT_EQ(f->Level, 21);
    EXPECT_EQ(f->Obrgrd.Row(), row41);
}

TEST_P(TurnoverWindow, SettingHidesTheDocumentTypeAndUserFilters) {
    testkit::SetFirmSetting(Server(), 4, 802, 900, 5, "1");
    auto f = ui::MakeForm<TInteraktivSpr_frm>();
    EXPECT_FALSE(f->Label15.Visible());
    EXPECT_FALSE(f->GroupBox2.Visible());
    EXPECT_FALSE(f->CB_Potr.Visible());
    testkit::SetFirmSetting(Server(), 4, 802, 900, 5, "");
    auto h = ui::MakeForm<TInteraktivSpr_frm>();
    EXPECT_TRUE(h->CB_Potr.Visible());
    EXPECT_FALSE(h->EF_Potr.Visible());
    driver_.Click(h->CB_Potr);
    EXPECT_TRUE(h->EF_Potr.Visible());
}

PELVA_BOTH_MODES(TurnoverWindow);

} // namespace turnover_window_test
} // namespace analysis
