// The preview window on its own: paging by buttons and keys, zoom and its entry field, the
// page and copy fields, dragging and scrolling the page, closing once, the shared modal window
// that a report's preview opens, and the page picture.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "platform/core/Paths.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/report/TFormR_M.h"
#include "platform/ui/Application.h"
#include "platform/ui/TestDriver.h"
#include "reporting/TPreview_form.h"
#include "reporting/tests/PreviewTestKit.h"
#include "testing/ScopedSession.h"

namespace reporting {
namespace preview_window_test {

using preview_kit::FakeCups;
using preview_kit::PagesLayout;

// Each test gets a fresh fixture, and the window itself stays a local of the test body. It is
// therefore destroyed before the layout whose Rep it shows, because locals go first and members
// follow in reverse order of declaration.
class PreviewWindow : public ::testing::Test {
protected:
    void SetUp() override { session.CurrentUserNo = 1; }
    // The window over a layout of that many pages, shown as the report's preview shows it.
    ui::Owned<TPreview_form> Open(int pages) {
        // The layout lives in the fixture, not in this call, because the returned window stays
        // attached to its Rep. A second Open in one test would replace the layout under the first
        // window.
        layout = ui::MakeForm<PagesLayout>(pages);
        layout->Rep.Prepare();
        auto f = ui::MakeForm<TPreview_form>();
        f->AttachSource(layout->Rep);
        f->PageAvailable(1);
        f->Show();
        return f;
    }
    // Sends Return to the form, not to the field, and doesn't check that the entry was taken.
    // Callers tell by the focus: a taken value moves on from the field, a refused one keeps it.
    void Enter(TPreview_form& f, ui::Edit& e, const std::string& text) {
        driver.SetText(e, text);
        driver.PressKey(f, ui::VK_RETURN);
    }

