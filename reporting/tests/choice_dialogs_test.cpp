// The choice dialogs: radio groups with presets, check lists, original and copy, and the
// two-list chooser of analytic cuts.
#include <gtest/gtest.h>

#include "platform/ui/TestDriver.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TCheckBox_Frm.h"
#include "reporting/TRazrezInfoForm.h"
#include "testing/RoadFixtures.h"
#include "testing/ScopedSession.h"

namespace reporting {
namespace choice_dialogs_test {

using ui::TestDriver;

class ChoiceDialogs : public ::testing::Test {
protected:
    testkit::ScopedSession session;
    TestDriver driver;
};

TEST_F(ChoiceDialogs, CheckListWritesTheTickedPositions) {
    struct Case {
        std::vector<int> ticked;
        const char* button;
        const char* result;
    };
    for (const Case& c : {Case{{2, 3}, "BitBtn3", "2,3"}, Case{{1}, "BitBtn3", "1"},
                          Case{{}, "BitBtn3", ""}, Case{{1, 2}, "BitBtn5", ""}}) {
        SCOPED_TRACE(c.result);
        driver.OnModal("TCheckBox_Frm", [&](ui::Form& f) {
            auto& list = static_cast<TCheckBox_Frm&>(f);
            EXPECT_EQ(f.Caption(), "Колони");
            ASSERT_EQ(list.Boxes.size(), 3u);
            EXPECT_EQ(list.Boxes[1]->Caption(), "Б");
            EXPECT_EQ(f.Height(), 20 * 3 + 60);
            for (int p : c.ticked)
                driver.Click(*list.Boxes[p - 1]);
            driver.Click(*f.FindControl(c.button));
        });
        std::string result = "old";
        AskCheckList("Колони", "А,Б,В", result);
        EXPECT_EQ(result, c.result);
    }
}

TEST_F(ChoiceDialogs, TwoOptionsPresetIsZeroBased) {
    int choice = 0;
    driver.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        auto& rg = *f.FindControlAs<ui::RadioGroup>("RedRG");
        EXPECT_EQ(rg.ItemIndex(), 0);
        EXPECT_EQ(rg.Caption(), "Вид");
        driver.Select(rg, 1);
        driver.Click(*f.FindControl("BitBtn1"));
    });
    EXPECT_TRUE(AskTwoOptions("Вид", "Едно", "Друго", choice));
    EXPECT_EQ(choice, 2);
    driver.OnModal("TWidDnevnikForm", [&](ui::Form& f) {
        EXPECT_EQ(f.FindControlAs<ui::RadioGroup>("RedRG")->ItemIndex(), 1); // the last
        driver.PressKey(f, ui::VK_ESCAPE);
    });
    EXPECT_EQ(AskTwoOptionsStep("Вид", "Едно", "Друго", choice, true), kStepExit);
    EXPECT_EQ(choice, 2);
}

TEST_F(ChoiceDialogs, RadioChoicePresetIsOneBasedAndItem4MakesItTaller) {
    int choice = 0;
    driver.OnModal("TStojnKolForm", [&](ui::Form& f) {
        auto& rg = *f.FindControlAs<ui::RadioGroup>("StKolRG");
        EXPECT_EQ(rg.ItemIndex(), -1);
        EXPECT_EQ(rg.Items().Count(), 3);
        EXPECT_EQ(f.Height(), 125);
        driver.Click(*f.FindControl("BitBtn1"));
    });
    EXPECT_TRUE(AskRadioChoice("Език", "Български", "Английски", "Алтернативен", choice, ""));
    EXPECT_EQ(choice, 0);

    choice = 9;
    driver.OnModal("TStojnKolForm", [&](ui::Form& f) {
        auto& rg = *f.FindControlAs<ui::RadioGroup>("StKolRG");
        EXPECT_EQ(rg.Items().Count(), 4);
        EXPECT_EQ(rg.ItemIndex(), 3);
        EXPECT_EQ(f.Height(), 145);
        EXPECT_EQ(rg.Height(), 100);
        driver.Click(*f.FindControl("BackBtn"));
    });
    EXPECT_EQ(AskRadioChoiceStep("Език", "А", "Б", "В", choice, true, "Г"), kStepBack);
    EXPECT_EQ(choice, 9); // nothing written
}

