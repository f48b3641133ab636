// The demonstration program through the front end: an MDI main window with its three-level
// menu, a child window opened from the menu, and closing the child from its window.
#include <QAction>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>

#include "QtTestSupport.h"
#include "platform/qt/Demo.h"
#include "platform/ui/Application.h"

namespace qtfe::testing {
namespace demo_test {

TEST_F(FrontEndTest, TheMainWindowHoldsTheMenuAndTheChildWindow) {
    TDemoMainForm& main = ShowDemo();
    Pump();
    auto* window = qobject_cast<QMainWindow*>(fe->WindowOf(main));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("PELVA '98"));
    QList<QAction*> top = window->menuBar()->actions();
    ASSERT_EQ(top.size(), 2);
    EXPECT_EQ(top[0]->text(), QString::fromUtf8("1. Документи"));
    QMenu* level2 = top[0]->menu();
    ASSERT_NE(level2, nullptr);
    QMenu* level3 = level2->actions().at(0)->menu();
    ASSERT_NE(level3, nullptr);
    EXPECT_EQ(level3->actions().at(1)->text(),
              QString::fromUtf8("755. Картотека материали и стоки"));

    TDemoChildForm* child = main.Child();
    ASSERT_NE(child, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(fe->WindowOf(*child));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), window->findChild<QMdiArea*>());
    EXPECT_EQ(sub->windowTitle(), QString::fromUtf8("755. Картотека материали и стоки"));
    EXPECT_EQ(ui::App().ActiveMDIChild(), child);

    // The menu item brings the open child forward instead of opening another.
    fe->ActionOf(main.Goods)->trigger();
    Pump();
    EXPECT_EQ(ui::App().MDIChildCount(), 1);

    // Closing the child window asks the form, which frees itself.
    sub->close();
    Pump();
    EXPECT_EQ(main.Child(), nullptr);
    EXPECT_EQ(ui::App().MDIChildCount(), 0);
    EXPECT_TRUE(window->findChild<QMdiArea*>()->subWindowList().isEmpty());

    // And the menu opens it again.
    fe->ActionOf(main.Goods)->trigger();
    Pump();
    ASSERT_NE(main.Child(), nullptr);
    EXPECT_NE(fe->WindowOf(*main.Child()), nullptr);
}

} // namespace demo_test
} // namespace qtfe::testing
