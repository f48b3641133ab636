// The report viewer on both roads: the period each kind of report is calculated for, a cancelled
// question showing no report, the window's bottom panel, languages and F5, and the calculation
// of the formula cells in level order.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/ClientSession.h"
#include "common/FirmDetails.h"
#include "common/Settings.h"
#include "common/ShellHooks.h"
#include "designer/DesignerFeatures.h"
#include "designer/TGridPrintSetup.h"
#include "designer/TNast_GS.h"
#include "designer/TSpravka_GS.h"
#include "designer/TSpravka_GS_Info.h"
#include "designer/posting/Analiz.h"
#include "designer/posting/FormulaTerms.h"
#include "designer/tests/ViewerDataDir.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/report/GridFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TProgressForm.h"
#include "platform/ui/Timer.h"
#include "reporting/TUniBoxForm.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"
#include "testing/ReportTestUtil.h"

namespace designer {
namespace report_viewer_test {

// A grid with one caption and no formula, enough for the tests that look at the period, the window
// or the print setup rather than at values.
std::string Grid() {
    report::Grid g;
    g.Cols = 3;
    g.Rows = 3;
    g.Cells[{1, 1}].Text = "Обороти";
    return report::WriteGrid(g);
}

// Minutes are shown because kinds 0 and 10 end at the current time of the clock, not at midnight;
// seconds are left out.
std::string Day(core::DateTime d) {
    return core::FormatDateTime("dd.mm.yyyy hh:nn", d);
}

class ReportViewer : public testkit::FirmModes {
protected:
    // The clock is fixed before a viewer is opened: 15.03.2019 10:20 decides the default periods,
    // the printed date and the names of the automatic workbooks.
    void SetUp() override {
        testkit::FirmModes::SetUp();
        clock_.Set(core::EncodeDateTime(2019, 3, 15, 10, 20, 0));
        core::SetClock(&clock_);
    }
    // SetClock was given a pointer to a member of this fixture, so it is taken back before the
    // fixture goes away.
    void TearDown() override {
        core::SetClock(nullptr);
        testkit::FirmModes::TearDown();
    }
    // Both translated grids and the token grid are left empty, so the languages show the Bulgarian
    // grid and there is nothing to calculate.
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
    void Answer(const std::string& form, std::vector<std::pair<std::string, std::string>> fields) {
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

    TSpravka_GS* OpenReport320();

    core::ManualClock clock_;
    ViewerDataDir dataDir_; // the automatic workbooks of the openings
};

TEST_P(ReportViewer, EachKindIsCalculatedForItsPeriod) {
    using Fields = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        int kind;
        std::string form; // the question asked, none when empty
        Fields fields;
        std::string from, to;
    };
    // With the clock at 15.03.2019 10:20, kinds 0 and 10 ask nothing and run from 1 January to
    // that moment. Kind 1 takes both dates as typed. Kind 2 takes the typed date as the end and 1
    // January of its year as the start, so 31.05.2022 gives 01.01.2022.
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
        // The number is raised before use, so the reports are 321 to 324 and no two inserts share
        // an ID.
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

    // 40 is still accepted, while 41 and a text that is no number give the default 2. A value
    // above the limit is thus not cut down to it.
    for (const auto& [text, decimals] :
         std::vector<std::pair<std::string, int>>{{"0", 0}, {"40", 40}, {"41", 2}, {"x", 2}}) {
        viewer->SpinEdit1.SetText(text);
        EXPECT_EQ(viewer->Decimals(), decimals) << text;
    }