// The dialogs that read settings or level names of the firm.
class FirmChoices : public testkit::LocalFixture {
protected:
    std::string Name() const override { return "reporting-choices"; }
    ui::TestDriver& driver = driver_;
};

TEST_F(FirmChoices, ReportSubjectMapsTheWorkInProgressItems) {
    // The settings leave out neither item: main work in progress is 4th, auxiliary 5th.
    struct Case {
        int index;
        int choice;
    };
    for (const Case c : {Case{0, 1}, Case{2, 3}, Case{3, 5}}) {
        SCOPED_TRACE(c.index);
        int choice = 0;
        std::string text;
        driver.OnModal("TFMatOrStoka", [&](ui::Form& f) {
            auto& rg = *f.FindControlAs<ui::RadioGroup>("RG");
            ASSERT_GE(rg.Items().Count(), 4);
            EXPECT_EQ(rg.Items()[3], "Незавършено основно производство");
            driver.Select(rg, c.index);
            driver.Click(*f.FindControl("BitBtn1"));
        });
        EXPECT_TRUE(AskReportSubject(choice, text));
        EXPECT_EQ(choice, c.choice);
    }
}

TEST_F(ChoiceDialogs, OriginalAndCopy) {
    int kind = 7;
    driver.OnModal("TDlgOriginalAndCopy_Frm", driver.PressButton("BitBtn1"));
    EXPECT_EQ(AskOriginalAndCopyStep(kind, true, true, true), kStepOk);
    EXPECT_EQ(kind, 2);
    driver.OnModal("TDlgOriginalAndCopy_Frm", driver.PressButton("BitBtn2"));
    EXPECT_EQ(AskOriginalAndCopyStep(kind, true, false, true), kStepExit);
    EXPECT_EQ(kind, -1);
    driver.OnModal("TDlgOriginalAndCopy_Frm", [&](ui::Form& f) {
        driver.Click(*f.FindControl("BitBtn1"));
        EXPECT_EQ(driver.LastMessage(), "Моля, изберете вид разпчеатка!");
        EXPECT_EQ(f.ModalResult(), ui::mrNone);
        driver.Focus(*f.FindControl("CopyCh"));
        driver.TypeText(f, "+");
        driver.Click(*f.FindControl("BitBtn1"));
    });
    EXPECT_EQ(AskOriginalAndCopyStep(kind, false, false, false), kStepOk);
    EXPECT_EQ(kind, 0);
    // Esc: "Назад" when enabled, otherwise it leaves as "Изход" does.
    driver.OnModal("TDlgOriginalAndCopy_Frm", driver.PressKey(ui::VK_ESCAPE));
    EXPECT_EQ(AskOriginalAndCopyStep(kind, true, false, false), kStepExit);
}

TEST_F(ChoiceDialogs, OriginalCopyOrNoneIsWrittenAlways) {
    int choice = 0;
    driver.OnModal("TFormOrgK", [&](ui::Form& f) {
        EXPECT_TRUE(f.FindControl("NoOrg")->Visible());
        driver.Click(*f.FindControl("BitBtn2"));
    });
    EXPECT_EQ(AskOriginalCopyOrNoneStep(choice, true), kStepExit);
    EXPECT_EQ(choice, 3);
    driver.OnModal("TFormOrgK", [&](ui::Form& f) {
        driver.Click(*f.FindControl("org"));
        driver.PressKey(f, ui::VK_ESCAPE); // "Назад"
    });
    EXPECT_EQ(AskOriginalCopyOrNoneStep(choice, true), kStepBack);
    EXPECT_EQ(choice, 1);
}

TEST_F(FirmChoices, AnalyticCutInTheOrderOfChoosing) {
    std::string c1 = "x", c2, c3 = "y", c4, c5;
    driver.OnModal("TRazrezInfoForm", [&](ui::Form& f) {
        auto& cut = static_cast<TRazrezInfoForm&>(f);
        ASSERT_EQ(cut.SrcList.Items().Count(), 3);
        EXPECT_EQ(cut.SrcList.Items()[0].substr(0, 6), "АН1-"); // "АН" is 4 bytes
        driver.Click(cut.BitBtn1);                              // nothing chosen
    });
    driver.OnModal("MessageForm", driver.PressButton("OK"));
    driver.OnModal("TRazrezInfoForm", [&](ui::Form& f) {
        auto& cut = static_cast<TRazrezInfoForm&>(f);
        driver.Select(cut.SrcList, 2);
        driver.Click(cut.IncludeBtn);
        driver.Select(cut.SrcList, 0);
        driver.Click(cut.IncludeBtn);
        EXPECT_TRUE(cut.ExcludeBtn.Enabled());
        driver.Click(cut.BitBtn1);
    });
    EXPECT_TRUE(AskAnalyticCut("304", 3, c1, c2, c3, c4, c5));
    EXPECT_EQ(driver.LastMessage(),
              "За справка аналитичен разрез е необходимо поне едно аналитично ниво!");
    EXPECT_EQ(c1, "An3");
    EXPECT_EQ(c2, "An1");
    EXPECT_EQ(c3, "");
    EXPECT_EQ(c4, "");
    EXPECT_EQ(c5, "");
}

