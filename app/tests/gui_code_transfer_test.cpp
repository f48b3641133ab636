// The code-to-code transfer and the breakdown by recipe on the Qt front end (offscreen): the main
// menu's rows 1/705/304 and 1/705/315 open them as child windows with the menu caption and their
// Tag. The windows are saved as screenshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/TestServer.h"
#include "warehouse/breakdown/TfmRazpad.h"
#include "warehouse/transfers/TPremCode_form.h"

namespace app {
namespace gui_code_transfer_test {

// Opens two warehouse windows from menu 1/705 and compares what they report about themselves. Open
// reads a window while the desk has it open and returns the findings as a plain Opened value, so
// the checks can run after the desk and its windows are gone.
struct Opened {
    int Tag = 0;
    bool Child = false, Shot = false;
    std::string Caption;
};

template <class Window>
Opened Open(apptests::MenuWindowDesk& desk, qtfe::QtFrontEnd& fe, int feature,
            const std::string& caption, const std::filesystem::path& shot) {
    // The defaults are all failing values: if the callback never runs, the Tag stays 0 and the
    // caption empty, and the checks name the window that did not open.
    Opened o;
    desk.Open<Window>(1, 705, feature, caption, [&](Window& w) {
        o.Tag = w.Tag();
        o.Child = w.GetFormStyle() == ui::FormStyle::MDIChild;
        o.Caption = w.Caption();
        fe.Flush();
        o.Shot = fe.SaveWindowImage(w, shot.string());
    });
    return o;
}

TEST(GuiCodeTransfer, TheMenuOpensTheTransferAndTheBreakdown) {
    const auto shots = apptests::MenuShots("code-transfer");
    testkit::TestServer server("gui-code-transfer");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    Opened transfer, breakdown;
    {
        // One desk serves both windows in turn, so modals gathers the dialogs of both.
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals);
        transfer = Open<warehouse::TPremCode_form>(
            desk, fe, 304, "304. Преместване от шифър в шифър", shots / "code-transfer-304.png");
        breakdown = Open<warehouse::TfmRazpad>(desk, fe, 315, "315. Разпадане по рецепта",
                                               shots / "breakdown-315.png");
    }
    ui::App().Reset();
    // modals.front() is evaluated only when the check fails, that is when the list has an entry,
    // so an empty list is never read.
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_EQ(transfer.Tag, 304);
    EXPECT_TRUE(transfer.Child);
    EXPECT_EQ(transfer.Caption, "304. Преместване от шифър в шифър");
    EXPECT_TRUE(transfer.Shot);
    EXPECT_EQ(breakdown.Tag, 315);
    EXPECT_TRUE(breakdown.Child);
    EXPECT_EQ(breakdown.Caption, "315. Разпадане по рецепта");
    EXPECT_TRUE(breakdown.Shot);
}

} // namespace gui_code_transfer_test
} // namespace app
