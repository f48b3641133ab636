// The two-button message window: captions and enabled states from the caller, the placing by
// width and height, and true only when it is closed with OK.
#include <gtest/gtest.h>

#include "platform/ui/TestDriver.h"
#include "reports/trade/TUpdateDlg_Frm.h"

namespace trade {
namespace update_dialog_test {

// Checks the two-button window by letting the test driver answer it while the call that shows it
// is still running. The handler copies captions, positions and the enabled state into locals, so
// the checks made after the window has closed need no form.
TEST(UpdateDialog, PlacesTheButtonsByWidthAndHeight) {
    ui::TestDriver driver;
    int cancelLeft = 0, okLeft = 0, top = 0, infoHeight = 0, cancelWidth = 0;
    std::string cancel, ok, caption, info;
    driver.OnModal("UpdateDlg_Frm", [&](ui::Form& f) {
        auto& d = dynamic_cast<TUpdateDlg_Frm&>(f);
        cancelLeft = d.CancelBtn.Left();
        cancelWidth = d.CancelBtn.Width();
        okLeft = d.OKBtn.Left();
        top = d.OKBtn.Top();
        infoHeight = d.Info.Height();
        cancel = d.CancelBtn.Caption();
        ok = d.OKBtn.Caption();
        caption = d.Caption();
        info = d.Info.Text();
        driver.Click(d.OKBtn);
    });
    EXPECT_TRUE(ShowUpdateDlg("Заглавие", "Текст", "Отказ,Изпращане", true, true, 400, 300));
    // Width 400 has its middle at 200: Cancel ends at 190 and OK starts at 210, a gap of 20
    // whatever Cancel's own width is.
    EXPECT_EQ(cancelLeft, 190 - cancelWidth);
    EXPECT_EQ(okLeft, 210);
    EXPECT_EQ(top, 230);
    EXPECT_EQ(infoHeight, 190);
    EXPECT_EQ(cancel, "Отказ");
    EXPECT_EQ(ok, "Изпращане");
    EXPECT_EQ(caption, "Заглавие");
    EXPECT_EQ(info, "Текст");
}

TEST(UpdateDialog, OnlyOkGivesTrue) {
    ui::TestDriver driver;
    bool okEnabled = true;
    driver.OnModal("UpdateDlg_Frm", [&](ui::Form& f) {
        auto& d = dynamic_cast<TUpdateDlg_Frm&>(f);
        okEnabled = d.OKBtn.Enabled();
        driver.Click(d.CancelBtn);
    });
    // An empty caption list and zero sizes are accepted too. okEnabled starts as true, so the
    // check below fails if the handler never ran.
    EXPECT_FALSE(ShowUpdateDlg("Заглавие", "Текст", "", true, false, 0, 0));
    EXPECT_FALSE(okEnabled);
    EXPECT_EQ(driver.PendingAnswers(), 0);
}

} // namespace update_dialog_test
} // namespace trade