TEST_F(ChoiceDialogs, ExpiryStandsAloneInTheChosenList) {
    std::vector<std::string> chosen;
    driver.OnModal("TRazrezInfoForm", [&](ui::Form& f) {
        auto& cut = static_cast<TRazrezInfoForm&>(f);
        for (int i = 0; i < 2; ++i) {
            driver.Select(cut.SrcList, 0);
            driver.Click(cut.IncludeBtn);
        }
        driver.Select(cut.SrcList, 0); // "Срок на годност"
        driver.Click(cut.IncludeBtn);
        ASSERT_EQ(cut.DstList.Items().Count(), 1);
        EXPECT_EQ(cut.DstList.Items()[0], "Срок на годност");
        EXPECT_EQ(cut.SrcList.Items().Count(), 3);
        // Anything chosen after it goes back.
        driver.Select(cut.SrcList, 0);
        driver.Click(cut.IncludeBtn);
        EXPECT_EQ(cut.DstList.Items().Count(), 1);
        driver.Click(cut.BitBtn1);
    });
    EXPECT_TRUE(AskListSelection("Разрез", {"Партида", "Склад", "Срок на годност", "Цена"}, chosen,
                                 "Възможни", "Избрани"));
    EXPECT_EQ(chosen, std::vector<std::string>{"Срок на годност"});
}

TEST_F(FirmChoices, SettingsChooseTheWorkInProgressItems) {
    Exec("INSERT INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES"
         " (6, 30, 311, 11, '_30'), (6, 30, 311, 13, '_30'), (6, 30, 311, 1, 'True')");
    int choice = 3; // 0-based: the fourth item
    std::string text;
    driver.OnModal("TFMatOrStoka", [&](ui::Form& f) {
        auto& rg = *f.FindControlAs<ui::RadioGroup>("RG");
        ASSERT_EQ(rg.Items().Count(), 4);
        EXPECT_EQ(rg.ItemIndex(), 3);
        EXPECT_EQ(rg.Items()[3], "Незавършено спомаг. производство");
        driver.Click(*f.FindControl("BitBtn1"));
    });
    EXPECT_TRUE(AskReportSubject(choice, text));
    EXPECT_EQ(choice, 4);
    EXPECT_EQ(text, "Незавършено спомаг. производство");
}

TEST_F(ChoiceDialogs, KeypadKeysMoveAllEntries) {
    std::vector<std::string> chosen{"В"};
    driver.OnModal("TRazrezInfoForm", [&](ui::Form& f) {
        auto& cut = static_cast<TRazrezInfoForm&>(f);
        driver.PressKey(f, ui::VK_ADD);
        EXPECT_EQ(cut.SrcList.Items().Count(), 0);
        EXPECT_EQ(cut.DstList.Items().Count(), 3);
        EXPECT_FALSE(cut.IncludeBtn.Enabled());
        EXPECT_EQ(f.ActiveControl(), &cut.DstList);
        driver.PressKey(f, ui::VK_SUBTRACT);
        EXPECT_EQ(cut.DstList.Items().Count(), 0);
        EXPECT_EQ(f.ActiveControl(), &cut.SrcList);
        driver.Select(cut.SrcList, 1);
        driver.DblClick(cut.SrcList);
        driver.Click(cut.BitBtn2);
    });
    EXPECT_FALSE(AskListSelection("Разрез", {"А", "Б"}, chosen, "", ""));
    EXPECT_EQ(chosen, std::vector<std::string>{"В"}); // unchanged after "Изход"
}

} // namespace choice_dialogs_test
} // namespace reporting
