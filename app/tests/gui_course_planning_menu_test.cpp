// The production-course planning form from the main menu on the real Qt front end (offscreen):
// 1/300/350 opens the reservation of fabrics with its confirm caption and an empty source list,
// 1/703/613 the dispatch order, empty until a warehouse is entered. Screenshots under
// <build>/app/screenshots/course-planning-*.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/TMainForm.h"
#include "app/tests/GuiProgram.h"
#include "custom/furniture/TVuskelSpr_Frm.h"
#include "testing/GuiScript.h"

namespace app {
namespace gui_course_planning_menu_test {

custom::TVuskelSpr_Frm* Course(int dtype) {
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* t = dynamic_cast<custom::TVuskelSpr_Frm*>(f); t && t->DType == dtype)
            return t;
    return nullptr;
}

class GuiCoursePlanningMenu : public GuiProgram {
protected:
    GuiCoursePlanningMenu() : GuiProgram("course-planning") {}
};

TEST_F(GuiCoursePlanningMenu, TheReservationAndTheDispatchOrderOpenFromTheMenu) {
    ::setenv("PELVA_ADMIN_PASSWORD", "Местна-парола 7", 1);
    testkit::GuiScript script;
    std::string caption, title;
    bool reservationEmpty = false, dispatchEmpty = false;
    int tag = 0;
    script.Add(
        "login", [] { return Logo() != nullptr; },
        [&] { TypeLogin(*Logo(), "Местна-парола 7", "local"); });
    AddOpen(script, "open the reservation", 1, 300, 350);
    script.Add(
        "the reservation", [] { return Course(100) != nullptr; },
        [&] {
            auto& f = *Course(100);
            caption = f.MarkForProd_Btn.Caption();
            title = f.Caption();
            tag = f.Tag();
            reservationEmpty = !f.MemTB;
            Shot(f, "reservation");
            f.Close();
        });
    AddOpen(script, "open the dispatch order", 1, 703, 613);
    script.Add(
        "the dispatch order", [] { return Course(500) != nullptr; },
        [&] {
            auto& f = *Course(500);
            dispatchEmpty = !f.MemTB && f.SklEdit.Visible();
            Shot(f, "dispatch");
            f.Close();
        });
    script.Add("exit", MainIdle,
               [this] { EXPECT_TRUE(fe_->ClickControl(MainWindow()->SpeedButton2)); });
    RunWholeScript(script);
    EXPECT_EQ(caption, "Потърждаване за налични дамаски");
    EXPECT_EQ(tag, 100);
    EXPECT_NE(title.find("350"), std::string::npos) << title;
    EXPECT_TRUE(reservationEmpty);
    EXPECT_TRUE(dispatchEmpty);
}

} // namespace gui_course_planning_menu_test
} // namespace app
