// The accounting year and period window and the VAT period choice on both roads: the stored rows
// shown, the new ones written in their storage form and taken by the session, the values that
// cannot be stored refused unwritten, and the period looked up for the year.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/TExportForm.h"
#include "admin/TForm855.h"
#include "common/ClientSession.h"
#include "platform/core/DateTime.h"
#include "platform/ui/Keys.h"
#include "testing/FirmModes.h"
#include "testing/PickLists.h"

namespace admin {
namespace period_windows_test {

class PeriodWindows : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.FirmExec("UPDATE DBSys.SchYearMon SET Year = 2001, Mon = 7;"
                        "UPDATE DBSys.SchPer SET FDate = '2001-01-01', LDate = '2001-12-31';"
                        "DELETE FROM DBSys.DDS_Period;"
                        "INSERT INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES "
                        "(2019, 1, '2019-01-01', '2019-01-31'), (2019, 2, '2019-02-01', "
                        "'2019-02-28'), (2018, 3, '2018-03-01', '2018-03-31');");
    }
    std::string Row(const std::string& sql) { return Value(sql).AsString(); }
    int Open855(const std::function<void(TForm855&)>& act) {
        driver_.OnModal("Form855", [act](ui::Form& f) { act(static_cast<TForm855&>(f)); });
        return ui::MakeForm<TForm855>()->ShowModal();
    }
};

TEST_P(PeriodWindows, YearMonthAndPeriodAreShownAndStored) {
    const int result = Open855([this](TForm855& f) {
        // The clock says June 2019: next year first, eight years.
        EXPECT_EQ(f.YearCB.Items().Count(), 8);
        EXPECT_EQ(f.YearCB.Items()[0], "2020");
        EXPECT_EQ(f.YearCB.Items()[7], "2013");
        // A stored year outside the list still shows.
        EXPECT_EQ(f.YearCB.Text(), "2001");
        EXPECT_EQ(f.MonCB.Text(), "7");
        EXPECT_EQ(f.StartP.Text(), "01.01.2001");
        EXPECT_EQ(f.EndP.Text(), "31.12.2001");
        // Enter goes from field to field down to OK.
        for (ui::Control* next :
             std::initializer_list<ui::Control*>{&f.MonCB, &f.StartP, &f.EndP, &f.OkBtn}) {
            driver_.PressKey(f, ui::VK_RETURN);
            EXPECT_EQ(f.ActiveControl(), next) << next->Name();
        }
        driver_.Select(f.YearCB, 1);
        driver_.Select(f.MonCB, 2);
        driver_.SetText(f.StartP, "01.03.2019");
        driver_.SetText(f.EndP, "31.03.2019");
        driver_.Click(f.OkBtn);
    });
    EXPECT_EQ(result, ui::mrOk);
    EXPECT_EQ(Row("SELECT Year || '/' || Mon FROM DBSys.SchYearMon"), "2019/3");
    EXPECT_EQ(Row("SELECT FDate || '/' || LDate FROM DBSys.SchPer"), "2019-03-01/2019-03-31");
    EXPECT_EQ(Value("SELECT count(*) FROM DBSys.SchPer").AsInteger(), 1);
    const common::ClientSession& s = common::CurrentSession();
    EXPECT_EQ(s.WorkYear, 2019);
    EXPECT_EQ(s.WorkMonth, 3);
    EXPECT_EQ(s.WorkPeriodStart.value, core::EncodeDate(2019, 3, 1).value);
    EXPECT_EQ(s.WorkPeriodEnd.value, core::EncodeDate(2019, 3, 31).value);
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
}

TEST_P(PeriodWindows, ValuesThatCannotBeStoredAreRefusedUnwritten) {
    struct {
        const char *Year, *Month, *Start, *End, *Message;
    } cases[] = {
        {"20x9", "3", "01.03.2019", "31.03.2019", "Невалидна счетоводна година!"},
        {"2019", "13", "01.03.2019", "31.03.2019", "Невалиден счетоводен месец!"},
        {"2019", "3", "30.02.2019", "31.03.2019", "Невалидна начална дата на периода!"},
        {"2019", "3", "01.03.2019", "  .  .    ", "Невалидна крайна дата на периода!"},
        {"2019", "3", "01.04.2019", "31.03.2019", "Началната дата на периода е след крайната!"},
    };
    for (const auto& c : cases) {
        const int result = Open855([&](TForm855& f) {
            driver_.SetText(f.YearCB, c.Year);
            driver_.SetText(f.MonCB, c.Month);
            driver_.SetText(f.StartP, c.Start);
            driver_.SetText(f.EndP, c.End);
            driver_.Click(f.OkBtn);
            EXPECT_EQ(driver_.LastMessage(), c.Message);
            EXPECT_EQ(f.ModalResult(), 0) << c.Message;
            driver_.Click(f.Button1);
        });
        EXPECT_EQ(result, ui::mrCancel);
        EXPECT_EQ(Row("SELECT Year || '/' || Mon FROM DBSys.SchYearMon"), "2001/7") << c.Message;
        EXPECT_EQ(Row("SELECT FDate FROM DBSys.SchPer"), "2001-01-01") << c.Message;
    }
}

TEST_P(PeriodWindows, TheVatPeriodIsLookedUpForTheYear) {
    auto f = ui::MakeForm<TExportForm>();
    f->GodCB.SetText("2019");
    f->PeriodDDS.SetText("2");
    f->Show();
    // The preset period shows its dates.
    EXPECT_EQ(f->FDate.Caption(), "01.02.2019");
    EXPECT_EQ(f->LDate.Caption(), "28.02.2019");
    // Period 3 is one of 2018 only: the three are emptied.
    driver_.SetText(f->PeriodDDS, "3");
    driver_.Focus(f->BitBtn1);
    EXPECT_EQ(f->PeriodDDS.Text(), "");
    EXPECT_EQ(f->FDate.Caption(), "");
    EXPECT_EQ(f->LDate.Caption(), "");
    // F10 lists the year's periods only; the one chosen fills the three.
    std::vector<std::string> offered;
    testkit::AnswerPickList(driver_, "PId", offered, data::Value(1));
    driver_.Focus(f->PeriodDDS);
    driver_.PressKey(*f, ui::VK_F10);
    EXPECT_EQ(offered, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(f->PeriodDDS.Text(), "1");
    EXPECT_EQ(f->FDate.Caption(), "01.01.2019");
    EXPECT_EQ(f->LDate.Caption(), "31.01.2019");
}

PELVA_BOTH_MODES(PeriodWindows);

} // namespace period_windows_test
} // namespace admin
