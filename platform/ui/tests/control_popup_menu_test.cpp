// Popup menus attached to controls: the right click through the test driver, OnPopup before the
// menu shows, the parent's menu for a control without one, and the refusals.
#include <gtest/gtest.h>

#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/TestDriver.h"

namespace ui {
namespace control_popup_menu_test {

struct TListForm : Form {
    explicit TListForm(Component* owner) : Form(owner, "ListForm") {
        Menu.Items().Add(Open);
        Menu.Items().Add(Remove);
        List.SetPopupMenu(&Menu);
        Names.OnExit = [this](Component&) {
            if (Names.Text().empty())
                Names.SetFocus(); // a name is required before leaving
        };
    }
    Panel Box{this, "Box"};
    ListBox List{this, "List", &Box};
    Edit Names{this, "Names", &Box};
    Button Plain{this, "Plain"};
    PopupMenu Menu{this, "Menu"};
    MenuItem Open{this, "Open", "Отваряне"};
    MenuItem Remove{this, "Remove", "Изтриване"};
};

TEST(ControlPopupMenuTest, ARightClickFocusesTheControlAndRunsOnPopupBeforeTheMenuShows) {
    TestDriver driver;
    auto f = MakeForm<TListForm>();
    f->Names.SetText("x");
    f->Show();
    driver.Focus(f->Names);
    int popups = 0;
    f->Menu.OnPopup = [&](Component&) {
        ++popups;
        f->Remove.SetEnabled(f->List.ItemIndex() >= 0);
    };
    int opened = 0;
    f->Open.OnClick = [&](Component&) { ++opened; };

    PopupMenu& menu = driver.ContextMenu(f->List);
    EXPECT_EQ(&menu, &f->Menu);
    EXPECT_EQ(popups, 1);
    EXPECT_TRUE(f->List.Focused());
    EXPECT_THROW(driver.ClickMenu(f->Remove), ScriptError); // nothing chosen in the list
    driver.ClickMenu(f->Open);
    EXPECT_EQ(opened, 1);

    f->List.Items().Add("Първи");
    driver.Select(f->List, 0);
    driver.ContextMenu(f->List);
    EXPECT_EQ(popups, 2);
    EXPECT_TRUE(f->Remove.Enabled());
}

TEST(ControlPopupMenuTest, AControlWithoutAMenuShowsTheNearestParents) {
    TestDriver driver;
    auto f = MakeForm<TListForm>();
    f->Names.SetText("x");
    f->Show();
    auto& boxMenu = f->Make<PopupMenu>("BoxMenu");
    auto& formMenu = f->Make<PopupMenu>("FormMenu");
    f->SetPopupMenu(&formMenu);
    EXPECT_EQ(&driver.ContextMenu(f->Names), &formMenu);
    f->Box.SetPopupMenu(&boxMenu);
    EXPECT_EQ(&driver.ContextMenu(f->Names), &boxMenu);
    EXPECT_EQ(&driver.ContextMenu(f->List), &f->Menu); // its own comes first
    EXPECT_EQ(&driver.ContextMenu(f->Plain), &formMenu);

    // A menu that goes is no longer the control's.
    f->DestroyComponent(&boxMenu);
    EXPECT_EQ(f->Box.GetPopupMenu(), nullptr);
    EXPECT_EQ(&driver.ContextMenu(f->Names), &formMenu);
}

TEST(ControlPopupMenuTest, RefusedRightClicks) {
    TestDriver driver;
    auto f = MakeForm<TListForm>();
    f->Show();
    // No menu on the button nor on the form.
    EXPECT_THROW(driver.ContextMenu(f->Plain), ScriptError);
    // The name edit keeps the focus while empty: the list's menu does not show.
    driver.Focus(f->Names);
    int popups = 0;
    f->Menu.OnPopup = [&](Component&) { ++popups; };
    EXPECT_THROW(driver.ContextMenu(f->List), ScriptError);
    EXPECT_EQ(popups, 0);
    f->Names.SetText("x");
    f->List.SetEnabled(false);
    EXPECT_THROW(driver.ContextMenu(f->List), ScriptError);
    f->List.SetEnabled(true);
    f->Box.Hide();
    EXPECT_THROW(driver.ContextMenu(f->List), ScriptError);
    EXPECT_EQ(popups, 0);
}

} // namespace control_popup_menu_test
} // namespace ui
