// Cascade positions of new child windows.
#include <gtest/gtest.h>

#include "platform/ui/Application.h"
#include "platform/ui/ChildCascade.h"
#include "platform/ui/Form.h"
#include "platform/ui/TestDriver.h"

namespace ui {
namespace cascade_test {

Form& NewChild() {
    Form& f = CreateForm<Form>(App(), "Child");
    f.SetFormStyle(FormStyle::MDIChild);
    return f;
}

TEST(ChildCascadeTest, ChildrenStepTwentyPixelsAndStartAgainWithOneChild) {
    TestDriver driver;
    Form& main = CreateForm<Form>(App(), "MainForm");
    main.SetBounds(5, 30, 800, 600);
    App().SetMainForm(&main);

    EXPECT_EQ(NextChildTop(), 130); // first call: main top + 100
    EXPECT_EQ(NextChildLeft(), 105);
    NewChild();
    NewChild();
    EXPECT_EQ(NextChildTop(), 150);
    EXPECT_EQ(NextChildLeft(), 125);
    Form& third = NewChild();
    EXPECT_EQ(NextChildTop(), 170);
    third.SetFormStyle(FormStyle::Normal);
    App().DestroyComponent(App().MDIChildren().back());
    ASSERT_EQ(App().MDIChildCount(), 1);
    EXPECT_EQ(NextChildTop(), 130); // one child open: again at + 100
    EXPECT_EQ(NextChildLeft(), 105);
    NewChild();
    EXPECT_EQ(NextChildTop(), 150);
}

} // namespace cascade_test
} // namespace ui
