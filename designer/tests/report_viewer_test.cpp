// The report viewer on both roads: the period each kind of report is calculated for, a cancelled
// question showing no report, and the window's bottom panel, languages and F5.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/Settings.h"
#include "designer/DesignerFeatures.h"
#include "designer/TSpravka_GS.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/report/GridFile.h"
#include "platform/ui/Keys.h"
#include "reporting/TUniBoxForm.h"
#include "testing/FirmModes.h"

namespace designer {
namespace report_viewer_test {

std::string Grid() {
    report::Grid g;
    g.Cols = 3;
    g.Rows = 3;
    g.Cells[{1, 1}].Text = "Обороти";
    return report::WriteGrid(g);
}

std::string Day(core::DateTime d) {
    return core::FormatDateTime("dd.mm.yyyy hh:nn", d);
}

class ReportViewer : public testkit::FirmModes {
protected:
    void SetUp() override {
        testkit::FirmModes::SetUp();
        clock_.Set(core::EncodeDateTime(2019, 3, 15, 10, 20, 0));
        core::SetClock(&clock_);
    }
    void TearDown() override {
        core::SetClock(nullptr);
        testkit::FirmModes::TearDown();
    }
    void Store(int id, int kind) {
        auto db = Server().OpenFirm();
        db->Db().Execute("INSERT INTO DBStruct.GS_Spravka (ID, Name, VidInfo, Spr, Spr_GB, "
                         "Spr_Alt, OPZ) VALUES (?, 'Обороти', ?, ?, '', '', '')",
                         {id, kind, Grid()});
    }
    void AnswerChoice(int id) {
        driver_.OnModal("UniBoxForm", [this, id](ui::Form& f) {
            auto& box = dynamic_cast<reporting::TUniBoxForm&>(f);
            box.Edit1.SetText(std::to_string(id));
            driver_.Click(box.BitBtn1);
        });
    }
    // Fills the named fields of a dialog and presses "ОК"; without fields presses Escape.
    void Answer(const std::string& form,
                std::vector<std::pair<std::string, std::string>> fields) {
        driver_.OnModal(form, [this, fields](ui::Form& f) {
            if (fields.empty()) {
                driver_.PressKey(f, ui::VK_ESCAPE);
                return;
            }
            for (const auto& [name, text] : fields)
                f.FindControl(name)->SetText(text);
            driver_.Click(*f.FindControl("BitBtn1"));
        });
    }

    core::ManualClock clock_;
};

TEST_P(ReportViewer, EachKindIsCalculatedForItsPeriod) {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        int kind;
        std::string form; // the question asked, none when empty
        Fields fields;
        std::string from, to;
    };
    const Case cases[] = {
        {0, "", {}, "01.01.2019 00:00", "15.03.2019 10:20"},
        {1,
         "TFormPeriodi",
         {{"Start", "01.02.2018"}, {"Fin", "30.06.2018"}},
         "01.02.2018 00:00",
         "30.06.2018 00:00"},
        {2, "TFormData", {{"kasData", "31.05.2022"}}, "01.01.2022 00:00", "31.05.2022 00:00"},
        {10, "", {}, "01.01.2019 00:00", "15.03.2019 10:20"},
    };
    int id = 320;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Store(++id, c.kind);
        AnswerChoice(id);
        if (!c.form.empty())
            Answer(c.form, c.fields);
        TSpravka_GS* viewer = OpenReportViewer();
        ASSERT_NE(viewer, nullptr);
        EXPECT_EQ(Day(viewer->DataB), c.from);
        EXPECT_EQ(Day(viewer->DataE), c.to);
        EXPECT_EQ(viewer->Dog, "");
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        viewer->Close();
    }
}

TEST_P(ReportViewer, ACancelledPeriodShowsNoReport) {
    Store(320, 1);
    Store(321, 2);
    AnswerChoice(320);
    Answer("TFormPeriodi", {});
    EXPECT_EQ(OpenReportViewer(), nullptr);
    AnswerChoice(321);
    Answer("TFormData", {});
    EXPECT_EQ(OpenReportViewer(), nullptr);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
}

TEST_P(ReportViewer, TheBottomPanelLanguagesAndF5) {
    Store(320, 0);
    AnswerChoice(320);
    TSpravka_GS* viewer = OpenReportViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->Button1.Caption(), "Печат");
    EXPECT_EQ(viewer->Button2.Caption(), "Настройка печат");
    EXPECT_EQ(viewer->RadioGroup1.Items().Count(), 2);
    EXPECT_EQ(viewer->RadioGroup1.Items()[1], "хил. лв.");
    EXPECT_EQ(viewer->RadioGroup1.ItemIndex(), 0);
    EXPECT_EQ(viewer->Decimals(), 2);
    EXPECT_EQ(viewer->XlsBtn.Hint(), "Експорт в Excel");
    EXPECT_FALSE(viewer->CB_Promqna.Visible());
    EXPECT_FALSE(viewer->Panel1.Visible());
    EXPECT_EQ(viewer->AdvStringGrid_GB.Cells(1, 1), "Обороти");

    for (const auto& [text, decimals] :
         std::vector<std::pair<std::string, int>>{{"0", 0}, {"40", 40}, {"41", 2}, {"x", 2}}) {
        viewer->SpinEdit1.SetText(text);
        EXPECT_EQ(viewer->Decimals(), decimals) << text;
    }

    driver_.Click(viewer->ENG);
    EXPECT_TRUE(viewer->AdvStringGrid_GB.Visible());
    EXPECT_FALSE(viewer->AdvStringGrid1.Visible());
    EXPECT_EQ(&viewer->ActiveGrid(), &viewer->AdvStringGrid_GB);
    driver_.Click(viewer->Alt);
    EXPECT_EQ(&viewer->ActiveGrid(), &viewer->AdvStringGrid_Alt);
    EXPECT_FALSE(viewer->AdvStringGrid_GB.Visible());
    EXPECT_FALSE(viewer->AdvStringGrid2.Visible());

    driver_.PressKey(*viewer, ui::VK_F5);
    EXPECT_EQ(viewer->GetWindowState(), ui::WindowState::Maximized);
    driver_.PressKey(*viewer, ui::VK_F5);
    EXPECT_EQ(viewer->GetWindowState(), ui::WindowState::Normal);
    viewer->Close();

    common::WriteBoolSetting(3, 315, 1, 1, true);
    AnswerChoice(320);
    TSpravka_GS* allowed = OpenReportViewer();
    ASSERT_NE(allowed, nullptr);
    EXPECT_TRUE(allowed->CB_Promqna.Visible());
    EXPECT_EQ(allowed->CB_Promqna.Caption(), "Корекция");
    EXPECT_EQ(allowed->CB_Promqna.GetFont().FontColor, ui::clRed);
    EXPECT_TRUE(allowed->CB_Promqna.GetFont().Bold);
}

PELVA_BOTH_MODES(ReportViewer);

} // namespace report_viewer_test
} // namespace designer
