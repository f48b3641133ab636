// The whole program on a fresh local installation (offscreen Qt): the login typed, a report built
// in the designer from 3/315/3151 (a caption, the firm's name and 602's debit turnover) and saved,
// then opened from 3/315/3152: it shows the seed firm's name and no turnover; pictures saved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/TMainForm.h"
#include "app/tests/GuiProgram.h"
#include "common/ClientSession.h"
#include "designer/TNast_GS.h"
#include "designer/TSpravka_GS.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TUniBoxForm.h"
#include "testing/GuiScript.h"

namespace app {
namespace gui_report_viewer_program_test {

// Gives the first MDI child of type W, or null when none is open. That lets script steps use it
// twice: as the condition to wait for and, once it holds, to reach the window.
template <class W> W* Child() {
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* w = dynamic_cast<W*>(f))
            return w;
    return nullptr;
}

// Adds to GuiProgram the one step that both windows share, the choice of the report's number.
class GuiReportViewerProgram : public GuiProgram {
protected:
    GuiReportViewerProgram() : GuiProgram("report-viewer") {}
    // The report's number typed in the choice, Enter.
    void AddChoice(testkit::GuiScript& script, const std::string& name) {
        // The step runs long after this method has returned, so the action captures name by value;
        // a reference would be left dangling.
        script.Add(
            name, [] { return ModalAs<reporting::TUniBoxForm>() != nullptr; },
            [this, name] {
                auto& box = *ModalAs<reporting::TUniBoxForm>();
                // The number is fixed at 350 for both uses of this step, which is what makes the
                // viewer open the report just built.
                Retype(box.Edit1, "350");
                Shot(box, name);
                EXPECT_TRUE(fe_->ClickControl(box.BitBtn1));
            });
    }
};

// The body first queues steps, each a name, a condition and an action; they are played when
// RunWholeScript is called. The actions capture the locals by reference, which holds because the
// script is run before this function ends.
TEST_F(GuiReportViewerProgram, AReportBuiltInTheDesignerIsViewedOnAFreshFirm) {
    ::setenv("PELVA_ADMIN_PASSWORD", "Местна-парола 7", 1);
    testkit::GuiScript script;
    std::vector<std::string> saved, cells;
    std::string firm, caption;
    // The typed password must be the same text that was put into PELVA_ADMIN_PASSWORD above, so
    // the two are changed together.
    script.Add(
        "login", [] { return Logo() != nullptr; },
        [&] { TypeLogin(*Logo(), "Местна-парола 7", "local"); });
    AddOpen(script, "open the designer", 3, 315, 3151);
    AddChoice(script, "designer-number");
    // Waits for the designer's window, which is expected after the number has been confirmed in
    // the step before.
    script.Add(
        "type the report", [] { return Child<designer::TNast_GS>() != nullptr; },
        [&] {
            auto& w = *Child<designer::TNast_GS>();
            w.AdvStringGrid1.UserSelectCell(1, 1);
            Retype(w.RichEdit1, "Фирма:");
            EXPECT_TRUE(fe_->ClickControl(w.SpeedButton8));
            // Each pass selects its cell before typing, since the button puts the editor's formula
            // into the selected cell.
            for (const auto& [col, row, formula] :
                 {std::tuple{1, 2, "FIRMANAME"}, std::tuple{2, 2, "D602"}}) {
                w.AdvStringGrid1.UserSelectCell(col, row);
                Retype(w.RichEdit1, formula);
                EXPECT_TRUE(fe_->ClickControl(w.SpeedButton16));
            }
            Shot(w, "designer");
            // Saving comes last in this step because it brings up a message, and that message is
            // answered by the step that follows.
            EXPECT_TRUE(fe_->ClickControl(w.B_Save));
        });
    script.Add(
        "the save's message", [] { return ModalAs<ui::MessageForm>() != nullptr; },
        [&] {
            auto& box = *ModalAs<ui::MessageForm>();
            saved.push_back(box.MessageText());
            Shot(box, "saved");
            // The message is answered from the keyboard, not by a click, after its text and
            // picture have been taken.
            fe_->SendKey(ui::VK_RETURN);
        });
    // The designer is closed before the viewer is opened, so the report shown comes from what was
    // saved.
    script.Add("close the designer", MainIdle, [] { Child<designer::TNast_GS>()->Close(); });
    AddOpen(script, "open the viewer", 3, 315, 3152);
    AddChoice(script, "viewer-number");
    // The condition also asks that no modal form is active. The window alone is not enough: a
    // dialog may still be open over it, and the cells would be read too early.
    script.Add(
        "look at the report",
        [] { return Child<designer::TSpravka_GS>() != nullptr && !ui::App().ActiveModalForm(); },
        [&] {
            auto& w = *Child<designer::TSpravka_GS>();
            caption = w.Caption();
            // Taken while the program is still logged in, for comparison with cell 1:2 after it
            // has ended.
            firm = common::CurrentSession().FirmText("f_text");
            for (const auto& [c, r] : {std::pair{1, 1}, {1, 2}, {2, 2}})
                cells.push_back(w.AdvStringGrid1.Cells(c, r));
            Shot(w, "viewer");
            w.Close();
        });
    // The program is left through the main window's own button once the viewer is closed and the
    // main window is idle again.
    script.Add("exit", MainIdle,
               [this] { EXPECT_TRUE(fe_->ClickControl(MainWindow()->SpeedButton2)); });
    RunWholeScript(script);
    EXPECT_EQ(saved, std::vector<std::string>{"Данните са записани."});
    // No name is typed in the designer by any step, and this is the caption the viewer is expected
    // to show for such a report.
    EXPECT_EQ(caption, "НОВА");
    // Without this check the comparison below would also pass if the session and the cell were
    // both blank.
    EXPECT_FALSE(firm.empty());
    EXPECT_EQ(cells, (std::vector<std::string>{"Фирма:", firm, ""}));
}

} // namespace gui_report_viewer_program_test
} // namespace app
