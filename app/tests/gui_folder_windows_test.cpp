// The folder choice window and the waiting-mails picker on the Qt front end (offscreen): each
// shown whole, answered as a user answers it, and pictured.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "exchange/TDriveSelForm.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/FolderDialog.h"
#include "testing/GuiSteps.h"
#include "testing/ReportTestUtil.h"
#include "testing/ScopedSession.h"
#include "vat/MailPackages.h"
#include "vat/TSelectMail_Frm.h"

namespace app {
namespace gui_folder_windows_test {

namespace fs = std::filesystem;

// Gives both tests their picture folder, under PELVA_TEST_OUT or else the temporary root, and
// creates it if needed. Each test starts a GuiSteps callback and then makes a call that waits on a
// modal window; the callback finds that window by its type, works it with clicks and notes what it
// saw in local variables. These are compared after the call has returned and the steps are
// stopped.
std::string Shots() {
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path dir = fs::path(out ? out : core::TempRoot()) / "folder-windows";
    fs::create_directories(dir);
    return dir.string();
}

TEST(GuiFolderWindows, TheFolderWindowMovesAndReturnsTheFolderShownInRed) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string shots = Shots();
    reporttest::TempDir root;
    fs::create_directories(root.File("vat-files"));
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    testkit::ScopedSession session;
    // Setting an empty handler is the way to get hold of the previous one, which is put back after
    // the test so that the process-wide dialog does not stay replaced for later tests.
    const ui::DirectoryDialog before = ui::SetDirectoryDialog({});
    exchange::InstallDirectoryDialog();
    bool started = false, shown = false, whole = false;
    std::string label;
    testkit::GuiSteps steps([&] {
        auto* d = dynamic_cast<exchange::TDriveSelForm*>(ui::App().ActiveModalForm());
        if (!d)
            return;
        fe.Flush();
        fe.ProcessEvents();
        // The window is handled in two passes. The first pictures it as opened and changes the
        // folder; the label and buttons are read on the next one, when the window has had time to
        // show the change.
        if (!started) {
            started = true;
            shown = fe.SaveWindowImage(*d, shots + "/folders-drive-sel-start.png");
            d->DirectoryListBoxEx1.SetDirectory(root.File("vat-files"));
            return;
        }
        label = d->DirLabel.Caption();
        whole = fe.ShowsWhole(d->BitBtn1) && fe.ShowsWhole(d->QuitBtn) && fe.ShowsWhole(d->Label2);
        fe.SaveWindowImage(*d, shots + "/folders-drive-sel-chosen.png");
        EXPECT_TRUE(fe.ClickControl(d->BitBtn1));
    });
    steps.Start();
    // The starting folder does not exist, so the expected result can only come from the folder set
    // in the callback.
    const std::string chosen = ui::SelectDirectoryDialog("/no/such");
    steps.Stop();
    ui::SetDirectoryDialog(before);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(whole);
    EXPECT_EQ(label, root.File("vat-files"));
    EXPECT_EQ(chosen, root.File("vat-files"));
    ui::App().Reset();
}

TEST(GuiFolderWindows, TheMailPickerTicksRowsByMouseAndKeepsTheMailsOnTheServer) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const std::string shots = Shots();
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    testkit::ScopedSession session;
    std::string list;
    for (int i = 1; i <= 300; ++i)
        list += "\r\nABC_Export_" + std::to_string(i) + "_01.02.2019.zip / s@x.bg (01.02.2019)";
    bool shown = false, whole = false;
    testkit::GuiSteps steps([&] {
        auto* p = dynamic_cast<vat::TSelectMail_Frm*>(ui::App().ActiveModalForm());
        if (!p)
            return;
        fe.Flush();
        fe.ProcessEvents();
        // Cells count from 0 but the selection from 1: row 1 gives 2. The ticking and the closing
        // click belong to one pass, as a second click on the box would untick it.
        EXPECT_TRUE(fe.ClickGridCell(p->MailGrd, 1, 1)); // the second mail's box
        EXPECT_TRUE(fe.ClickControl(p->LeavCopy));
        fe.Flush();
        fe.ProcessEvents();
        whole = fe.ShowsWhole(p->Label1) && fe.ShowsWhole(p->AdvToolButton1) &&
                fe.ShowsWhole(p->AdvToolButton2);
        shown = fe.SaveWindowImage(*p, shots + "/folders-select-mail.png");
        EXPECT_TRUE(fe.ClickControl(p->AdvToolButton2));
    });
    steps.Start();
    std::set<int> selection;
    vat::SelectMailPackages(list, selection);
    steps.Stop();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(whole);
    EXPECT_EQ(selection, std::set<int>{2});
    EXPECT_TRUE(session.KeepMailsOnServer);
    ui::App().Reset();
}

} // namespace gui_folder_windows_test
} // namespace app
