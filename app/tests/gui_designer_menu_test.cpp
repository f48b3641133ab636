// The report designer from the main menu's row 3/315/3151 on the Qt front end (offscreen), on a
// fresh firm: number 205 typed opens "НОВА" with its popup; Ctrl+R, Ctrl+K and F5 act on it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "designer/TNast_GS.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Timer.h"
#include "reporting/TPreview_form.h"
#include "reporting/TUniBoxForm.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_designer_menu_test {

namespace fs = std::filesystem;

// Drives the designer window through its own controls and checks it on two levels: the cells and
// sizes its grids hold, and what the front end has drawn of them. A timer answers the modal
// windows that OpenFeature and the buttons raise; the designer itself is an MDI child, so it is
// looked up among those once OpenFeature has returned. One test changes a new report in memory,
// the other saves a report, closes it and opens it again. After a change, Flush and ProcessEvents
// must run before a drawn size or a picture is taken.
TEST(GuiDesignerMenu, ANewReportOpensWithItsPopupAndKeys) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "designer-menu";
    fs::create_directories(shots);
    testkit::TestServer server("gui-designer-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string caption;
    bool popup = false, shot = false, maximised = false, restored = false, previewShot = false;
    int rows = 0, cols = 0, rowsAfter = 0, colsAfter = 0, drawnRows = 0, drawnCols = 0,
        drawnRowsAfter = 0, drawnColsAfter = 0;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        ui::App().SetMainForm(main.get()); // as the program's start-up does
        main->Show();
        ui::Timer answer(nullptr, "AnswerTheNumber");
        answer.SetInterval(40);
        answer.OnTimer = [&](ui::Component&) {
            // The number is asked in a modal window while OpenFeature is still running, so it has
            // to be typed from the timer. For any other window, or none, the cast gives nullptr
            // and the tick does nothing.
            if (auto* box = dynamic_cast<reporting::TUniBoxForm*>(ui::App().ActiveModalForm())) {
                box->Edit1.SetText("205");
                box->BitBtn1.Click();
            }
        };
        answer.SetEnabled(true);
        OpenFeature(3, 315, 3151, "Дизайнер на справки");
        ui::App().ProcessMessages();
        // Off again once the number is given, so that this timer does not meddle with the windows
        // that follow.
        answer.SetEnabled(false);
        designer::TNast_GS* w = nullptr;
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* d = dynamic_cast<designer::TNast_GS*>(f))
                w = d;
        // The rest of the block works through w, so the test stops here when no designer window
        // has opened.
        ASSERT_NE(w, nullptr);
        caption = w->Caption();
        // Compares addresses: the grid must carry this window's own PopupMenu1, not just some
        // popup.
        popup = w->AdvStringGrid1.GetPopupMenu() == &w->PopupMenu1;
        rows = w->AdvStringGrid1.RowCount();
        cols = w->AdvStringGrid1.ColCount();
        w->AdvStringGrid1.UserSelectCell(2, 3);
        fe.Flush();
        fe.ProcessEvents();
        // Taken before the keys are pressed, to have a size to compare with the one drawn
        // afterwards.
        std::tie(drawnRows, drawnCols) = fe.DrawnGridSize(w->AdvStringGrid1);
        // The keys as the front end hands them to the window.
        w->PressKey('R', ui::ssCtrl);
        w->PressKey('K', ui::ssCtrl);
        ui::App().ProcessMessages();
        // The sizes after the keys are read from two other grids, the rows from AdvStringGrid_Alt
        // and the columns from AdvStringGrid_Gb. They have to grow along with AdvStringGrid1,
        // whose own growth is checked by its drawn size.
        rowsAfter = w->AdvStringGrid_Alt.RowCount();
        colsAfter = w->AdvStringGrid_Gb.ColCount();
        w->PressKey(ui::VK_F5);
        // F5 works as a switch: this press maximises the window and the next one, after the
        // pictures, must bring it back to Normal.
        maximised = w->GetWindowState() == ui::WindowState::Maximized;
        ui::App().ProcessMessages();
        fe.Flush();
        fe.ProcessEvents(); // the grid lays out its new rows and columns
        // The table on the screen has the new row and column.
        std::tie(drawnRowsAfter, drawnColsAfter) = fe.DrawnGridSize(w->AdvStringGrid1);
        // The second picture is taken only if the first was saved, so shot stands for both.
        shot = fe.SaveWindowImage(*main, (shots / "designer-new.png").string()) &&
               fe.SaveWindowImage(*w, (shots / "designer-window.png").string());
        w->PressKey(ui::VK_F5);
        restored = w->GetWindowState() == ui::WindowState::Normal;
        // "Преглед": the grid's print in the preview window, pictured and closed with Esc.
        ui::Timer look(nullptr, "LookAtThePreview");
        look.SetInterval(40);
        look.OnTimer = [&](ui::Component&) {
            if (auto* p = dynamic_cast<reporting::TPreview_form*>(ui::App().ActiveModalForm())) {
                // Switched off first, because ProcessEvents below could otherwise let the timer
                // fire again while this handler is still at work.
                look.SetEnabled(false);
                fe.Flush();
                fe.ProcessEvents();
                previewShot = fe.SaveWindowImage(*p, (shots / "designer-preview.png").string());
                p->PressKey(ui::VK_ESCAPE);
            }
        };
        // Must be running before Button1 is clicked: the preview is modal, and it is this handler
        // that sends it the Esc.
        look.SetEnabled(true);
        w->AdvStringGrid1.UserSelectCell(2, 2);
        w->RichEdit1.SetText("Приходи от продажби на стоки и услуги");
        w->SpeedButton8.Click();
        w->Button1.Click();
        look.SetEnabled(false);
        w->Close();
        ui::App().ProcessMessages();
        // The application is made to forget the main form before the form is destroyed, so that it
        // is not left with a pointer to a dead window.
        ui::App().SetMainForm(nullptr);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(caption, "НОВА");
    EXPECT_TRUE(popup);
    // A new report starts with 20 rows and 5 columns, headers included. Ctrl+R makes it 21 rows
    // and Ctrl+K 6 columns.
    EXPECT_EQ(rows, 20);
    EXPECT_EQ(cols, 5);
    EXPECT_EQ(rowsAfter, 21);
    EXPECT_EQ(colsAfter, 6);
    // The fixed row and column are the table's headers: 19 x 4 cells, then 20 x 5.
    EXPECT_EQ(drawnRows, 19);
    EXPECT_EQ(drawnCols, 4);
    EXPECT_EQ(drawnRowsAfter, 20);
    EXPECT_EQ(drawnColsAfter, 5);
    EXPECT_TRUE(maximised);
    EXPECT_TRUE(restored);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(previewShot);
}

