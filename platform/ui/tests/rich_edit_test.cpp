// The rich text box: styles toggle on the selection only, whole characters, typed text keeps the
// first run's look; cut, copy and paste through the clipboard keep the runs' looks.
#include <gtest/gtest.h>

#include "platform/ui/Clipboard.h"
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

TEST(RichEditTest, CutCopyAndPasteGoThroughTheClipboardAndKeepTheLooks) {
    TestDriver driver;
    auto f = MakeForm<TRichEditForm>();
    RichEdit& e = f->Editor;
    int changes = 0;
    e.OnChange = [&](Component&) { ++changes; };
    RichText t;
    t.Runs = {{"Уважаеми ", "Arial", 9, false, false, false, ""},
              {"клиенти", "Arial", 9, true, false, false, "#FF0000"}};
    e.SetRich(t);
    EXPECT_EQ(ClipboardText(), "");

    e.SetSel(0, 0); // nothing selected: nothing copied or cut
    e.CopyToClipboard();
    e.CutToClipboard();
    EXPECT_EQ(ClipboardText(), "");
    EXPECT_EQ(e.Text(), "Уважаеми клиенти");

    e.SetSel(0, 17); // "Уважаеми" and the blank after it
    e.CopyToClipboard();
    EXPECT_EQ(ClipboardText(), "Уважаеми ");
    EXPECT_EQ(e.Text(), "Уважаеми клиенти");
    e.CutToClipboard();
    EXPECT_EQ(e.Text(), "клиенти");
    EXPECT_EQ(e.SelStart(), 0);
    EXPECT_EQ(e.SelLength(), 0);

    // Pasted at the end of the bold run, the text takes its look; the cursor goes after it.
    e.SetSel(static_cast<int>(e.Text().size()), 0);
    SetClipboardText(",\nблагодарим");
    e.PasteFromClipboard();
    EXPECT_EQ(e.Text(), "клиенти,\r\nблагодарим");
    EXPECT_EQ(e.Lines().Count(), 2);
    EXPECT_EQ(e.SelStart(), static_cast<int>(e.Text().size()));
    RichText r = e.Rich();
    ASSERT_EQ(r.Runs.size(), 1u);
    EXPECT_TRUE(r.Runs[0].Bold);

    // The selection is replaced by what is pasted, keeping the clipboard.
    SetClipboardText("Уважаеми ");
    e.SetSel(0, 0);
    e.PasteFromClipboard();
    e.SetSel(0, 17);
    e.ToggleBold();
    EXPECT_EQ(e.Text(), "Уважаеми клиенти,\r\nблагодарим");
    EXPECT_EQ(ClipboardText(), "Уважаеми ");
    r = e.Rich();
    ASSERT_EQ(r.Runs.size(), 2u);
    EXPECT_FALSE(r.Runs[0].Bold);
    EXPECT_TRUE(r.Runs[1].Bold);
    EXPECT_GE(changes, 3);

    // A read-only box copies but is not changed.
    e.SetReadOnly(true);
    e.SetSel(0, 17);
    e.CutToClipboard();
    SetClipboardText("нов текст");
    e.PasteFromClipboard();
    EXPECT_EQ(e.Text(), "Уважаеми клиенти,\r\nблагодарим");
    e.CopyToClipboard();
    EXPECT_EQ(ClipboardText(), "Уважаеми ");
}

} // namespace rich_edit_test
} // namespace ui
