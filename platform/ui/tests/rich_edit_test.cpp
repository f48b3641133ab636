// The rich text box: styles toggle on the selection only, whole characters, typed text keeps the
// first run's look.
#include <gtest/gtest.h>

#include "platform/ui/Form.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/TestDriver.h"

namespace ui {
namespace rich_edit_test {

struct TRichEditForm : Form {
    explicit TRichEditForm(Component* owner) : Form(owner, "RichEditForm") {}
    RichEdit Editor{this, "Editor"};
};

TEST(RichEditTest, StylesActOnTheSelectionOnly) {
    TestDriver driver;
    auto f = MakeForm<TRichEditForm>();
    RichEdit& e = f->Editor;
    RichText t;
    t.Runs = {{"Актив общо", "Arial", 9, false, false, false, ""}};
    e.SetRich(t);
    e.SetSel(0, 9); // byte 9 is inside "в": back to its start
    EXPECT_EQ(e.SelLength(), 8);
    e.SetSel(0, 10); // "Актив"
    e.ToggleBold();
    e.SetSelColor("#FF0000");
    RichText r = e.Rich();
    ASSERT_EQ(r.Runs.size(), 2u);
    EXPECT_EQ(r.Runs[0].Text, "Актив");
    EXPECT_TRUE(r.Runs[0].Bold);
    EXPECT_EQ(r.Runs[0].Color, "#FF0000");
    EXPECT_EQ(r.Runs[1].Text, " общо");
    EXPECT_FALSE(r.Runs[1].Bold);
    EXPECT_EQ(r.Plain(), "Актив общо");

    e.SetSel(0, 0); // nothing selected: the whole text; not all bold yet
    EXPECT_FALSE(e.SelBold());
    e.ToggleBold();
    EXPECT_TRUE(e.SelBold());
    e.ToggleBold();
    EXPECT_FALSE(e.SelBold());
    e.SetAlignment(TextAlignment::Right);
    EXPECT_EQ(e.Rich().Align, TextAlignment::Right);

    e.SetText("ново");
    r = e.Rich();
    ASSERT_EQ(r.Runs.size(), 1u);
    EXPECT_EQ(r.Runs[0].Text, "ново");
    EXPECT_EQ(r.Runs[0].Font, "Arial");
    EXPECT_EQ(r.Runs[0].Color, "#FF0000");
}

} // namespace rich_edit_test
} // namespace ui