// Report 310 on a fresh firm: a formula and a bottom border on the screen, "Запис", and the
// report opened again from the menu shows both.
TEST(GuiDesignerMenu, AFormulaAndABorderAreSavedAndComeBack) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "designer-menu";
    fs::create_directories(shots);
    testkit::TestServer server("gui-designer-save");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> messages;
    std::string formula, tokens;
    int border = 0, borderPrn = 0, drawnBorder = 0;
    bool shot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        ui::App().SetMainForm(main.get());
        main->Show();
        ui::Timer answer(nullptr, "AnswerTheDialogs");
        answer.SetInterval(40);
        // One timer serves the whole test: it types the number at both openings and answers the
        // messages in between, keeping their texts.
        answer.OnTimer = [&](ui::Component&) {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (auto* box = dynamic_cast<reporting::TUniBoxForm*>(modal)) {
                box->Edit1.SetText("310");
                box->BitBtn1.Click();
            } else if (auto* m = dynamic_cast<ui::MessageForm*>(modal)) {
                messages.push_back(m->MessageText());
                m->SetModalResult(ui::mrOk);
            }
        };
        answer.SetEnabled(true);
        // Used for the first opening and for the one after saving, so both take the same road from
        // the menu. If several designer windows were open, the last in the list would win.
        const auto open = [&] {
            OpenFeature(3, 315, 3151, "Дизайнер на справки");
            ui::App().ProcessMessages();
            designer::TNast_GS* found = nullptr;
            for (ui::Form* f : ui::App().MDIChildren())
                if (auto* d = dynamic_cast<designer::TNast_GS*>(f))
                    found = d;
            return found;
        };
        designer::TNast_GS* w = open();
        ASSERT_NE(w, nullptr);
        // The cell is selected before the formula is typed, and the same cell (1, 1) is read again
        // after the report is reopened.
        w->AdvStringGrid1.UserSelectCell(1, 1);
        w->RichEdit1.SetText("2:1*3");
        w->SpeedButton16.Click();
        w->SpeedButton10.Click();
        w->B_Save.Click();
        ui::App().ProcessMessages();
        // The window is closed before the report is opened again, so that what is read below comes
        // from what was saved and not from the grid still in memory.
        w->Close();
        ui::App().ProcessMessages();

        w = open();
        ASSERT_NE(w, nullptr);
        formula = w->AdvStringGrid1.Cells(1, 1);
        tokens = w->AdvStringGrid2.Cells(1, 1);
        border = w->AdvStringGrid1.CellBorder(1, 1);
        // Asked for at (1, 2), while the screen border is asked for at (1, 1). The two have
        // different values as well, 8 and 1, so one cannot stand in for the other.
        borderPrn = w->AdvStringGrid1.PrintBorder(1, 2);
        w->AdvStringGrid1.UserSelectCell(2, 3);
        fe.Flush();
        fe.ProcessEvents();
        // Read a second time, now that another cell is selected and the grid has been drawn, to
        // show that drawing leaves the border in place.
        drawnBorder = w->AdvStringGrid1.CellBorder(1, 1);
        shot = fe.SaveWindowImage(*w, (shots / "designer-saved.png").string());
        answer.SetEnabled(false);
        w->Close();
        ui::App().ProcessMessages();
        ui::App().SetMainForm(nullptr);
        main.reset();
    }
    ui::App().Reset();
    // Guards messages.back(), which must not be called on an empty list.
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Данните са записани.");
    EXPECT_EQ(formula, "2:1*3");
    // The operands come before their operator, one to a line, with a semicolon to close: "2:1*3"
    // is kept as 2:1, then 3, then *.
    EXPECT_EQ(tokens, "2:1\n3\n*\n;\n");
    EXPECT_EQ(border, 1);
    EXPECT_EQ(borderPrn, 8);
    EXPECT_EQ(drawnBorder, 1);
    EXPECT_TRUE(shot);
}

} // namespace gui_designer_menu_test
} // namespace app
