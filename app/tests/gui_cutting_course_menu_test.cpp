// The production by cutting course from the main menu on the real Qt front end (offscreen):
// 1/300/368 opens TVuskel_SemiProd on top with "№ курс" focused and the chipboard's column
// "Остатък". Screenshot under <build>/app/screenshots/cutting-course-*.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/TMainForm.h"
#include "app/tests/GuiProgram.h"
#include "custom/furniture/TVuskel_SemiProd.h"
#include "testing/GuiScript.h"

namespace app {
namespace gui_cutting_course_menu_test {

// Scripts a whole program session: log in, open the cutting course window from the menu, note its
// state and leave through the main window's button. Each step pairs a condition with an action,
// and the production step uses this lookup for both, so its action can dereference the result. The
// lookup gives null while there is no main form or no such window yet.
custom::TVuskel_SemiProd* Production() {
    ui::Form* main = ui::App().MainForm();
    if (main == nullptr)
        return nullptr;
    // The window is searched among the main form's components, because it is a stay-on-top form
    // and not an MDI child.
    for (int i = 0; i < main->ComponentCount(); ++i)
        if (auto* f = dynamic_cast<custom::TVuskel_SemiProd*>(main->Components(i)))
            return f;
    return nullptr;
}

class GuiCuttingCourseMenu : public GuiProgram {
protected:
    GuiCuttingCourseMenu() : GuiProgram("cutting-course") {}
};

TEST_F(GuiCuttingCourseMenu, TheChipboardProductionOpensFromTheMenu) {
    ::setenv("PELVA_ADMIN_PASSWORD", "Местна-парола 7", 1);
    testkit::GuiScript script;
    int dtype = 0;
    bool focused = false, rest = false, onTop = false;
    script.Add(
        "login", [] { return Logo() != nullptr; },
        [&] { TypeLogin(*Logo(), "Местна-парола 7", "local"); });
    AddOpen(script, "open the chipboard production", 1, 300, 368);
    script.Add(
        "the production window", [] { return Production() != nullptr; },
        [&] {
            auto& f = *Production();
            dtype = f.Dtype;
            focused = f.ActiveControl() == &f.CRNum;
            onTop = f.GetFormStyle() == ui::FormStyle::StayOnTop;
            // The flag is only ever raised, so columns after the matching one do not reset it.
            for (const auto& c : f.DBGrid1.ShownColumns())
                rest = rest || c.Title == "Остатък";
            Shot(f, "chipboard");
            f.Close();
        });
    script.Add("exit", MainIdle,
               [this] { EXPECT_TRUE(fe_->ClickControl(MainWindow()->SpeedButton2)); });
    // The steps added above run inside this call, so the locals they capture by reference are
    // still alive, and the checks below see their final values.
    RunWholeScript(script);
    EXPECT_EQ(dtype, 368);
    EXPECT_TRUE(focused);
    EXPECT_TRUE(onTop);
    EXPECT_TRUE(rest);
}

} // namespace gui_cutting_course_menu_test
} // namespace app