    driver_.Click(viewer->ENG);
    EXPECT_TRUE(viewer->AdvStringGrid_GB.Visible());
    EXPECT_FALSE(viewer->AdvStringGrid1.Visible());
    // ActiveGrid is compared by address, because the three grids hold the same text and their
    // contents could not tell them apart.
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

// A report of formulas by cell: the grid shows the formulas, the token grid their postfix forms.
struct Formulas {
    std::vector<std::pair<std::string, std::string>> Cells; // cell name, formula
    std::string Grid, Tokens;
};

// Parses each formula with Analiz and writes its tokens one per line, the way a definition stores
// them. cols includes column 0 with the row numbers, so the default 7 reaches cell 6:1 and a
// formula in 28:1 needs 29.
Formulas Build(std::vector<std::pair<std::string, std::string>> cells, int cols = 7) {
    report::Grid shown, tokens;
    shown.Cols = tokens.Cols = cols;
    shown.Rows = tokens.Rows = 4;
    for (const auto& [name, formula] : cells) {
        const auto cell = CellOf(name);
        Analiz a;
        a.SetWhodStr(formula);
        // EXPECT and not ASSERT: a fatal assertion returns without a value, which a function with
        // a result does not allow.
        EXPECT_TRUE(a.OK) << formula << ": " << a.ErrStr;
        std::string opz;
        for (const std::string& t : a.OPZ)
            opz += t + "\n";
        shown.Cells[*cell].Text = formula;
        tokens.Cells[*cell].Text = opz;
    }
    return {cells, report::WriteGrid(shown), report::WriteGrid(tokens)};
}

// Report 320 of kind 2 on 600.50 of debit turnover of 602 from 01.01.2022 to 31.05.2022,
// opened for 31.05.2022.
TSpravka_GS* ReportViewer::OpenReport320() {
    // One posting lies inside the period and one on each side of it. D602 has to be 600.50;
    // counting June would give 1599.50 and counting December 677.50.
    Exec("INSERT INTO DbSysD.S_MST_D (Smetka, An1, Godina, Mesec, \"No\", NED, SAR1, SAR2, "
         "SARN, NStat, DataSch, SumDt) VALUES ('602', '', 2022, 3, 1, 888, 1, 1, 1, 1, "
         "'2022-03-10', 600.50), ('602', '', 2022, 6, 2, 888, 2, 2, 1, 1, '2022-06-01', 999), "
         "('602', '', 2021, 12, 3, 888, 3, 3, 1, 1, '2021-12-31', 77)");
    // 3:1 is 600.5 - 600.5 = 0 on purpose: 4:1 divides by the same difference written out and 5:1
    // by the cell that holds it, so both forms of a zero divisor are covered.
    const Formulas f = Build({{"1:1", "D602;"},
                              {"2:1", "1:1*3;"},
                              {"3:1", "1:1-1:1;"},
                              {"4:1", "5\\(1:1-1:1);"},
                              {"5:1", "5\\3:1;"},
                              {"6:1", "FIRMANAME;"}});
    {
        auto db = Server().OpenFirm();
        db->Db().Execute("INSERT INTO DBStruct.GS_Spravka (ID, Name, VidInfo, Spr, Spr_GB, "
                         "Spr_Alt, OPZ) VALUES (320, 'Разходи', 2, ?, '', '', ?)",
                         {f.Grid, f.Tokens});
    }
    // These rows are inserted by hand because the report is not saved through the designer here.
    // They name the operands of the formulas above, so a changed formula needs its rows changed
    // too.
    Exec("INSERT INTO DBStruct.GS_Poleta (ID_Spr, Str, Vid) VALUES (320, 'D602', 'SSM'), "
         "(320, '1:1', 'Kletka'), (320, '3', 'NumberLiteral'), (320, '5', 'NumberLiteral'), "
         "(320, '3:1', 'Kletka'), (320, 'FIRMANAME', 'Id')");
    // 5:1 after 3:1, whose level is lower, though both are written the other way round.
    Exec("INSERT INTO DBStruct.GS_Kletka (ID_Spr, CLL, CLR, Nivo) VALUES "
         "(320, '5:1', '3:1', 2), (320, '2:1', '1:1', 1), (320, '3:1', '1:1', 1), "
         "(320, '4:1', '1:1', 1)");
    AnswerChoice(320);
    Answer("TFormData", {{"kasData", "31.05.2022"}});
    return OpenReportViewer();
}

TEST_P(ReportViewer, FormulaCellsAreCalculatedInLevelOrderForTheAskedPeriod) {
    TSpravka_GS* viewer = OpenReport320();
    ASSERT_NE(viewer, nullptr);
    const std::string firm = common::CurrentSession().FirmText("f_text");
    // 2:1 is 600.5 * 3 = 1801.5. A zero is shown as an empty cell, and a division by zero is empty
    // too.
    const std::pair<std::string, std::string> shown[] = {
        {"1:1", "600.5"},
        {"2:1", "1801.5"},
        {"3:1", ""},
        {"4:1", ""},
        // A cell computed as 0 divides as 0, not as an empty divisor.
        {"5:1", ""},
        {"6:1", firm}};
    for (const auto& [name, value] : shown) {
        const auto cell = CellOf(name);
        // The translated grids were stored empty, yet they must show the calculated values, not
        // the formulas taken from the Bulgarian grid.
        for (const ui::RichGrid* g :
             {&viewer->AdvStringGrid1, &viewer->AdvStringGrid_GB, &viewer->AdvStringGrid_Alt})
            EXPECT_EQ(g->Cells(cell->first, cell->second), value) << name;
    }
    ASSERT_NE(viewer->Tb_Stoinost.Find("3:1"), nullptr);
    // The grid shows nothing for 3:1, but the table of values keeps "0", which is what 5:1 divides
    // by.
    EXPECT_EQ(viewer->Tb_Stoinost.Find("3:1")->Stoinost, "0");
    EXPECT_EQ(viewer->Tb_Stoinost.Find("1:1")->Stoinost, "600.5");
    // HStoinost is expected to be "1" while the value is a calculated one; the correction test
    // expects "0" once the user has typed a value.
    EXPECT_EQ(viewer->Tb_Stoinost.Find("1:1")->HStoinost, "1");
    EXPECT_EQ(viewer->Tb_Stoinost.Find("D602")->HStoinost, "1");
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
}

TEST_P(ReportViewer, UnitsAndDecimalsRecalculateTheFormulasOnly) {
    TSpravka_GS* viewer = OpenReport320();
    ASSERT_NE(viewer, nullptr);
    // Postings after the opening change nothing: no term is calculated again.
    Exec("INSERT INTO DbSysD.S_MST_D (Smetka, An1, Godina, Mesec, \"No\", NED, SAR1, SAR2, "
         "SARN, NStat, DataSch, SumDt) VALUES ('602', '', 2022, 4, 9, 888, 9, 9, 1, 1, "
         "'2022-04-10', 5000)");
    const ui::RichGrid& g = viewer->AdvStringGrid1;
    // In thousands 600.5 becomes 0.6005 and is shown as 1, and 2:1 is calculated from that rounded
    // 1, giving 3. From the full value it would be 1.8015, shown as 2, and the two cells would not
    // agree on screen.
    driver_.Select(viewer->RadioGroup1, 1);
    EXPECT_EQ(g.Cells(1, 1), "1");
    EXPECT_EQ(g.Cells(2, 1), "3"); // the thousands of 1:1 times 3
    EXPECT_FALSE(viewer->SpinEdit1.Visible());
    EXPECT_FALSE(viewer->Label4.Visible());
    driver_.Select(viewer->RadioGroup1, 0);
    EXPECT_TRUE(viewer->SpinEdit1.Visible());
    EXPECT_EQ(g.Cells(1, 1), "600.5");
    EXPECT_EQ(g.Cells(2, 1), "1801.5");
    // The default is already 2, so the list starts with 1 to make the first step a change. In leva
    // the result is rounded and not its operand: 1801.5 gives 1802 with 0 decimals, while a
    // rounded 1:1 would give 1800 or 1803.
    const std::pair<std::string, std::string> byDecimals[] = {
        {"1", "1801.5"}, {"0", "1802"}, {"2", "1801.5"}};
    for (const auto& [decimals, value] : byDecimals) {
        driver_.SetText(viewer->SpinEdit1, decimals);
        EXPECT_EQ(g.Cells(2, 1), value) << decimals;
        EXPECT_EQ(viewer->AdvStringGrid_Alt.Cells(2, 1), value) << decimals;
        EXPECT_EQ(g.Cells(3, 1), "") << decimals;
    }
    EXPECT_EQ(viewer->Tb_Stoinost.Find("1:1")->Stoinost, "600.5");
}

TEST_P(ReportViewer, ACorrectionRecalculatesTheCellsOfAHigherLevel) {
    common::WriteBoolSetting(3, 315, 1, 1, true);
    TSpravka_GS* viewer = OpenReport320();
    ASSERT_NE(viewer, nullptr);
    ui::RichGrid& g = viewer->AdvStringGrid1;
    EXPECT_FALSE(g.UserEditCell(1, 1, "100")); // read-only until "Корекция" is ticked
    EXPECT_EQ(g.Cells(1, 1), "600.5");

    driver_.Click(viewer->CB_Promqna);
    ASSERT_TRUE(g.UserEditCell(1, 1, "100"));
    EXPECT_EQ(g.Cells(1, 1), "100");
    // 2:1 follows as 100 * 3 = 300, and it is expected in the English grid as well, though the
    // typing happened in the Bulgarian one.
    EXPECT_EQ(g.Cells(2, 1), "300");
    EXPECT_EQ(viewer->AdvStringGrid_GB.Cells(2, 1), "300");
    EXPECT_EQ(viewer->Tb_Stoinost.Find("1:1")->Stoinost, "100");
    EXPECT_EQ(viewer->Tb_Stoinost.Find("1:1")->HStoinost, "0");
    // Switching to thousands and back calculates the formulas again; the typed 100 must survive it
    // and not turn back into 600.5.
    for (int unit : {1, 0})
        driver_.Select(viewer->RadioGroup1, unit);
    EXPECT_EQ(g.Cells(1, 1), "100");
    EXPECT_EQ(g.Cells(2, 1), "300");

    // A cell no formula uses changes in the edited grid only.
    ASSERT_TRUE(viewer->AdvStringGrid_GB.UserEditCell(2, 1, "7"));
    EXPECT_EQ(viewer->AdvStringGrid_GB.Cells(2, 1), "7");
    EXPECT_EQ(g.Cells(2, 1), "300");

    // In thousands the correction is taken as thousands.
    driver_.Select(viewer->RadioGroup1, 1);
    ASSERT_TRUE(g.UserEditCell(1, 1, "2"));
    // The unit is applied on the way in: 2 is stored as 2000, so 2:1 is 2 * 3 = 6 in thousands and
    // 6000 in leva.
    EXPECT_EQ(viewer->Tb_Stoinost.Find("1:1")->Stoinost, "2000");
    EXPECT_EQ(g.Cells(2, 1), "6");
    driver_.Select(viewer->RadioGroup1, 0);
    EXPECT_EQ(g.Cells(2, 1), "6000");

    driver_.Click(viewer->CB_Promqna);
    EXPECT_FALSE(g.Editable());
}

TEST_P(ReportViewer, ACorrectionThatIsNoNumberCountsAsZeroAndShowsRed) {
    common::WriteBoolSetting(3, 315, 1, 1, true);
    TSpravka_GS* viewer = OpenReport320();
    ASSERT_NE(viewer, nullptr);
    driver_.Click(viewer->CB_Promqna);
    ui::RichGrid& g = viewer->AdvStringGrid1;
    ASSERT_TRUE(g.UserEditCell(1, 1, "сто"));
    EXPECT_EQ(g.Cells(1, 1), "сто");
    ASSERT_NE(g.Rich(1, 1), nullptr);
    EXPECT_EQ(g.Rich(1, 1)->Runs.front().Color, "#FF0000");
    EXPECT_EQ(viewer->Tb_Stoinost.Find("1:1")->Stoinost, "сто");
    EXPECT_EQ(g.Cells(2, 1), ""); // 0 times 3
    ASSERT_TRUE(g.UserEditCell(1, 1, "10"));
    // A valid number has to take the red away again, otherwise the cell would still look wrong
    // after it was put right.
    EXPECT_EQ(g.Rich(1, 1)->Runs.front().Color, "");
    EXPECT_EQ(g.Cells(2, 1), "30");
}

TEST_P(ReportViewer, PrintShowsTheShownGridsValuesWithoutHeaderNumbers) {
    TSpravka_GS* viewer = OpenReport320();
    ASSERT_NE(viewer, nullptr);
    driver_.Click(viewer->ENG);
    testkit::PreviewPages pages;
    testkit::CatchPreviewPages(driver_, pages);
    driver_.Click(viewer->Button1);
    ASSERT_NE(pages, nullptr);
    const std::string text = pages->PageText(0);
    for (const char* shown : {"600.5", "1801.5"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown;
    // Whole lines are compared, because the digits 1 to 6 also occur inside values such as 1801.5;
    // a line that is just "1" would be a printed header.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        for (const char* header : {"1", "2", "3", "4", "5", "6"})
            EXPECT_NE(line, header) << text;
    EXPECT_EQ(viewer->AdvStringGrid_GB.Cells(4, 0), "4"); // the headers stay on screen
}

TEST_P(ReportViewer, TheCalculationStopsTheLockTimerAndClosesItsProgress) {
    // Builds a main form with a LockTimer of its own, since the calculation is expected to stop
    // the timer on the application's main form.
    auto main = ui::MakeForm<ui::Form>("MainForm");
    ui::Timer& lock = main->Make<ui::Timer>("LockTimer");
    lock.SetEnabled(true);
    ui::App().SetMainForm(main.get());
    std::vector<bool> runningAtReset;
    // The hook notes whether the timer runs at the moment of the reset. One false in the list
    // means a single reset, made before the timer was started again.
    common::SetSessionClockReset([&] { runningAtReset.push_back(lock.Enabled()); });
    TSpravka_GS* viewer = OpenReport320();
    // The hook refers to locals of this test, so it is removed as soon as the opening is over.
    common::SetSessionClockReset(nullptr);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(runningAtReset, std::vector<bool>{false}); // the clock reset after the calculation
    EXPECT_TRUE(lock.Enabled());
    EXPECT_EQ(ui::ProgressForm(), nullptr);
    viewer->Close();
    // The application was given a plain pointer to main, which must be cleared before main is
    // destroyed at the end of the test.
    ui::App().SetMainForm(nullptr);
}

TEST_P(ReportViewer, ACellsHintIsItsFormulaAsTyped) {
    TSpravka_GS* viewer = OpenReport320();
    ASSERT_NE(viewer, nullptr);
    // The cells show calculated values by now, so the hint has to come from the stored formula;
    // 2:2 holds no formula and gets an empty hint.
    const std::pair<std::pair<int, int>, std::string> hints[] = {
        {{2, 1}, "1:1*3;"}, {{4, 1}, "5\\(1:1-1:1);"}, {{2, 2}, ""}};
    for (const auto& [cell, hint] : hints) {
        driver_.Click(viewer->ENG);
        viewer->AdvStringGrid_GB.UserSelectCell(cell.first, cell.second);
        EXPECT_EQ(viewer->AdvStringGrid_GB.Hint(), hint);
        EXPECT_EQ(viewer->CellHint(cell.first, cell.second), hint);
    }
}

TEST_P(ReportViewer, TheInfoWindowBreaksAFormulaDownAndExpandsItsMaskedTerm) {
    // SD41% covers the accounts beginning with 41, here 80 on 411 and 20 on 412, so 2:1 is 600.5 +
    // 100 = 700.5.
    Exec("INSERT INTO DbSysD.S_MST_D (Smetka, An1, Godina, Mesec, \"No\", NED, SAR1, SAR2, "
         "SARN, NStat, DataSch, SumDt) VALUES ('602', '', 2022, 3, 1, 888, 1, 1, 1, 1, "
         "'2022-03-10', 600.50), ('411', '', 2022, 2, 2, 888, 2, 2, 1, 1, '2022-02-01', 80), "
         "('412', '', 2022, 2, 3, 888, 3, 3, 1, 1, '2022-02-02', 20)");
    const Formulas f = Build({{"1:1", "D602;"}, {"2:1", "1:1+SD41%;"}});
    {
        auto db = Server().OpenFirm();
        db->Db().Execute("INSERT INTO DBStruct.GS_Spravka (ID, Name, VidInfo, Spr, Spr_GB, "
                         "Spr_Alt, OPZ) VALUES (330, 'Салда', 2, ?, '', '', ?)",
                         {f.Grid, f.Tokens});
    }
    Exec("INSERT INTO DBStruct.GS_Poleta (ID_Spr, Str, Vid) VALUES (330, 'D602', 'SSM'), "
         "(330, '1:1', 'Kletka'), (330, 'SD41%', 'SSM')");
    Exec("INSERT INTO DBStruct.GS_Kletka (ID_Spr, CLL, CLR, Nivo) VALUES (330, '2:1', '1:1', 1)");
    AnswerChoice(330);
    Answer("TFormData", {{"kasData", "31.05.2022"}});
    TSpravka_GS* viewer = OpenReportViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->AdvStringGrid1.Cells(2, 1), "700.5");

    // The checks sit in a handler, which would pass silently if the window never opened; the
    // counter proves that it opened once.
    int shown = 0;
    driver_.OnModal("Spravka_GS_Info", [&](ui::Form& f) {
        ++shown;
        auto& info = dynamic_cast<TSpravka_GS_Info&>(f);
        EXPECT_EQ(info.L_Formula.Caption(), "1:1+SD41%;");
        EXPECT_EQ(info.L_Rezult.Caption(), "600.5+100;");
        const ui::RichGrid& g = info.AdvStringGrid1;
        EXPECT_EQ(g.ColCount(), 5);
        EXPECT_EQ(g.Cells(1, 0), "Сметка");
        EXPECT_EQ(g.Cells(3, 0), "Име");
        EXPECT_EQ(g.Cells(4, 0), "Стойност");
        std::vector<std::vector<std::string>> rows;
        for (int r = 1; r < g.RowCount(); ++r)
            rows.push_back({g.Cells(0, r), g.Cells(2, r), g.Cells(3, r), g.Cells(4, r)});
        // Each operand has a title row and then a row with its value. The masked term is followed
        // by its accounts, whose values add up to its own: 80 + 20 + 0 = 100. SD413 is listed with
        // 0 although nothing was posted to it.
        const std::vector<std::vector<std::string>> expected = {
            {"1:1", "", "", ""},
            {"", "1:1", "", "600.5"},
            {"SD41%", "", "", ""},
            {"", "SD41%", "", "100"},
            {"", "SD411", "Клиенти", "80"},
            {"", "SD412", "Клиенти по аванси", "20"},
            {"", "SD413", "Клиенти по търговски кредити", "0"}};
        EXPECT_EQ(rows, expected);
        EXPECT_EQ(g.CellSpanX(0, 3), 4); // a node row across the grid
        f.Close();
    });
    viewer->AdvStringGrid1.UserSelectCell(2, 1);
    viewer->AdvStringGrid1.DblClick();
    EXPECT_EQ(shown, 1);
    // A caption cell opens nothing.
    viewer->AdvStringGrid1.UserSelectCell(3, 2);
    viewer->AdvStringGrid1.DblClick();
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
}

TEST_P(ReportViewer, PrintSetupIsKeptForTheReportsPrints) {
    TSpravka_GS* viewer = OpenReport320();
    ASSERT_NE(viewer, nullptr);
    // A margin out of its range is refused and the dialog stays; "Отказ" keeps the page as it was.
    driver_.OnModal("GridPrintSetup", [this](ui::Form& f) {
        auto& d = dynamic_cast<TGridPrintSetup&>(f);
        // Index 1 is landscape and 0 portrait: the untouched setup reads Landscape as true, and
        // choosing 0 below turns it false.
        EXPECT_EQ(d.Orientation.ItemIndex(), 1);
        EXPECT_EQ(d.TopE.Text(), "10");
        d.LeftE.SetText("500");
        // Queued from inside the handler, because the message opens while the setup dialog is
        // still open.
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
        driver_.Click(d.OkBtn);
        EXPECT_EQ(d.ModalResult(), 0);
        driver_.Click(d.CancelBtn);
    });
    driver_.Click(viewer->Button2);
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(driver_.LastMessage(), "Полетата са цели числа от 0 до 100 мм!");
    EXPECT_TRUE(viewer->PrintSetup.Landscape);
    EXPECT_EQ(viewer->PrintSetup.LeftMargin, 10);

    driver_.OnModal("GridPrintSetup", [this](ui::Form& f) {
        auto& d = dynamic_cast<TGridPrintSetup&>(f);
        driver_.Select(d.Orientation, 0);
        d.LeftE.SetText("25");
        d.TitleE.SetText("Разходи 2022");
        // The clicks tick the two boxes; the prints below then have to show the date of the fixed
        // clock and the page number.
        driver_.Click(d.DateCB);
        driver_.Click(d.PageCB);
        driver_.Click(d.OkBtn);
    });
    driver_.Click(viewer->Button2);
    EXPECT_FALSE(viewer->PrintSetup.Landscape);
    EXPECT_EQ(viewer->PrintSetup.LeftMargin, 25);

    for (int print = 0; print < 2; ++print) { // kept for the next print too
        testkit::PreviewPages pages;
        testkit::CatchPreviewPages(driver_, pages);
        driver_.Click(viewer->Button1);
        ASSERT_NE(pages, nullptr);
        EXPECT_LT(pages->PageWidthMm(), pages->PageHeightMm());
        const std::string text = pages->PageText(0);
        for (const char* printed : {"Разходи 2022", "15.03.2019", "page 1", "1801.5"})
            EXPECT_NE(text.find(printed), std::string::npos) << printed << "\n" << text;
    }
}

TEST_P(ReportViewer, TheWorkbookKeepsFormulasCaptionsAndBorders) {
    Exec("INSERT INTO DbSysD.S_MST_D (Smetka, An1, Godina, Mesec, \"No\", NED, SAR1, SAR2, "
         "SARN, NStat, DataSch, SumDt) VALUES ('602', '', 2022, 3, 1, 888, 1, 1, 1, 1, "
         "'2022-03-10', 600.50)");
    // 28:1 is there to test columns past Z. The headers are not exported, so grid column 1 becomes
    // A, 26 would be Z and 28 becomes AB.
    const Formulas f = Build({{"1:1", "D602;"},
                              {"2:1", "1:1*3;"},
                              {"28:1", "2:1+1;"},
                              {"3:1", "IF(1:1>0,28:1\\2:1,0);"},
                              {"4:1", "1:1+D602;"},
                              {"5:1", "SUM(1:1,4:1);"}},
                             29);
    report::Grid shown = report::ReadGrid(f.Grid);
    // This caption and the next contain a colon, as cell names such as 1:1 do. The export is
    // expected to write them as CONCATENATE of a quoted text, with inner quotes doubled.
    shown.Cells[{1, 2}].Text = "08:15";
    shown.Cells[{2, 2}].Text = "Каса \"А\": 1";
    shown.Cells[{3, 2}].Text = "Приходи";
    // A text literal in an Excel formula may have at most 255 characters. This caption has a colon
    // too but is longer, so it has to go to the shared strings.
    const std::string longCaption = "Бележка: " + std::string(300, 'x');
    shown.Cells[{4, 2}].Text = longCaption;
    {
        auto db = Server().OpenFirm();
        db->Db().Execute("INSERT INTO DBStruct.GS_Spravka (ID, Name, VidInfo, Spr, Spr_GB, "
                         "Spr_Alt, OPZ) VALUES (340, 'Разходи', 2, ?, '', '', ?)",
                         {report::WriteGrid(shown), f.Tokens});
    }
    Exec("INSERT INTO DBStruct.GS_Poleta (ID_Spr, Str, Vid) VALUES (340, 'D602', 'SSM'), "
         "(340, '1:1', 'Kletka'), (340, '2:1', 'Kletka'), (340, '28:1', 'Kletka'), "
         "(340, '4:1', 'Kletka'), (340, '3', 'NumberLiteral'), (340, '1', 'NumberLiteral'), "
         "(340, '0', 'NumberLiteral')");
    // A level here is one above the highest level among the cells a formula uses: 2:1 is 1, 28:1
    // is 2 and 3:1 is 3, so 3:1 is calculated last.
    Exec("INSERT INTO DBStruct.GS_Kletka (ID_Spr, CLL, CLR, Nivo) VALUES (340, '2:1', '1:1', 1), "
         "(340, '4:1', '1:1', 1), (340, '28:1', '2:1', 2), (340, '3:1', '28:1', 3), "
         "(340, '5:1', '4:1', 2)");
    Exec("INSERT INTO DBStruct.GS_Border (ID_Spr, C, R, Border, Border_Prn) VALUES "
         "(340, 1, 1, 1, 1)");
    AnswerChoice(340);
    Answer("TFormData", {{"kasData", "31.05.2022"}});
    TSpravka_GS* viewer = OpenReportViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->AdvStringGrid1.Cells(4, 1), "1201");

    std::vector<std::string> opened;
    // Replaces the opening of the finished workbook: the path is noted and no spreadsheet program
    // starts.
    viewer->OpenFile = [&](const std::string& path) { opened.push_back(path); };
    const std::string path = dataDir_.File("Разходи.xlsx");
    driver_.OnSaveFile([&](const ui::SaveFileRequest& r) {
        EXPECT_EQ(r.DefaultExt, "xlsx");
        return ui::SaveFileAnswer{path, 1};
    });
    driver_.Click(viewer->XlsBtn);
    EXPECT_EQ(opened, std::vector<std::string>{path});
    const std::string sheet = reporttest::ZipEntry(path, "xl/worksheets/sheet1.xml");
    const std::string strings = reporttest::ZipEntry(path, "xl/sharedStrings.xml");
    ASSERT_FALSE(sheet.empty());
    const std::pair<const char*, const char*> cells[] = {
        {"A1", "<v>600.5</v>"},
        {"B1", "<f>A1*3</f>"},
        {"AB1", "<f>B1+1</f>"},
        {"C1", "<f>IF(A1&gt;0,AB1/B1,0)</f>"},
        {"D1", "<v>1201</v>"}, // an account term: its shown value
        {"E1", "<f>SUM(A1:D1)</f>"},
        {"A2", "<f>CONCATENATE(\"08:15\")</f>"},
        {"B2", "<f>CONCATENATE(\"Каса \"\"А\"\": 1\")</f>"},
    };
    for (const auto& [ref, content] : cells) {
        const auto at = sheet.find(std::string("<c r=\"") + ref + "\"");
        ASSERT_NE(at, std::string::npos) << ref << "\n" << sheet;
        // The search is limited to the text up to the end of this cell, so a match in a later cell
        // does not count.
        const auto end = sheet.find("</c>", at);
        EXPECT_NE(sheet.substr(at, end - at).find(content), std::string::npos)
            << ref << ": " << sheet.substr(at, end - at);
    }
    EXPECT_NE(strings.find("Приходи"), std::string::npos);
    EXPECT_NE(strings.find(longCaption), std::string::npos); // too long for a formula's text
    EXPECT_EQ(strings.find(">1<"), std::string::npos) << "header number exported";
    EXPECT_NE(reporttest::ZipEntry(path, "xl/styles.xml").find("<bottom style=\"thin\">"),
              std::string::npos);
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();
}

TEST_P(ReportViewer, EachOpeningLeavesOneAutomaticWorkbookAndCopyNeverReplaced) {
    namespace fs = std::filesystem;
    reporttest::TempDir copies;
    common::WriteBoolSetting(3, 315, 1, 5, true);
    common::SetNastr(3, 315, 1, 6, copies.Path());
    // The name is made of report, user, day and minute, so two openings within one minute want the
    // same name. The fixed clock makes that certain here.
    const std::string name = "GS320_USR" + std::to_string(common::CurrentSession().CurrentUserNo) +
                             "_15032019_1020.xlsx";
    const fs::path own = fs::path(dataDir_.Path()) / "output" / name;
    TSpravka_GS* first = OpenReport320();
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(fs::exists(own));
    ASSERT_TRUE(fs::exists(fs::path(copies.Path()) / name));
    EXPECT_NE(reporttest::ZipEntry(own.string(), "xl/worksheets/sheet1.xml").find("<v>600.5</v>"),
              std::string::npos);
    // A second opening in the same minute replaces neither file.
    fs::resize_file(own, 7);
    // Sizes of 7 and 5 bytes mark the two files; a workbook written over them would change the
    // size.
    fs::resize_file(fs::path(copies.Path()) / name, 5);
    // OpenReport320 inserts the report and its postings, so it is not called twice; the second
    // opening repeats the answers alone.
    AnswerChoice(320);
    Answer("TFormData", {{"kasData", "31.05.2022"}});
    ASSERT_NE(OpenReportViewer(), nullptr);
    EXPECT_EQ(fs::file_size(own), 7u);
    EXPECT_EQ(fs::file_size(fs::path(copies.Path()) / name), 5u);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(own.parent_path()))
        ++files;
    // One file in the folder also rules out a second workbook under another name.
    EXPECT_EQ(files, 1u);
    EXPECT_TRUE(driver_.Messages().empty()) << driver_.LastMessage();