    FakeCups cups{"window"};
    testkit::ScopedSession session;
    ui::TestDriver driver;
    ui::Owned<PagesLayout> layout;
};

TEST_F(PreviewWindow, StartsOnPageOneAtPageWidthWithTheFieldsAndPanelsSet) {
    auto f = Open(3);
    EXPECT_EQ(f->Caption(), "Преглед ");
    EXPECT_EQ(f->GetWindowState(), ui::WindowState::Maximized);
    EXPECT_EQ(f->CurrentPage(), 1);
    // Edit2 is the page shown, Edit3 and Edit4 the first and last page to print, Edit5 the copies.
    // For three pages that gives 1, 1 to 3, and one copy.
    EXPECT_EQ(f->Edit2.Text(), "1");
    EXPECT_EQ(f->Edit3.Text(), "1");
    EXPECT_EQ(f->Edit4.Text(), "3");
    EXPECT_EQ(f->Edit5.Text(), "1");
    EXPECT_TRUE(f->ZoomToPage.Down());
    EXPECT_EQ(f->StatusBar1.Panel(0).Text, "Стр. 1");
    EXPECT_EQ(f->StatusBar1.Panel(1).Text, "Общо страници: 3");
    EXPECT_EQ(f->ActiveControl(), &f->CloseBTN);
    EXPECT_EQ(f->DragStep, 30); // a 768 pixel high screen
    EXPECT_EQ(f->PrinterQueue, "Office");
    EXPECT_TRUE(f->DuplexPrn.Visible());
    EXPECT_EQ(f->SaveBT.Hint(), "Запис на справката");
    EXPECT_EQ(f->mailBtn.Tag(), 100);
    // the hint of the control under the mouse shows in panel 2 while the window is open
    ui::App().ShowHint(f->PrintBT.Hint());
    EXPECT_EQ(f->StatusBar1.Panel(2).Text, "Печатане");
    // the page at page width fills the view's width
    EXPECT_NEAR(f->QRPreview1.Model().PagePixelWidth(), f->QRPreview1.Width(), 2);
    ASSERT_FALSE(f->QRPreview1.Bytes().empty());
    // PageText counts from 0 while CurrentPage counts from 1, so index 0 is the sheet numbered 1.
    EXPECT_EQ(f->QRPreview1.Model().Pages()->PageText(0), "Лист 1\n");
    f->Close();
    // The hint handler belongs to the application and outlives the window, so closing has to clear
    // it.
    EXPECT_FALSE(ui::App().OnHint);
    // the pages it showed go with it
    EXPECT_FALSE(f->QRPreview1.Model().Pages());
}

TEST_F(PreviewWindow, PageKeysAndButtons) {
    auto f = Open(3);
    // The steps build on each other: each starts on the page the step before it left. Order
    // matters, since the repeated VK_NEXT on page 3 and the plain VK_PRIOR on page 1 check that
    // paging stops at both ends.
    const struct {
        int key;
        ui::ShiftState shift;
        int page;
    } steps[] = {
        {ui::VK_NEXT, ui::ssCtrl, 3},  {ui::VK_HOME, ui::ssNone, 1},  {ui::VK_NEXT, ui::ssShift, 2},
        {ui::VK_NEXT, ui::ssNone, 3},  {ui::VK_NEXT, ui::ssNone, 3},  {ui::VK_PRIOR, ui::ssNone, 2},
        {ui::VK_PRIOR, ui::ssCtrl, 1}, {ui::VK_PRIOR, ui::ssNone, 1}, {ui::VK_END, ui::ssNone, 3},
    };
    for (const auto& s : steps) {
        driver.PressKey(*f, s.key, s.shift);
        EXPECT_EQ(f->CurrentPage(), s.page) << s.key << "/" << s.shift;
        // The window, the page model, Edit2 and the status panel each show the page number, and
        // all four must agree after every key.
        EXPECT_EQ(f->QRPreview1.Model().CurrentPage(), s.page);
        EXPECT_EQ(f->Edit2.Text(), std::to_string(s.page));
        EXPECT_EQ(f->StatusBar1.Panel(0).Text, "Стр. " + std::to_string(s.page));
    }
    driver.Click(f->FirstBT);
    EXPECT_EQ(f->CurrentPage(), 1);
    driver.Click(f->NextBT);
    EXPECT_EQ(f->CurrentPage(), 2);
    driver.Click(f->LastBT);
    EXPECT_EQ(f->CurrentPage(), 3);
    driver.Click(f->PrevBT);
    EXPECT_EQ(f->CurrentPage(), 2);
    // a page number in Edit2 shows that page and moves on; one beyond the pages does nothing
    Enter(*f, f->Edit2, "3");
    EXPECT_EQ(f->CurrentPage(), 3);
    EXPECT_NE(f->ActiveControl(), &f->Edit2);
}

TEST_F(PreviewWindow, OnePageReportDoesNotMove) {
    auto f = Open(1);
    EXPECT_EQ(f->Edit4.Text(), "1");
    driver.Click(f->NextBT);
    driver.Click(f->PrevBT);
    EXPECT_EQ(f->CurrentPage(), 1);
    // Page 2 of a one-page report is refused: the page stays 1 and the focus stays in Edit2, ready
    // for a new number.
    driver.SetText(f->Edit2, "2");
    driver.PressKey(*f, ui::VK_RETURN);
    EXPECT_EQ(f->CurrentPage(), 1);
    EXPECT_EQ(f->ActiveControl(), &f->Edit2);
}

TEST_F(PreviewWindow, ZoomEntryUpDownAndKeys) {
    auto f = Open(2);
    // The zoom at page width depends on the size of the view, so it is kept as the yardstick for
    // the refused entry and for the whole-page zoom below.
    const double width = f->QRPreview1.Model().Zoom();
    Enter(*f, f->Edit1, "5");
    // Compared exactly on purpose: a refused 5 must leave the zoom untouched and the page-width
    // button down.
    EXPECT_EQ(f->QRPreview1.Model().Zoom(), width);
    EXPECT_TRUE(f->ZoomToPage.Down());
    Enter(*f, f->Edit1, "300");
    EXPECT_EQ(f->QRPreview1.Model().Zoom(), 300);
    EXPECT_FALSE(f->ZoomToPage.Down());
    // 300 is the upper end for the key, so adding changes nothing, and the up-down and the entry
    // field must stay at 300 too. Subtracting then takes one step of 5, to 295.
    driver.PressKey(*f, ui::VK_ADD);
    EXPECT_EQ(f->QRPreview1.Model().Zoom(), 300);
    EXPECT_EQ(f->UpDown1.Position(), 300);
    EXPECT_EQ(f->Edit1.Text(), "300");
    driver.PressKey(*f, ui::VK_SUBTRACT);
    EXPECT_EQ(f->QRPreview1.Model().Zoom(), 295);
    // Multiply goes straight to 100 percent and divide to the whole page. The zoom buttons exclude
    // each other, so ZoomTo100BT going down releases ZoomToPage.
    driver.PressKey(*f, ui::VK_MULTIPLY);
    EXPECT_EQ(f->QRPreview1.Model().Zoom(), 100);
    EXPECT_TRUE(f->ZoomTo100BT.Down());
    EXPECT_FALSE(f->ZoomToPage.Down());
    EXPECT_EQ(f->Edit1.Text(), "100");
    driver.PressKey(*f, ui::VK_DIVIDE);
    EXPECT_LT(f->QRPreview1.Model().Zoom(), width); // the whole page is smaller than its width
    // One pixel is allowed for rounding the scaled page height.
    EXPECT_LE(f->QRPreview1.Model().PagePixelHeight(), f->QRPreview1.Height() + 1);
}

TEST_F(PreviewWindow, EntryFieldsTakeDigitsOnlyAndCheckTheirRanges) {
    auto f = Open(3);
    driver.SetText(f->Edit5, "");
    // Typed characters go through the key filter, which drops the letter and the minus, so "1a-2"
    // leaves "12".
    driver.TypeText(*f, "1a-2");
    EXPECT_EQ(f->Edit5.Text(), "12");
    // Copies run from 1 to 100. The values just outside, 0 and 101, keep the focus in the field,
    // and the limit 100 itself is taken.
    for (const char* bad : {"0", "101"}) {
        Enter(*f, f->Edit5, bad);
        EXPECT_EQ(f->ActiveControl(), &f->Edit5) << bad;
    }
    Enter(*f, f->Edit5, "100");
    EXPECT_NE(f->ActiveControl(), &f->Edit5);

    // leaving a page field with a number beyond the pages beeps and comes back
    driver.SetText(f->Edit3, "4");
    // The driver's count runs on through the test, so only the difference across the focus change
    // tells whether this field beeped.
    const int beeps = driver.Beeps();
    driver.Focus(f->Edit5);
    EXPECT_EQ(driver.Beeps(), beeps + 1);
    EXPECT_EQ(f->ActiveControl(), &f->Edit3);
    driver.SetText(f->Edit3, "2");
    driver.Focus(f->Edit5);
    EXPECT_EQ(f->ActiveControl(), &f->Edit5);
}

TEST_F(PreviewWindow, ArrowsScrollAndDraggingSlidesByTheStep) {
    auto f = Open(1);
    // At 300 percent the page is larger than the view both ways, which gives the arrows and the
    // drag room to move.
    Enter(*f, f->Edit1, "300");
    auto& view = f->QRPreview1;
    // The largest positions checked below are 60 across and 75 down, with a step of 30. Ranges
    // above 200 make sure that no expected value is cut off at the far edge.
    ASSERT_GT(view.HorzRange(), 200);
    ASSERT_GT(view.VertRange(), 200);
    // An arrow key moves by 45. VK_LEFT raises HorzPosition and VK_RIGHT lowers it, so the second
    // VK_RIGHT below tries to go under 0 and is held there.
    driver.PressKey(*f, ui::VK_LEFT);
    EXPECT_EQ(view.HorzPosition(), 45);
    driver.PressKey(*f, ui::VK_DOWN);
    EXPECT_EQ(view.VertPosition(), 45);
    driver.PressKey(*f, ui::VK_RIGHT);
    driver.PressKey(*f, ui::VK_RIGHT);
    EXPECT_EQ(view.HorzPosition(), 0);

    const int step = f->DragStep;
    view.MouseDown(mbRight, ui::ssNone, 400, 300); // not the left button: no drag
    view.MouseMove(ui::ssNone, 400 - step - 10, 300);
    EXPECT_EQ(view.HorzPosition(), 0);
    // Pressing the left button at 400, 300 sets the point that later moves are measured from and
    // changes the cursor until the button is released.
    view.MouseDown(mbLeft, ui::ssNone, 400, 300);
    EXPECT_EQ(view.CursorId, 334);
    view.MouseMove(ui::ssNone, 400 - step, 300 - step); // exactly one step away: still
    EXPECT_EQ(view.HorzPosition(), 0);
    EXPECT_EQ(view.VertPosition(), 45);
    // Now 31 pixels away on both axes, one more than the step of 30, so both positions slide by
    // 30: across from 0 to 30, down from 45 to 75.
    view.MouseMove(ui::ssNone, 400 - step - 1, 300 - step - 1);
    EXPECT_EQ(view.HorzPosition(), step);
    EXPECT_EQ(view.VertPosition(), 45 + step);
    // Each axis is judged alone: 31 pixels across slides again, from 30 to 60, while 0 pixels down
    // leaves the vertical position as it was.
    view.MouseMove(ui::ssNone, 400 - step - 1, 300);
    EXPECT_EQ(view.HorzPosition(), 2 * step); // the press point stays: it keeps sliding
    // 31 pixels past the press point on the other side slides both axes back one step, to 30 and
    // 45.
    view.MouseMove(ui::ssNone, 400 + step + 1, 300 + step + 1);
    EXPECT_EQ(view.HorzPosition(), step);
    EXPECT_EQ(view.VertPosition(), 45);
    view.MouseUp(mbLeft, ui::ssNone, 0, 0);
    EXPECT_EQ(view.CursorId, 333);
    // After the release the same kind of move, far from the press point, must not scroll.
    view.MouseMove(ui::ssNone, 0, 0);
    EXPECT_EQ(view.HorzPosition(), step);
    // positions stay within the page
    for (int i = 0; i < 200; ++i)
        driver.PressKey(*f, ui::VK_UP);
    // The position was only 45 before the 200 presses, so most of them push against the top edge
    // and must be held at 0.
    EXPECT_EQ(view.VertPosition(), 0);
}

// Fitted to the width, the page is taller than the view: the wheel scrolls down to the foot of
// the page and back.
TEST_F(PreviewWindow, TheWheelScrollsThePageFittedToTheWidth) {
    auto f = Open(1);
    f->ZoomToPageClick();
    auto& view = f->QRPreview1;
    // Without any range the checks below would hold trivially at 0, so the test stops here if the
    // page fits the view.
    ASSERT_GT(view.VertRange(), 0);
    ASSERT_TRUE(view.OnMouseWheel);
    view.OnMouseWheel(view, -120, ui::ssNone);
    // One notch of 120 scrolls 90 pixels, or up to the foot of the page when less than that is
    // left.
    EXPECT_EQ(view.VertPosition(), std::min(90, view.VertRange()));
    for (int i = 0; i < 200; ++i)
        view.OnMouseWheel(view, -120, ui::ssNone);
    EXPECT_EQ(view.VertPosition(), view.VertRange());
    // 240 is two notches, so it goes back 180 pixels from the foot, but not above the top.
    view.OnMouseWheel(view, 240, ui::ssNone);
    EXPECT_EQ(view.VertPosition(), std::max(0, view.VertRange() - 180));
    Enter(*f, f->Edit1, "300");
    // With Shift held the wheel scrolls across instead of down, by the same 90 pixels a notch.
    view.OnMouseWheel(view, -120, ui::ssShift);
    EXPECT_EQ(view.HorzPosition(), 90);
}

TEST_F(PreviewWindow, ReportPreviewOpensTheSharedModalWindowAndEscTwiceClosesItOnce) {
    InstallPreviewWindow();
    auto l = ui::MakeForm<PagesLayout>(2);
    l->Rep.OnPreview = [&](report::Report& r) { report::OpenPreviewWindow(*l, r); };
    int closes = 0, shown = 0;
    // The handler runs while Preview below is still waiting in the modal window, so the counters
    // are checked only after that call returns.
    driver.OnModal("Preview_form", [&](ui::Form& form) {
        auto& f = dynamic_cast<TPreview_form&>(form);
        ++shown;
        EXPECT_EQ(Preview_form(), &f);
        EXPECT_EQ(f.QR, &l->Rep);
        EXPECT_EQ(f.Edit4.Text(), "2");
        // The window's own close handler is copied and called from the counting one, so closing
        // still does its work. The copy is captured by value because the close may come after this
        // handler has returned.
        auto inner = f.OnClose;
        f.OnClose = [&, inner](ui::Component& s, ui::CloseAction& a) {
            ++closes;
            inner(s, a);
        };
        driver.PressKey(f, ui::VK_ESCAPE);
        f.ReleaseKey(ui::VK_ESCAPE); // the second Esc, before the window is gone
    });
    l->Rep.Preview();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(Preview_form(), nullptr); // freed with its close
    // The factory and the spool are set outside the fixture and would carry over into later tests,
    // so both are reset by hand.
    report::SetPreviewWindowFactory(nullptr);
    report::SetPageSpool(nullptr);
}

// Descriptors of this process open on a file of the folder (named or already unlinked).
int OpenFilesIn(const std::string& folder) {
    int n = 0;
    // Each entry is a link to an open file. For an unlinked file Linux still gives the old path
    // with a suffix, so matching the start of the path finds both kinds.
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) {
        // A descriptor may be gone by the time its link is read. With the error code the result is
        // then an empty path, which matches nothing, instead of an exception.
        std::error_code ec;
        // The added slash keeps out the folder itself and neighbours whose names merely begin the
        // same way.
        if (std::filesystem::read_symlink(e.path(), ec).string().starts_with(folder + "/"))
            ++n;
    }
    return n;
}

TEST_F(PreviewWindow, ALongReportKeepsAWindowOfPagesInTheSessionsFolderUntilTheWindowCloses) {
    // The process number keeps test runs going on at the same time out of each other's folder,
    // which would upset the file counts.
    session.TempDir = core::TempRoot() + "/pelva-preview-spool-" + std::to_string(::getpid());
    std::filesystem::create_directories(session.TempDir);
    InstallPreviewWindow();
    auto l = ui::MakeForm<PagesLayout>(60);
    l->Rep.OnPreview = [&](report::Report& r) { report::OpenPreviewWindow(*l, r); };
    int shown = 0;
    driver.OnModal("Preview_form", [&](ui::Form& form) {
        auto& f = dynamic_cast<TPreview_form&>(form);
        const auto& pages = f.QRPreview1.Model().Pages();
        ASSERT_TRUE(pages && pages->Spooled());
        EXPECT_EQ(OpenFilesIn(session.TempDir), 1);
        const auto at = [&](int page) {
            SCOPED_TRACE(page);
            EXPECT_EQ(f.CurrentPage(), page);
            EXPECT_EQ(pages->PageText(page - 1), "Лист " + std::to_string(page) + "\n");
            EXPECT_FALSE(f.QRPreview1.Bytes().empty());
            // However far the reader jumps, the pages in memory stay within the spool's window
            // plus one. The rest of the 60 must come back from the file with the right text.
            EXPECT_LE(pages->HeldPages(), report::PageSpool{}.Window + 1);
            ++shown;
        };
        at(1);
        for (int p = 2; p <= 12; ++p) {
            driver.Click(f.NextBT);
            at(p);
        }
        // After paging in order come jumps to pages far from those just shown: the last, one back,
        // the middle by number, and the first again.
        driver.Click(f.LastBT);
        at(60);
        driver.Click(f.PrevBT);
        at(59);
        Enter(f, f.Edit2, "30");
        at(30);
        driver.Click(f.FirstBT);
        at(1);
        driver.Click(f.CloseBTN);
    });
    l->Rep.Preview();
    // 1 at the start, 11 by the next button (pages 2 to 12), and 4 by jumps make 16. The count
    // also proves that the handler ran to its end.
    EXPECT_EQ(shown, 16);
    // The window took its pages and their file along.
    EXPECT_FALSE(l->Rep.Prepared());
    // Both checks are needed: a file can be unlinked but still open, or closed but still in the
    // folder.
    EXPECT_EQ(OpenFilesIn(session.TempDir), 0);
    EXPECT_TRUE(std::filesystem::is_empty(session.TempDir));
    report::SetPreviewWindowFactory(nullptr);
    report::SetPageSpool(nullptr);
    std::filesystem::remove_all(session.TempDir);
}

TEST_F(PreviewWindow, PreparedCompositeOpensWithoutWaitingAndPrintsTheComposite) {
    auto a = ui::MakeForm<PagesLayout>(1);
    auto b = ui::MakeForm<PagesLayout>(2);
    report::QRCompositeReport job;
    // The job holds plain pointers, so both layouts are declared before it and outlive it.
    job.Reports = {&a->Rep, &b->Rep};
    job.Prepare();
    // This call returns while the window is still open, so the test drives it directly without a
    // modal handler. The caption given here becomes the title of the print job.
    TPreview_form& f = ShowPreparedPreview(job, "Сборна справка", &job);
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(Preview_form(), &f);
    EXPECT_TRUE(f.CompositeFlag);
    EXPECT_EQ(f.QRCR, &job);
    // One page of the first report and two of the second are numbered as one run of 3, which is
    // also the range printed below.
    EXPECT_EQ(f.Edit4.Text(), "3");
    driver.PressKey(f, ui::VK_F12);
    ASSERT_EQ(cups.Calls().size(), 1u);
    EXPECT_EQ(cups.Calls()[0],
              (std::vector<std::string>{"-d", "Office", "-P", "1-3", "-t", "Сборна справка"}));
    driver.Click(f.CloseBTN);
    // The window is freed only once pending messages have run, so Preview_form is checked after
    // this call.
    ui::App().ProcessMessages();
    EXPECT_EQ(Preview_form(), nullptr);
}

TEST_F(PreviewWindow, BaseReportLayoutHandsItsReportToTheWindow) {
    InstallPreviewWindow();
    report::TFormR_M layout(nullptr);
    layout.DoCreate();
    layout.QRL.SetCaption("ОБОРОТНА ВЕДОМОСТ");
    // This layout has no data, and the flag lets it produce a page all the same, so the caption
    // can be looked for.
    layout.R833.PrintIfEmpty = true;
    // Stays null unless the window opens, so the comparison at the end also proves that it did. No
    // OnPreview is set here: the layout brings its own.
    report::Report* shown = nullptr;
    driver.OnModal("Preview_form", [&](ui::Form& form) {
        auto& f = dynamic_cast<TPreview_form&>(form);
        shown = f.QR;
        EXPECT_NE(f.QRPreview1.Model().Pages()->PageText(0).find("ОБОРОТНА ВЕДОМОСТ"),
                  std::string::npos);
        driver.Click(f.CloseBTN);
    });
    layout.R833.Preview();
    EXPECT_EQ(shown, &layout.R833);
    report::SetPreviewWindowFactory(nullptr);
    report::SetPageSpool(nullptr);
}

} // namespace preview_window_test
} // namespace reporting
