// The standard controls' rules and the platform's event quirks they keep.
#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Error.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/StringGrid.h"
#include "platform/ui/TestDriver.h"

namespace ui {
namespace controls_test {

struct TControlsForm : Form {
    explicit TControlsForm(Component* owner) : Form(owner, "ControlsForm") {}
    ComboBox Combo{this, "Combo"};
    CheckBox Check{this, "Check"};
    Panel Group{this, "Group"};
    RadioButton R1{this, "R1", &Group};
    RadioButton R2{this, "R2", &Group};
    RadioGroup Kind{this, "Kind"};
    SpeedButton Bg{this, "Bg"};
    SpeedButton En{this, "En"};
    Memo Notes{this, "Notes"};
    Edit Pass{this, "Pass"};
    ProgressBar Bar{this, "Bar"};
    StringGrid Grid{this, "Grid"};
    PageControl Pages{this, "Pages"};
    TabSheet Page1{this, "Page1", Pages};
    TabSheet Page2{this, "Page2", Pages};
};

TEST(ControlsTest, ComboBoxKeepsItemIndexAndTextTogether) {
    TestDriver driver;
    auto f = MakeForm<TControlsForm>();
    f->Show();
    int changes = 0, clicks = 0;
    f->Combo.OnChange = [&](Component&) { ++changes; };
    f->Combo.OnClick = [&](Component&) { ++clicks; };
    for (const char* year : {"2020", "2019", "2018"})
        f->Combo.Items().Add(year);
    f->Combo.SetText("2019");
    EXPECT_EQ(f->Combo.ItemIndex(), 1);
    f->Combo.SetText("1999");
    EXPECT_EQ(f->Combo.ItemIndex(), -1);
    EXPECT_EQ(f->Combo.Text(), "1999");
    f->Combo.SetItemIndex(2);
    EXPECT_EQ(f->Combo.Text(), "2018");
    EXPECT_EQ(changes, 0); // the program's changes fire nothing
    driver.Select(f->Combo, 0);
    EXPECT_EQ(f->Combo.Text(), "2020");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(clicks, 1);
    driver.SetText(f->Combo, "2017");
    EXPECT_EQ(changes, 2);
    f->Combo.Items().Delete(0);
    f->Combo.SetStyle(ComboStyle::DropDownList);
    f->Combo.SetText("nonsense");
    EXPECT_EQ(f->Combo.Text(), "");
    EXPECT_EQ(f->Combo.ItemIndex(), -1);
    EXPECT_THROW(driver.SetText(f->Combo, "nonsense"), ScriptError);
}

TEST(ControlsTest, CheckedChangesFireOnClickAsOnThePlatform) {
    TestDriver driver;
    auto f = MakeForm<TControlsForm>();
    f->Show();
    int checkClicks = 0, r2Clicks = 0, kindClicks = 0;
    f->Check.OnClick = [&](Component&) { ++checkClicks; };
    f->R2.OnClick = [&](Component&) { ++r2Clicks; };
    f->Kind.OnClick = [&](Component&) { ++kindClicks; };
    f->Check.SetChecked(true);
    driver.Click(f->Check);
    EXPECT_FALSE(f->Check.Checked());
    EXPECT_EQ(checkClicks, 2);
    f->R1.SetChecked(true);
    driver.Click(f->R2);
    EXPECT_TRUE(f->R2.Checked());
    EXPECT_FALSE(f->R1.Checked());
    EXPECT_EQ(r2Clicks, 1);
    f->Kind.Items().Assign({"Дебит", "Кредит"});
    f->Kind.SetItemIndex(1);
    f->Kind.SetItemIndex(1);
    f->Kind.SetItemIndex(7); // out of range: nothing chosen
    EXPECT_EQ(f->Kind.ItemIndex(), -1);
    EXPECT_EQ(kindClicks, 2);
}

// A greyed box is neither checked nor unchecked; a click checks it.
TEST(ControlsTest, AGreyedCheckBoxBecomesCheckedOnAClick) {
    TestDriver driver;
    auto f = MakeForm<TControlsForm>();
    f->Show();
    int clicks = 0;
    f->Check.OnClick = [&](Component&) { ++clicks; };
    f->Check.SetState(CheckBoxState::Grayed);
    EXPECT_FALSE(f->Check.Checked());
    driver.Click(f->Check);
    EXPECT_EQ(f->Check.State(), CheckBoxState::Checked);
    driver.Click(f->Check);
    EXPECT_EQ(f->Check.State(), CheckBoxState::Unchecked);
    EXPECT_EQ(clicks, 3);
}

TEST(ControlsTest, SpeedButtonGroups) {
    TestDriver driver;
    auto f = MakeForm<TControlsForm>();
    f->Show();
    for (SpeedButton* b : {&f->Bg, &f->En}) {
        b->SetGroupIndex(1);
        b->SetAllowAllUp(true);
    }
    driver.Click(f->Bg);
    EXPECT_TRUE(f->Bg.Down());
    driver.Click(f->En);
    EXPECT_TRUE(f->En.Down());
    EXPECT_FALSE(f->Bg.Down());
    driver.Click(f->En); // all may be up
    EXPECT_FALSE(f->En.Down());
    f->En.SetAllowAllUp(false);
    f->En.SetDown(true);
    f->En.SetDown(false); // the group keeps it down
    EXPECT_TRUE(f->En.Down());
}

TEST(ControlsTest, MemoLinesAndText) {
    TestDriver driver;
    auto f = MakeForm<TControlsForm>();
    int changes = 0;
    f->Notes.OnChange = [&](Component&) { ++changes; };
    f->Notes.Lines().Add("ред 1");
    f->Notes.Lines().Add("");
    f->Notes.Lines().Add("ред 3");
    EXPECT_EQ(f->Notes.Text(), "ред 1\r\n\r\nред 3");
    f->Notes.SetText("a\nb\r\n");
    EXPECT_EQ(f->Notes.Lines().Strings(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(changes, 4);
    EXPECT_EQ(f->Notes.Lines().IndexOf("B"), 1); // lists compare without case
}

TEST(ControlsTest, EditsAsAUserMeetsThem) {
    TestDriver driver;
    auto f = MakeForm<TControlsForm>();
    f->Show();
    f->Pass.SetMaxLength(4);
    f->Pass.SetText("123456"); // the program is not limited
    EXPECT_EQ(f->Pass.Text(), "123456");
    driver.SetText(f->Pass, "абвгдеж");
    EXPECT_EQ(f->Pass.Text(), "абвг");
    f->Pass.SelectAll();
    EXPECT_EQ(f->Pass.SelLength(), 4);
    f->Pass.SetReadOnly(true);
    EXPECT_THROW(driver.SetText(f->Pass, "x"), ScriptError);
    f->Pass.SetReadOnly(false);
    f->Pass.SetVisible(false);
    EXPECT_THROW(driver.Click(f->Pass), ScriptError);
}

TEST(ControlsTest, ProgressBarStaysInRange) {
    TestDriver driver;
    auto f = MakeForm<TControlsForm>();
    f->Bar.SetRange(0, 3);
    f->Bar.SetStep(2);
    f->Bar.StepIt();
    f->Bar.StepIt();
    EXPECT_EQ(f->Bar.Position(), 3);
    f->Bar.SetPosition(-5);
    EXPECT_EQ(f->Bar.Position(), 0);
    EXPECT_THROW(f->Bar.SetRange(5, 1), core::Error);
}

TEST(ControlsTest, StringGridCellsAndSizes) {
    TestDriver driver;
    auto f = MakeForm<TControlsForm>();
    StringGrid& g = f->Grid;
    g.SetColCount(3);
    g.SetRowCount(2);
    g.SetCells(2, 1, "Сума");
    g.SetRowCount(4);
    EXPECT_EQ(g.Cells(2, 1), "Сума");
    EXPECT_EQ(g.Cells(2, 3), "");
    EXPECT_EQ(g.Cells(9, 9), "");
    EXPECT_THROW(g.SetCells(3, 0, "x"), core::Error);
    g.SetRow(3);
    g.SetRowCount(2);
    EXPECT_EQ(g.Row(), 1);
    EXPECT_EQ(g.Cells(2, 1), "Сума");
    EXPECT_THROW(g.SetFixedRows(2), core::Error);
    EXPECT_THROW(g.SetRow(0), core::Error); // a fixed row cannot be current
    g.SetRowCount(1);
    EXPECT_EQ(g.FixedRows(), 0);
}

// A row's background stays with the row while it is in the grid and goes with it.
TEST(ControlsTest, StringGridRowColors) {
    TestDriver driver;
    auto f = MakeForm<TControlsForm>();
    StringGrid& g = f->Grid;
    g.SetRowCount(4);
    g.SetRowColor(3, clYellow);
    g.SetRowColor(9, clYellow); // outside: none
    EXPECT_EQ(g.RowColor(3), std::optional<Color>(clYellow));
    EXPECT_EQ(g.RowColor(2), std::nullopt);
    EXPECT_EQ(g.RowColor(9), std::nullopt);
    g.ClearCells();
    EXPECT_EQ(g.RowColor(3), std::optional<Color>(clYellow));
    g.SetRowCount(3);
    g.SetRowCount(4);
    EXPECT_EQ(g.RowColor(3), std::nullopt);
    g.SetRowColor(1, clYellow);
    g.SetRowColor(1, std::nullopt);
    EXPECT_EQ(g.RowColor(1), std::nullopt);
}

TEST(ControlsTest, PageControlPages) {
    TestDriver driver;
    auto f = MakeForm<TControlsForm>();
    f->Show();
    EXPECT_EQ(f->Pages.PageCount(), 2);
    EXPECT_EQ(f->Pages.ActivePage(), &f->Page1);
    int changes = 0;
    f->Pages.OnChange = [&](Component&) { ++changes; };
    f->Pages.SetActivePageIndex(1);
    EXPECT_EQ(changes, 0);
    driver.Select(f->Pages, 0);
    EXPECT_EQ(f->Pages.ActivePage(), &f->Page1);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(f->Page2.PageIndex(), 1);
}

} // namespace controls_test
} // namespace ui
