// The report viewer from the main menu on the Qt front end (offscreen), on both roads: row
// 3/315/3152 answered with report 320 and the date 31.05.2022 shows the report calculated from
// 01.01.2022, and the window is saved as a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "app/BuiltFeatures.h"
#include "app/tests/MenuWindowDesk.h"
#include "designer/TNast_GS.h"
#include "designer/TSpravka_GS.h"
#include "designer/posting/Analiz.h"
#include "designer/posting/FormulaTerms.h"
#include "platform/core/Format.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/report/GridFile.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TFormData.h"
#include "reporting/TUniBoxForm.h"

namespace app {
namespace gui_report_viewer_menu_test {

// Report 320 of kind 2: a caption, 602's debit turnover, three times it and the firm's name; and
// 600.50 of debit turnover of 602 in March 2022.
void StoreReport320(testkit::TestServer& server) {
    // Both grids are keyed by {column, row}, so {3, 1} is column 3 of row 1, the cell that
    // formulas call 3:1. They share one shape: shown holds the formula as typed, tokens holds the
    // same formula cut into its OPZ tokens.
    report::Grid shown, tokens;
    shown.Cols = tokens.Cols = 4;
    shown.Rows = tokens.Rows = 3;
    shown.Cells[{1, 1}].Text = "Разходи за външни услуги";
    const std::pair<std::pair<int, int>, std::string> formulas[] = {
        {{2, 1}, "D602;"}, {{3, 1}, "2:1*3;"}, {{1, 2}, "FIRMANAME;"}};
    for (const auto& [cell, formula] : formulas) {
        // A new Analiz is made for each formula, so OPZ holds the tokens of that formula alone
        // when it is copied.
        designer::Analiz a;
        a.SetWhodStr(formula);
        // The tokens are joined with a line break after each one, the last included. The caption
        // in 1:1 is not a formula, so it gets no entry in the tokens grid.
        std::string opz;
        for (const std::string& t : a.OPZ)
            opz += t + "\n";
        shown.Cells[cell].Text = formula;
        tokens.Cells[cell].Text = opz;
    }
    auto db = server.OpenFirm();
    // The shown grid is bound once and used three times through ?1, so Spr, Spr_GB and Spr_Alt
    // start out equal; ?2 carries the token grid.
    db->Db().Execute("INSERT INTO DBStruct.GS_Spravka (ID, Name, VidInfo, Spr, Spr_GB, Spr_Alt, "
                     "OPZ) VALUES (320, 'Разходи', 2, ?1, ?1, ?1, ?2)",
                     {report::WriteGrid(shown), report::WriteGrid(tokens)});
    // GS_Poleta lists the operands of the three formulas, each with its kind: D602, the cell
    // reference 2:1, the number 3 and FIRMANAME. A formula changed above needs its operands
    // changed here too.
    db->Db().Execute("INSERT INTO DBStruct.GS_Poleta (ID_Spr, Str, Vid) VALUES (320, 'D602', "
                     "'SSM'), (320, '2:1', 'Kletka'), (320, '3', 'NumberLiteral'), (320, "
                     "'FIRMANAME', 'Id')");
    // Records that cell 3:1 takes its value from cell 2:1, which matches the formula 2:1*3.
    db->Db().Execute(
        "INSERT INTO DBStruct.GS_Kletka (ID_Spr, CLL, CLR, Nivo) VALUES (320, '3:1', '2:1', 1)");
    // The one posting is dated 10.03.2022, inside the period 01.01.2022 to 31.05.2022 that the
    // first test expects, so its 600.50 is counted.
    db->Db().Execute("INSERT INTO DbSysD.S_MST_D (Smetka, An1, Godina, Mesec, \"No\", NED, SAR1, "
                     "SAR2, SARN, NStat, DataSch, SumDt) VALUES ('602', '', 2022, 3, 1, 888, 1, 1, "
                     "1, 1, '2022-03-10', 600.50)");
}

// The parameter is the mode handed to MenuWindowDesk. The fixture itself holds no state: each test
// builds its own server, front end and desk.
class GuiReportViewerMenu : public ::testing::TestWithParam<testkit::Mode> {};

// The report is stored first, then the viewer is opened through the desk, whose callback answers
// the modal dialogs on the way. Values are copied out of the window into locals inside the Open
// callback and checked after the desk is gone and the environment is restored.
TEST_P(GuiReportViewerMenu, ShowsReport320CalculatedForTheAskedDate) {
    const auto shots = apptests::MenuShots("report-viewer-menu");
    // The opening's automatic workbook goes beside the pictures.
    const char* data = std::getenv("PELVA_DATA_DIR");
    // The value is copied because a later setenv may invalidate the text getenv pointed to.
    // Afterwards the pointer is used just to tell whether the variable was set.
    const std::string oldData = data != nullptr ? data : "";
    ::setenv("PELVA_DATA_DIR", (shots / "data").c_str(), 1);
    testkit::TestServer server("gui-report-viewer-menu");
    StoreReport320(server);
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::vector<std::string> cells;
    std::string caption, from, to;
    bool shot = false;
    {
        // The desk lives in its own block so that it is destroyed before the application is reset
        // below. The callback tells the dialogs apart by type, so the order in which they come
        // does not matter to it; a form of another type is left alone.
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& modal) {
            if (auto* box = dynamic_cast<reporting::TUniBoxForm*>(&modal)) {
                apptests::TypeInto(box->Edit1, "320");
                fe.ClickControl(box->BitBtn1);
            } else if (auto* date = dynamic_cast<reporting::TFormData*>(&modal)) {
                // The same order as a user's: enter the field, fill in the date, then confirm with
                // the button.
                date->kasData.SetFocus();
                date->kasData.SetText("31.05.2022");
                fe.ClickControl(date->BitBtn1);
            }
        });
        RegisterBuiltFeatures();
        desk.Open<designer::TSpravka_GS>(
            3, 315, 3152, "Преглед на справки", [&](designer::TSpravka_GS& w) {
                caption = w.Caption();
                // The dialog was given the end date alone. The start is expected to be the first
                // day of that year, so 31.05.2022 gives 01.01.2022.
                from = core::FormatDateTime("dd.mm.yyyy", w.DataB);
                to = core::FormatDateTime("dd.mm.yyyy", w.DataE);
                // The first element names std::pair, which fixes the type for the bare braces
                // after it. The order here decides which index of cells the checks below use.
                for (const auto& [c, r] : {std::pair{1, 1}, {2, 1}, {3, 1}, {1, 2}})
                    cells.push_back(w.AdvStringGrid1.Cells(c, r));
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "report-viewer.png").string());
            });
    }
    ui::App().Reset();
    // Testing the pointer keeps two cases apart: a variable that was set to an empty text is set
    // to empty again, and one that was not set is removed.
    if (data != nullptr)
        ::setenv("PELVA_DATA_DIR", oldData.c_str(), 1);
    else
        ::unsetenv("PELVA_DATA_DIR");
    EXPECT_EQ(caption, "Разходи");
    EXPECT_EQ(from, "01.01.2022");
    EXPECT_EQ(to, "31.05.2022");
    // An assertion that stops the test, because the checks below index the vector.
    ASSERT_EQ(cells.size(), 4u);
    EXPECT_EQ(cells[0], "Разходи за външни услуги");
    // The posted 600.50 is shown without its trailing zero, and three times it gives 1801.5 in the
    // next cell.
    EXPECT_EQ(cells[1], "600.5");
    EXPECT_EQ(cells[2], "1801.5");
    EXPECT_FALSE(cells[3].empty()); // the firm's name
    EXPECT_TRUE(shot);
    // Two dialogs are expected, the choice of the report's number and the date, and the number
    // comes first.
    ASSERT_EQ(modals.size(), 2u);
    // rfind with position 0 finds the text at the very start or not at all, so this checks the
    // beginning of the recorded entry.
    EXPECT_EQ(modals[0].rfind("UniBoxForm", 0), 0u) << modals[0];
}

