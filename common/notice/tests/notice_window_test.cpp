// The notice window's notice mode: its caption and text, no timer running, and closed at the
// end of the work even when the work fails; no window for an empty text.
#include <gtest/gtest.h>

#include <stdexcept>

#include "common/notice/THaltWarningFrm.h"
#include "platform/ui/Application.h"
#include "platform/ui/TestDriver.h"

namespace common {
namespace notice_window_test {

THaltWarningFrm* OpenNotice() {
    for (int i = 0; i < ui::App().ComponentCount(); ++i)
        if (auto* f = dynamic_cast<THaltWarningFrm*>(ui::App().Components(i)); f && f->Visible())
            return f;
    return nullptr;
}

TEST(NoticeWindow, ShowsTheTextWhileTheWorkRunsAndClosesInEveryCase) {
    ui::TestDriver driver;
    {
        NoticeWindow notice("Системата е в процес на изтегляне на данните!\r\nНе прекъсвайте "
                            "Pelva!!!");
        THaltWarningFrm* f = OpenNotice();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Caption(), "Внимание ...");
        EXPECT_TRUE(f->SFL);
        EXPECT_EQ(f->Label1.Caption(),
                  "Системата е в процес на изтегляне на данните!\r\nНе прекъсвайте Pelva!!!");
        EXPECT_EQ(f->Ltime.Caption(), "");
        EXPECT_FALSE(f->HTime.Enabled());
        EXPECT_FALSE(f->TM.Enabled());
        EXPECT_EQ(f->GetFormStyle(), ui::FormStyle::StayOnTop);
        // the clock running on does not end anything in notice mode
        driver.AdvanceClock(10 * 60 * 1000);
        EXPECT_EQ(OpenNotice(), f);
    }
    EXPECT_EQ(OpenNotice(), nullptr);
    try {
        NoticeWindow notice("работа");
        throw std::runtime_error("failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(OpenNotice(), nullptr);
    NoticeWindow none("");
    EXPECT_FALSE(none.IsOpen());
    EXPECT_EQ(OpenNotice(), nullptr);
}

} // namespace notice_window_test
} // namespace common
