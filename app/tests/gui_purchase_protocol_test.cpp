// The purchase protocol windows opened from the main menu on the Qt front end (offscreen): goods
// received (9713) and returned (9714, with the warehouse shown), each a child window whose Tag is
// its document type and which closes at once while it has no lines.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "purchases/TFmPrtDost.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_purchase_protocol_test {

// Returns the first visible protocol window, or null. Visibility is part of the test, so a closed
// window that is still listed but hidden does not count as open. The pointer is borrowed and
// serves until the window closes.
purchases::TFmPrtDost* Opened() {
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* p = dynamic_cast<purchases::TFmPrtDost*>(f); p != nullptr && p->Visible())
            return p;
    return nullptr;
}

// What was read from one protocol window, copied out because the window is closed before the
// checks. The defaults stand for a window that never opened: Tag 0 matches no document type.
struct Seen {
    int Tag = 0, Kind = 0;
    bool Child = false, Warehouse = false, Closed = false;
    std::string WarehouseCaption;
};

// Both rows go through the same steps, and the two records are compared after the teardown.
TEST(GuiPurchaseProtocol, TheMenuOpensReceivedAndReturnedProtocols) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-purchase-protocol");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    Seen received, returned;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        std::vector<std::string> modals;
        testkit::ModalCanceller closer(modals);
        // Opens a row, reads its window, closes it and looks again. It captures nothing and writes
        // only to the record it is given, so the two calls cannot mix their results.
        const auto open = [](int feature, const char* caption, Seen& seen) {
            OpenFeature(1, 973, feature, caption);
            ui::App().ProcessMessages();
            auto* f = Opened();
            // Leaves the record at its defaults, and the Tag check then reports the missing
            // window.
            if (f == nullptr)
                return;
            seen.Tag = f->Tag();
            seen.Kind = f->DOCKIND;
            seen.Child = f->GetFormStyle() == ui::FormStyle::MDIChild;
            // True only when the warehouse button and its caption are both visible.
            seen.Warehouse = f->BSkl.Visible() && f->BCap.Visible();
            seen.WarehouseCaption = f->BCap.Caption();
            f->BitBtn1.Click();
            ui::App().ProcessMessages();
            // Also guards the next call: Opened() takes the first visible window, so a 9713 left
            // open could be read in place of the 9714.
            seen.Closed = Opened() == nullptr;
        };
        open(9713, "9713. Стоки получени с протокол", received);
        open(9714, "9714. Върнати стоки с протокол", returned);
        // Destroyed by hand while the modal canceller and the workstation, declared earlier, still
        // exist.
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(received.Tag, 9713);
    EXPECT_EQ(received.Kind, 9713);
    EXPECT_TRUE(received.Child);
    // False is also the default here, so this check has meaning only together with the Tag check
    // above, which shows that the window was found.
    EXPECT_FALSE(received.Warehouse);
    EXPECT_TRUE(received.Closed);
    EXPECT_EQ(returned.Tag, 9714);
    EXPECT_EQ(returned.Kind, 9714);
    EXPECT_TRUE(returned.Warehouse);
    EXPECT_EQ(returned.WarehouseCaption, "От склад");
    EXPECT_TRUE(returned.Closed);
}

} // namespace gui_purchase_protocol_test
} // namespace app
