// The notice window's notice mode: its caption and text, no timer running, and closed at the
// end of the work even when the work fails; no window for an empty text. Its countdown mode:
// m:ss each second on the clock, the disconnect text, the program ended Min x 64 s after.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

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

TEST(HaltWarning, CountsAMinuteDownAndEndsTheProgramSixtyFourSecondsAfterShowing) {
    ui::TestDriver driver;
    ui::Form& main = ui::CreateForm<ui::Form>(ui::App());
    ui::App().SetMainForm(&main);
    main.Show();
    THaltWarningFrm& f = ui::CreateForm<THaltWarningFrm>(ui::App());
    f.Min = 1;
    f.Show();
    EXPECT_EQ(f.Label1.Caption(),
              "         Вие сте принудително изключен от системата!!!           Разполагате с 1 "
              "мин. за приключване на работа!!!");
    std::vector<std::string> shown;
    for (int second = 1; second <= 60; ++second) {
        driver.AdvanceClock(1000);
        shown.push_back(f.Ltime.Caption());
    }
    std::vector<std::string> expected{"1:00"};
    for (int s = 59; s >= 1; --s)
        expected.push_back("0:" + std::string(s < 10 ? "0" : "") + std::to_string(s));
    EXPECT_EQ(shown, expected);
    driver.AdvanceClock(1000);
    EXPECT_EQ(f.Ltime.Caption(), "");
    EXPECT_EQ(f.Label1.Caption(), "ВНИМАНИЕ - ИЗКЛЮЧВАНЕ!!!");
    driver.AdvanceClock(2999);
    EXPECT_FALSE(ui::App().Terminated());
    EXPECT_TRUE(f.Visible());
    driver.AdvanceClock(1); // 64 s after showing
    EXPECT_FALSE(f.Visible());
    EXPECT_FALSE(f.TM.Enabled());
    EXPECT_TRUE(ui::App().Terminated());
}

} // namespace notice_window_test
} // namespace common
