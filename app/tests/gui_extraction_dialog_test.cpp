// The extraction dialog on the Qt front end (offscreen), typed through Qt as a user types it:
// the numbers straight through with Enter and "-", "Извличане" pressed with Enter; Tab through
// every field; Esc leaves; a prefilled document is taken with Enter. Screenshots under
// <build>/app/extraction-dialog.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ledger/TIzvlForm.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"
#include "testing/ScopedSession.h"

namespace app {
namespace gui_extraction_dialog_test {

namespace fs = std::filesystem;

// Calls AskExtractedDocumentNumbers, which waits in its dialog, and plays the user from a timer
// that fires meanwhile. Each test hands Run a script of keys. The four strings of the fixture are
// both the dialog's starting values and its results, so a test fills them before Run or reads them
// after it. Keys go through the Qt front end to whichever control has the focus, so their order
// matters.
class GuiExtractionDialog : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // Qt reads QT_QPA_PLATFORM when its application object is created, so the variable is set
        // before this line.
        fe = std::make_unique<qtfe::QtFrontEnd>();
        const char* out = std::getenv("PELVA_TEST_OUT");
        shots_ = fs::path(out ? out : core::TempRoot()) / "extraction-dialog";
        fs::create_directories(shots_);
        ui::App().Reset();
    }
    void TearDown() override {
        // The application is reset while the front end still exists.
        ui::App().Reset();
        fe.reset();
    }
    // Runs the dialog; `act` types into it once it is up (a guard cancels a dialog left open).
    bool Run(const std::function<void(ledger::TIzvlForm&)>& act) {
        bool acted = false;
        int ticks = 0;
        ui::Timer timer(nullptr, "Script");
        timer.SetInterval(20);
        timer.OnTimer = [&](ui::Component&) {
            auto* f = dynamic_cast<ledger::TIzvlForm*>(ui::App().ActiveModalForm());
            if (f == nullptr)
                return;
            if (!acted) {
                // Set before the script runs, so that a tick arriving while keys are being sent
                // cannot start the script a second time.
                acted = true;
                fe->Flush();
                act(*f);
            } else if (++ticks > 50) {
                // Reached on the 51st tick after the script, about one second at 20 ms each.
                // Without it, a dialog that ignored its keys would block the test for good.
                ADD_FAILURE() << "the dialog stayed open";
                f->SetModalResult(ui::mrCancel);
            }
        };
        timer.SetEnabled(true);
        const bool ok = ledger::AskExtractedDocumentNumbers(609, year, month, sar1, sar2);
        timer.SetEnabled(false);
        // Catches a dialog that never came up, where the script would have checked nothing.
        EXPECT_TRUE(acted);
        return ok;
    }
    std::string Focused(const ledger::TIzvlForm& f) const {
        return f.ActiveControl() ? f.ActiveControl()->Name() : "";
    }

    // The dialog reads the workstation's session.
    testkit::ScopedSession session_;
    std::unique_ptr<qtfe::QtFrontEnd> fe;
    fs::path shots_;
    std::string year, month, sar1, sar2;
};

TEST_F(GuiExtractionDialog, TheNumbersAreTypedStraightThroughAndEnterTakesThem) {
    const bool ok = Run([this](ledger::TIzvlForm& f) {
        EXPECT_TRUE(fe->SaveWindowImage(f, (shots_ / "empty.png").string()));
        EXPECT_EQ(Focused(f), "GodE");
        fe->SendText("2012");
        fe->SendKey(ui::VK_RETURN);
        fe->SendText("3");
        fe->SendKey(ui::VK_RETURN);
        // The minus ends the first number and moves on to ANE2, with no Enter in between.
        fe->SendText("10-");
        EXPECT_EQ(Focused(f), "ANE2");
        // With the last number still missing, the button is disabled; it becomes enabled and takes
        // the focus once 20 is entered.
        EXPECT_FALSE(f.IzvlB.Enabled());
        fe->SendText("20");
        fe->SendKey(ui::VK_RETURN);
        fe->Flush();
        EXPECT_TRUE(f.IzvlB.Enabled());
        EXPECT_EQ(Focused(f), "IzvlB");
        EXPECT_TRUE(fe->SaveWindowImage(f, (shots_ / "filled.png").string()));
        fe->SendKey(ui::VK_RETURN);
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(year + "/" + month + " " + sar1 + "-" + sar2, "2012/3 10-20");
}

TEST_F(GuiExtractionDialog, TabReachesEveryFieldAndEscLeaves) {
    std::vector<std::string> order;
    const bool ok = Run([&](ledger::TIzvlForm& f) {
        // The name is read before each Tab, so the first entry is the starting field and the fifth
        // is where four Tabs lead. IzvlB is not in the list, because with empty fields it is
        // disabled.
        for (int i = 0; i < 5; ++i) {
            order.push_back(Focused(f));
            fe->SendKey(ui::VK_TAB);
        }
        fe->SendKey(ui::VK_ESCAPE);
    });
    EXPECT_FALSE(ok);
    EXPECT_EQ(order, (std::vector<std::string>{"GodE", "MesE", "ANE1", "ANE2", "OtkazB"}));
}

TEST_F(GuiExtractionDialog, APrefilledDocumentIsTakenWithEnterAtOnce) {
    // With all four values given beforehand, the dialog starts on IzvlB instead of GodE, and a
    // single Enter is enough.
    year = "2012";
    month = "3";
    sar1 = "10";
    sar2 = "20";
    const bool ok = Run([this](ledger::TIzvlForm& f) {
        EXPECT_EQ(Focused(f), "IzvlB");
        fe->SendKey(ui::VK_RETURN);
    });
    EXPECT_TRUE(ok);
}

} // namespace gui_extraction_dialog_test
} // namespace app
