// The step and value progress windows.
#include <gtest/gtest.h>

#include "platform/ui/Application.h"
#include "platform/ui/TProgressForm.h"
#include "platform/ui/TValProgress.h"
#include "platform/ui/TestDriver.h"

namespace ui {
namespace progress_test {

// Checks two progress windows, one moved on by steps and one set to values, both reached through
// functions that give null when none is open. Closing and freeing are separate moments: the
// function gives null at once, while the window object is freed later, in ProcessMessages. The
// tests watch this with a Ref, which turns false when its form is freed.
TEST(ProgressTest, ThreeStepsFillTheBarAndCloseTheWindowAtTheThird) {
    TestDriver driver;
    ShowProgress("T", 3);
    TProgressForm* f = ProgressForm();
    ASSERT_NE(f, nullptr);
    // Taken while the window is open; the plain pointer must not be used once the messages have
    // been processed.
    Ref<TProgressForm> ref(f);
    EXPECT_EQ(f->ProgressTitle.Caption(), "T . . .");
    EXPECT_EQ(f->Caption(), "PELVA '98");
    EXPECT_TRUE(f->Visible());
    EXPECT_FALSE(f->Modal());
    StepProgress(3, 1);
    EXPECT_EQ(f->PrBar.Position(), 1);
    EXPECT_TRUE(f->FinishDrawing);
    StepProgress(3, 1);
    EXPECT_EQ(f->PrBar.Position(), 2);
    StepProgress(3, 1);
    EXPECT_EQ(ProgressForm(), nullptr);
    driver.ProcessMessages();
    EXPECT_FALSE(ref);
    StepProgress(3, 1); // no window: nothing happens
}

TEST(ProgressTest, StepRules) {
    struct Case {
        const char* name;
        int max, total, count, steps;
        int expected; // position after `steps` calls
    };
    // In the third row a call adds 100 / 10 = 10, so three calls give 30. In the fourth, position
    // 0 is a multiple of 2 and moves to 1; 1 is not, so the other two calls change nothing.
    const Case cases[] = {
        {"Total above the maximum changes nothing", 3, 4, 1, 2, 0},
        {"one step per call the other way round", 5, 1, 5, 4, 4},
        {"Ratio 0: PerItem steps per call", 100, 10, 1, 3, 30},
        {"Ratio 2: a step only while the position is a multiple of it", 10, 5, 4, 3, 1},
        {"Total 0 changes nothing", 3, 0, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDriver driver;
        ShowProgress("x", c.max);
        for (int i = 0; i < c.steps; ++i)
            StepProgress(c.total, c.count);
        // The expected positions are all below the maximum, so the window must still be open.
        ASSERT_NE(ProgressForm(), nullptr);
        EXPECT_EQ(ProgressForm()->PrBar.Position(), c.expected);
    }
}

TEST(ProgressTest, TitleChangesAndASecondWindowReplacesTheFirst) {
    TestDriver driver;
    ShowProgress("Изчисляване", 10);
    Ref<TProgressForm> first(ProgressForm());
    StepProgress(10, 1, "Стъпка 1");
    EXPECT_EQ(first->ProgressTitle.Caption(), "Стъпка 1");
    // Without a title argument the last title stays.
    StepProgress(10, 1);
    EXPECT_EQ(first->ProgressTitle.Caption(), "Стъпка 1");
    ShowProgress("Второ", 2);
    EXPECT_NE(ProgressForm(), first.get());
    driver.ProcessMessages();
    EXPECT_FALSE(first); // not left on the screen
    CloseProgress();
    EXPECT_EQ(ProgressForm(), nullptr);
    CloseProgress();
    CloseValProgress(); // nothing open: nothing happens
}

TEST(ProgressTest, ValueWindowClosesAtTheMaximum) {
    TestDriver driver;
    ShowValProgress("Изтегляне", 100, 40, false);
    TValProgress* f = ValProgressForm();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Top(), 40);
    EXPECT_EQ(f->Caption(), "Изтегляне");
    EXPECT_EQ(f->GetFormStyle(), FormStyle::StayOnTop);
    StepValProgress(99);
    EXPECT_EQ(f->AdvPrg.Position(), 99);
    // Reaching the maximum closes the window, so f is not read after this line.
    StepValProgress(100);
    EXPECT_EQ(ValProgressForm(), nullptr);
    StepValProgress(5);
}

TEST(ProgressTest, AModalValueWindowIsClosedByStepsQueuedFromTheServer) {
    TestDriver driver;
    Ref<TValProgress> seen;
    driver.OnModal("TValProgress", [&](Form& f) {
        seen = Ref<TValProgress>(dynamic_cast<TValProgress*>(&f));
        // Queued calls wait until ProcessMessages runs them. 50 leaves the window open; 200 is
        // past the maximum of 100 and closes it.
        App().QueueFromThread([] { StepValProgress(50); });
        App().QueueFromThread([] { StepValProgress(200); });
        driver.ProcessMessages();
        EXPECT_TRUE(seen); // freed only after the modal run
    });
    // Returns although the answer sets no modal result: the queued step ends the modal run.
    ShowValProgress("Сървър", 100, 0, true);
    EXPECT_EQ(ValProgressForm(), nullptr);
    driver.ProcessMessages();
    EXPECT_FALSE(seen);
}

} // namespace progress_test
} // namespace ui