// A fresh firm: report 350 built in the designer from 3/315/3151 (a caption, the firm's name and
// 602's debit turnover), saved, and opened from 3/315/3152 shows the firm's name and no turnover.
TEST_P(GuiReportViewerMenu, AReportBuiltInTheDesignerOnAFreshFirmIsShown) {
    const auto shots = apptests::MenuShots("report-viewer-menu");
    const char* data = std::getenv("PELVA_DATA_DIR");
    const std::string oldData = data != nullptr ? data : "";
    ::setenv("PELVA_DATA_DIR", (shots / "data").c_str(), 1);
    testkit::TestServer server("gui-report-viewer-fresh");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals, messages, cells;
    std::string firm;
    bool shot = false;
    {
        // One callback serves both windows opened below: whenever the number is asked for, it
        // answers 350, so the viewer opens the report the designer saved.
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& modal) {
            if (auto* box = dynamic_cast<reporting::TUniBoxForm*>(&modal)) {
                apptests::TypeInto(box->Edit1, "350");
                fe.ClickControl(box->BitBtn1);
            } else if (auto* m = dynamic_cast<ui::MessageForm*>(&modal)) {
                // The text is kept for the check at the end, and the OK result lets the modal
                // message close so that the save can go on.
                messages.push_back(m->MessageText());
                m->SetModalResult(ui::mrOk);
            }
        });
        RegisterBuiltFeatures();
        // Read from the session while the desk is alive; the viewer's cell 1:2 is later compared
        // with it.
        firm = common::CurrentSession().FirmText("f_text");
        desk.Open<designer::TNast_GS>(
            3, 315, 3151, "Дизайнер на справки", [&](designer::TNast_GS& w) {
                // Select the cell, fill the editor, press the button: the text goes to the
                // selected cell, so the selection must come first. SpeedButton8 is used for the
                // plain caption and SpeedButton16 for the formulas.
                w.AdvStringGrid1.UserSelectCell(1, 1);
                w.RichEdit1.SetFocus();
                w.RichEdit1.SetText("Фирма:");
                fe.ClickControl(w.SpeedButton8);
                // These formulas are typed without the closing semicolon that StoreReport320 puts
                // into its stored ones.
                for (const auto& [col, row, formula] :
                     {std::tuple{1, 2, "FIRMANAME"}, std::tuple{2, 2, "D602"}}) {
                    w.AdvStringGrid1.UserSelectCell(col, row);
                    w.RichEdit1.SetFocus();
                    w.RichEdit1.SetText(formula);
                    fe.ClickControl(w.SpeedButton16);
                }
                fe.ClickControl(w.B_Save);
                ui::App().ProcessMessages();
            });
        // Opened after the designer's callback has saved the report; in the other order there
        // would be no report 350 to show.
        desk.Open<designer::TSpravka_GS>(
            3, 315, 3152, "Преглед на справки", [&](designer::TSpravka_GS& w) {
                for (const auto& [c, r] : {std::pair{1, 1}, {1, 2}, {2, 2}})
                    cells.push_back(w.AdvStringGrid1.Cells(c, r));
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "report-viewer-fresh.png").string());
            });
    }
    ui::App().Reset();
    if (data != nullptr)
        ::setenv("PELVA_DATA_DIR", oldData.c_str(), 1);
    else
        ::unsetenv("PELVA_DATA_DIR");
    // Comparing the whole vector also proves that no second message came up.
    EXPECT_EQ(messages, std::vector<std::string>{"Данните са записани."});
    EXPECT_FALSE(firm.empty());
    // On a fresh firm account 602 has no turnover, and the cell is expected to be blank, not 0.
    // The check that firm is not empty keeps this comparison from passing with two blank names.
    EXPECT_EQ(cells, (std::vector<std::string>{"Фирма:", firm, ""}));
    EXPECT_TRUE(shot);
}

// Both tests run in both modes, four runs in all. The prefix is left empty, and ParamName supplies
// the part of the test name that tells the modes apart.
INSTANTIATE_TEST_SUITE_P(, GuiReportViewerMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_report_viewer_menu_test
} // namespace app
