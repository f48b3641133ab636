// The group transfer window in both modes: the groups' new accounts typed into its grid and
// checked in the chart, the collection of the groups' assets at the end of the month, the
// generation with red entries or plain ones, and the empty period refused.
#include <gtest/gtest.h>

#include <string>

#include "assets/TfmChangeSmetkiDA.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "ledger/reports/closing/TfmChangeSmetki.h"
#include "testing/FirmModes.h"

namespace assets {
namespace group_transfer_window_test {

class GroupTransferWindow : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        auto& s = common::CurrentSession();
        s.WorkYear = 2024;
        s.WorkMonth = 3;
        s.AmountMask = "0.00";
        // Asset 54 of group M: 3000 on 2041 and 600 of depreciation by March.
        Exec("INSERT INTO DBKart.DA_Main (INV_N, Ime, Zveno_ID, Mol_ID, Bal_smetka, AmSmetka, "
             "RezSmetka, Gr, Godina_PV) VALUES ('54', 'Струг', 'Z1', '7', '2041', '2413', '', "
             "'M', 2020);"
             "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtNach) VALUES "
             "(2024, '2041', '54', 'Z1', '7', 3000, 0), (2024, '2413', '2041', '54', 'Z1', 0, "
             "600)");
    }
    // A group row typed into the grid and posted.
    void TypeGroup(TfmChangeSmetkiDA& f, const char* gr, const char* bal, const char* am,
                   const char* rez) {
        f.smChangeDA.Append();
        f.smChangeDA.FieldByName("GR").SetAsString(gr);
        f.smChangeDA.FieldByName("BalSm").SetAsString(bal);
        f.smChangeDA.FieldByName("AmSm").SetAsString(am);
        f.smChangeDA.FieldByName("RezSm").SetAsString(rez);
        f.smChangeDA.Post();
    }
    std::string Stored() {
        return Value("SELECT group_concat(GR || ':' || BalSm || '/' || AmSm || '/' || RezSm, ' ') "
                     "FROM DBKont.smChangeDA")
            .AsString();
    }
    std::string Records() {
        return Value("SELECT group_concat(r, ' | ') FROM (SELECT NStat || ':' || GroupInf || ' ' "
                     "|| SmDt || '=' || printf('%.2f', SumDt) || '>' || SmKt || '=' || "
                     "printf('%.2f', SumKt) AS r FROM DBSys.MesO WHERE Godina = 2024 AND Mesec = "
                     "3 AND NInf = '2026' ORDER BY NStat)")
            .AsString();
    }
};

TEST_P(GroupTransferWindow, TheGroupsAssetsAreCollectedAndTheirBalancesMoved) {
    common::SetNastrLocalTable(2, 810, 998, 1, "1");
    auto form = ui::MakeForm<TfmChangeSmetkiDA>();
    form->Show();
    EXPECT_EQ(form->GodinaE.Text(), "2024");
    EXPECT_EQ(form->MesecE.Text(), "3");
    EXPECT_TRUE(form->RedCB.Checked());
    EXPECT_TRUE(form->RedCB.Visible());
    EXPECT_FALSE(form->GenerateBtn.Enabled());

    // An account the chart lacks is named and its cell cleared; the row is kept.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    TypeGroup(*form, "M", "2042", "2414", "9988");
    EXPECT_EQ(driver_.LastMessage(), "Няма такава сметка!");
    EXPECT_EQ(Stored(), "M:2042/2414/");

    driver_.Click(form->CollectBtn);
    ASSERT_EQ(form->DADanni.RecordCount(), 1);
    EXPECT_EQ(form->DADanni.FieldByName("INV_N").AsString(), "54");
    EXPECT_DOUBLE_EQ(form->DADanni.FieldByName("BalStoin").AsFloat(), 3000);
    EXPECT_DOUBLE_EQ(form->DADanni.FieldByName("Amort").AsFloat(), 600);
    EXPECT_TRUE(form->GenerateBtn.Enabled());

    driver_.Click(form->GenerateBtn);
    EXPECT_EQ(driver_.LastMessage(), "Генерирането на статиите завърши!\r\nЗаписани статии: 4");
    EXPECT_EQ(Records(), "1:20_1 2041=-3000.00>2042=0.00 | 2:20_2 2042=3000.00>2041=0.00 | "
                         "3:241_1 2414=0.00>2413=-600.00 | 4:241_2 2413=0.00>2414=600.00");

    // Without red entries: one plain record a balance, after the question for the earlier set.
    driver_.Click(form->RedCB);
    driver_.OnModal("TDlgForm", driver_.PressButton("YesBtn"));
    driver_.Click(form->GenerateBtn);
    EXPECT_EQ(Records(), "1:20 2042=3000.00>2041=3000.00 | 2:241 2413=600.00>2414=600.00");

    // "Справка" prints the month's records of the kind.
    std::string printed;
    ledger::SetMonthlyPostingPrint([&printed](int y, int m, const std::string& kind) {
        printed = std::to_string(y) + "/" + std::to_string(m) + " " + kind;
    });
    driver_.Click(form->ReportBtn);
    ledger::SetMonthlyPostingPrint({});
    EXPECT_EQ(printed, "2024/3 2026");

    // The flag is stored as the window leaves it.
    driver_.Click(form->ExitBtn);
    EXPECT_EQ(common::GetNastrLocal(2, 810, 998, 1), "0");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(GroupTransferWindow, AnEmptyPeriodIsRefusedAndNothingCollected) {
    auto form = ui::MakeForm<TfmChangeSmetkiDA>();
    form->Show();
    TypeGroup(*form, "M", "2042", "2414", "");
    for (ui::Edit* e : {&form->GodinaE, &form->MesecE}) {
        const std::string kept = e->Text();
        driver_.SetText(*e, "");
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(form->CollectBtn);
        EXPECT_EQ(driver_.LastMessage(), "Има непопълнени полета!");
        EXPECT_FALSE(form->GenerateBtn.Enabled());
        driver_.SetText(*e, kept);
    }
    // A month with no balances collects nothing and leaves the generation disabled.
    driver_.SetText(form->GodinaE, "2023");
    driver_.Click(form->CollectBtn);
    EXPECT_EQ(form->DADanni.RecordCount(), 0);
    EXPECT_FALSE(form->GenerateBtn.Enabled());
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

PELVA_BOTH_MODES(GroupTransferWindow);

} // namespace group_transfer_window_test
} // namespace assets