    // A copy folder that does not exist is named once; the report is still shown.
    common::SetNastr(3, 315, 1, 6, copies.File("няма"));
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    AnswerChoice(320);
    Answer("TFormData", {{"kasData", "31.05.2022"}});
    EXPECT_NE(OpenReportViewer(), nullptr);
    ASSERT_EQ(driver_.Messages().size(), 1u);
    EXPECT_EQ(driver_.LastMessage(), "Папката " + copies.File("няма") + " не съществува!");
}

TEST_P(ReportViewer, AReportBuiltInTheDesignerOnTheSeedShowsTheFirmAndNoTurnover) {
    // The firm's data as the main window reads it at start-up.
    ASSERT_EQ(common::ReadFirmData(common::CurrentSession()), common::FirmDataRead::Read);
    AnswerChoice(350);
    TNast_GS* d = OpenReportDesigner();
    ASSERT_NE(d, nullptr);
    // SpeedButton8 puts the text of RichEdit1 into the grid as a caption, SpeedButton16 as a
    // formula; both act on the cell selected before.
    d->AdvStringGrid1.UserSelectCell(1, 1);
    d->RichEdit1.SetText("Фирма:");
    driver_.Click(d->SpeedButton8);
    for (const auto& [cell, formula] :
         {std::pair{std::pair{1, 2}, "FIRMANAME"}, {std::pair{2, 2}, "D602"}}) {
        d->AdvStringGrid1.UserSelectCell(cell.first, cell.second);
        d->RichEdit1.SetText(formula);
        driver_.Click(d->SpeedButton16);
    }
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(d->B_Save);
    ASSERT_EQ(driver_.LastMessage(), "Данните са записани.");
    d->Close();

    AnswerChoice(350);
    TSpravka_GS* viewer = OpenReportViewer();
    ASSERT_NE(viewer, nullptr);
    const std::string firm = common::CurrentSession().FirmText("f_text");
    // Without this check an empty firm name would let the comparison of cell 1:2 below pass on an
    // empty cell.
    EXPECT_FALSE(firm.empty());
    EXPECT_EQ(viewer->AdvStringGrid1.Cells(1, 1), "Фирма:");
    EXPECT_EQ(viewer->AdvStringGrid1.Cells(1, 2), firm);
    EXPECT_EQ(viewer->AdvStringGrid1.Cells(2, 2), ""); // no posting: 0, shown empty
    ASSERT_NE(viewer->Tb_Stoinost.Find("D602"), nullptr);
    // The term was calculated and gave 0; an entry in the table tells that apart from a term that
    // was not calculated at all.
    EXPECT_EQ(viewer->Tb_Stoinost.Find("D602")->Stoinost, "0");
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    EXPECT_EQ(driver_.Messages().size(), 1u) << driver_.LastMessage();
}

TEST_P(ReportViewer, EachReportsPrintSetupIsKeptForItsNextOpenings) {
    // The setups are shared between the openings and live here, outside the viewers; an entry is
    // kept under the report's number after its window is closed.
    auto setups = std::make_shared<ReportPrintSetups>();
    Store(330, 0);
    const auto open = [&](int id) {
        AnswerChoice(id);
        return OpenReportViewer(setups);
    };
    TSpravka_GS* first = open(330);
    ASSERT_NE(first, nullptr);
    driver_.OnModal("GridPrintSetup", [this](ui::Form& f) {
        auto& d = dynamic_cast<TGridPrintSetup&>(f);
        d.TitleE.SetText("Обороти 330");
        driver_.Click(d.OkBtn);
    });
    driver_.Click(first->Button2);
    first->Close();
    // "Отказ" keeps what was set.
    TSpravka_GS* again = open(330);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->PrintSetup.Title, "Обороти 330");
    driver_.OnModal("GridPrintSetup", driver_.PressButton("CancelBtn"));
    driver_.Click(again->Button2);
    // at throws when no entry exists, so the line also checks that the setup was stored for 330.
    EXPECT_EQ(setups->at(330).Title, "Обороти 330");
    // Another report has its own.
    Store(331, 0);
    TSpravka_GS* other = open(331);
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->PrintSetup.Title, "");
}

PELVA_BOTH_MODES(ReportViewer);

} // namespace report_viewer_test
} // namespace designer
