// The expenses-by-element window on both roads over postings saved through the real save: the
// cost units' analytic report, the materials issued for a unit, an empty warehouse level, Back
// and the refused account.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/accounts/TInteraktivRazhodi_El_frm.h"
#include "analysis/accounts/tests/ExpenseFirm.h"
#include "common/ClientSession.h"
#include "ledger/posting/ManualPosting.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/ManualPostingDocuments.h"
#include "testing/SavedDocuments.h"

namespace analysis {
namespace expense_window_test {

class ExpenseWindow : public expensetest::ExpenseFirm {
protected:
    // "code amount" of the rows, the code from `codeField`.
    static std::vector<std::string> Lines(TInteraktivRazhodi_El_frm& f, const char* codeField,
                                          const char* sumField) {
        std::vector<std::string> out;
        for (int r = 0; r < f.Obrgrd.RowCount(); ++r)
            out.push_back(f.Obrgrd.FieldTextAt(r, codeField) + " " +
                          f.Obrgrd.FieldTextAt(r, sumField));
        return out;
    }
    bool Shown(const std::string& text) const {
        for (const auto& m : driver_.Messages())
            if (m.Text == text)
                return true;
        return false;
    }
};

TEST_P(ExpenseWindow, TheAccountFilterReadsTheDefaultAccount) {
    auto f = ui::MakeForm<TInteraktivRazhodi_El_frm>();
    EXPECT_EQ(f->FL_Smetki.Text(), "6111");
    EXPECT_EQ(f->Caption(), "Анализ на разходите по елементи");
    EXPECT_FALSE(f->BtZv.Enabled());
}

// "Звена" right after the period, before any row is taken: the units alone.
TEST_P(ExpenseWindow, TheUnitsAloneAtTheStart) {
    IssueMaterials();
    auto f = ui::MakeForm<TInteraktivRazhodi_El_frm>();
    f->Show();
    f->FL_Smetki.SetText("611");
    f->Bdate.SetText("01.03.2024");
    f->EDate.SetText("31.03.2024");
    f->BdateExit();
    ASSERT_EQ(f->Level, 12);
    EXPECT_EQ(f->AnNivoStr, "/////");
    driver_.Click(f->BtZv);
    ASSERT_EQ(f->Level, 12);
    EXPECT_EQ(f->AnNivo, 2);
    EXPECT_EQ(f->Flag, 4);
    EXPECT_EQ(f->Edit3.Text(), "450");
}

TEST_P(ExpenseWindow, UnitsThenTheMaterialsOfAUnit) {
    IssueMaterials();
    auto f = Open("611");
    ASSERT_EQ(f->Level, 12);
    EXPECT_EQ(f->LSpr.Caption(), "АНАЛИТИЧНА СПРАВКА");
    EXPECT_FALSE(f->BackBtn.Enabled());
    EXPECT_EQ(f->AnNivo, 1);
    ASSERT_TRUE(f->BtZv.Enabled());
    driver_.Click(f->BtZv);
    ASSERT_EQ(f->Level, 12);
    EXPECT_EQ(f->AnNivo & 2, 2);
    EXPECT_EQ(f->Flag & 4, 4);
    const int u1 = RowOf(*f, "An2", "U1"), u2 = RowOf(*f, "An2", "U2");
    ASSERT_GT(u1, 0);
    ASSERT_GT(u2, 0);
    EXPECT_DOUBLE_EQ(std::stod(f->Obrgrd.FieldTextAt(u1 - 1, "SumDt")), 400);
    EXPECT_DOUBLE_EQ(std::stod(f->Obrgrd.FieldTextAt(u2 - 1, "SumDt")), 50);
    f->Obrgrd.UserSelectRow(u1);
    EXPECT_NE(f->AnNivoStr.find("U1"), std::string::npos) << f->AnNivoStr;
    ASSERT_TRUE(f->BtMat.Enabled());
    driver_.Click(f->BtMat);
    ASSERT_EQ(f->Level, 15);
    EXPECT_EQ(f->LSpr.Caption(), "РАЗХОДИ ПО МАТЕРИАЛИ");
    EXPECT_EQ(Lines(*f, "ID_Mat", "Suma"), (std::vector<std::string>{"M1 300", "M2 100"}));
    EXPECT_EQ(f->Edit3.Text(), "400");
    // The groups of units from the unit's row: the unit with its expenses.
    driver_.Click(f->BackBtn);
    ASSERT_EQ(f->Level, 12);
    ASSERT_TRUE(f->BtZvGr.Enabled());
    driver_.Click(f->BtZvGr);
    ASSERT_EQ(f->Level, 25) << driver_.Messages().back().Text;
    EXPECT_EQ(f->LSpr.Caption(), "РАЗХОДИ ПО ГРУПА ЗВЕНА");
    EXPECT_EQ(f->Flag & 64, 64);
    EXPECT_EQ(f->Edit3.Text(), "400");
    EXPECT_GT(RowOf(*f, "An2", "U1"), 0);
    EXPECT_TRUE(f->BtZv.Enabled());
    EXPECT_FALSE(f->BtMat.Enabled());
    driver_.Click(f->BackBtn);
    ASSERT_EQ(f->Level, 12);
    driver_.Click(f->BtMat);
    // Back to the units' report, the row it was left on.
    EXPECT_TRUE(f->BackBtn.Enabled());
    driver_.Click(f->BackBtn);
    EXPECT_EQ(f->Level, 12);
}

TEST_P(ExpenseWindow, AWarehouseLevelWithoutIssuedMaterialsIsEmpty) {
    Post("611", "501", "20", "08.03.2024", {"", "U1", "", "", ""}, {"", "", "", "", ""});
    auto f = Open("611");
    ASSERT_EQ(f->Level, 12);
    ASSERT_TRUE(f->BtSkl.Enabled());
    driver_.Click(f->BtSkl);
    ASSERT_EQ(f->Level, 16);
    EXPECT_EQ(f->LSpr.Caption(), "РАЗХОДИ ОТ СКЛАД");
    EXPECT_EQ(f->Obrgrd.RowCount(), 0);
    EXPECT_EQ(f->Edit3.Text(), "0.00");
    // Back from the second level: the report by the first analytic level, no balances.
    driver_.Click(f->BackBtn);
    EXPECT_EQ(f->Level, 12);
    EXPECT_EQ(f->AnNivo, 1);
    EXPECT_DOUBLE_EQ(f->SDt, 0);
}

TEST_P(ExpenseWindow, AnUnknownAccountOrAReversedPeriodBuildsNothing) {
    auto f = Open("6119");
    EXPECT_TRUE(Shown("Невалидна сметка: 6119"));
    EXPECT_EQ(f->Level, 1);
    EXPECT_EQ(f->Rows(), nullptr);
    f->FL_Smetki.SetText("611");
    f->Bdate.SetText("31.03.2024");
    f->EDate.SetText("01.03.2024");
    f->BdateExit();
    EXPECT_TRUE(Shown("Невалиден период!"));
    EXPECT_EQ(f->Rows(), nullptr);
}

// Under the user filter box the report and the days show the turnovers of the users listed,
// without balances; the user who posted sees the March expense, another user nothing.
TEST_P(ExpenseWindow, TheUserFilterShowsTheUsersTurnoversOnly) {
    Post("611", "501", "30", "10.02.2024", {"A", "", "", "", ""}, {"", "", "", "", ""});
    Post("611", "501", "120", "12.03.2024", {"A", "", "", "", ""}, {"", "", "", "", ""});
    const std::string me = std::to_string(common::CurrentSession().CurrentUserNo);
    struct Case {
        std::string users, turnover;
    };
    common::CurrentSession().WorkYear = 2024;
    common::CurrentSession().WorkMonth = 3;
    for (const Case& c : {Case{me, "120"}, Case{"9999", "0"}}) {
        auto f = ui::MakeForm<TInteraktivRazhodi_El_frm>();
        f->Show();
        f->FL_Smetki.SetText("611");
        driver_.Click(f->CB_Potr);
        ASSERT_TRUE(f->EF_Potr.Visible());
        f->EF_Potr.SetText(c.users);
        driver_.PressKey(*f, ui::VK_F2);
        ASSERT_EQ(f->Level, 12) << c.users << " "
                                << (driver_.Messages().empty() ? ""
                                                               : driver_.Messages().back().Text);
        ASSERT_NE(f->Rows(), nullptr);
        EXPECT_EQ(f->Rows()->FindField("DtNach"), nullptr) << c.users;
        EXPECT_EQ(f->Edit3.Text(), c.turnover) << c.users;
        if (c.users != me)
            continue;
        f->Obrgrd.UserSelectRow(1);
        driver_.Click(f->BtDate);
        ASSERT_EQ(f->Level, 2);
        EXPECT_EQ(f->Rows()->FindField("DtNach"), nullptr);
        EXPECT_EQ(f->Rows()->RecordCount(), 1);
        EXPECT_DOUBLE_EQ(f->Rows()->FieldByName("SumDt").AsFloat(), 120);
    }
}

PELVA_BOTH_MODES(ExpenseWindow);

} // namespace expense_window_test
} // namespace analysis
