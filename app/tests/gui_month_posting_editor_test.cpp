// The editor of the monthly posting records in the program: on the Qt front end (offscreen)
// row 2/850/822 opens it as an MDI child with its caption and its two buttons disabled.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "ledger/reports/closing/TMesDan_Change_Frm.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_month_posting_editor_test {

TEST(GuiMonthPostingEditor, MenuOpensTheEditorWithItsButtonsOff) {
    const auto shots = apptests::MenuShots("month-posting-editor");
    testkit::TestServer server("gui-month-posting-editor");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption;
    bool child = false, deleteOff = false, saveOff = false, shot = false;
    {
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals);
        desk.Open<ledger::TMesDan_Change_Frm>(
            2, 850, 822, "Манипулиране на месечни данни", [&](ledger::TMesDan_Change_Frm& w) {
                caption = w.Caption();
                child = w.GetFormStyle() == ui::FormStyle::MDIChild;
                deleteOff =
                    !w.DelRowBtn.Enabled() && w.DelRowBtn.Caption() == "Изтриване на текущият ред";
                saveOff = !w.SaveBtn.Enabled() && w.SaveBtn.Caption() == "Запис на промените";
                fe.Flush();
                shot = fe.SaveWindowImage(w, (shots / "month-posting-editor.png").string());
            });
    }
    ui::App().Reset();
    EXPECT_EQ(caption, "Манипулиране на месечни данни !");
    EXPECT_TRUE(child);
    EXPECT_TRUE(deleteOff);
    EXPECT_TRUE(saveOff);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(modals.empty());
}

} // namespace gui_month_posting_editor_test
} // namespace app
