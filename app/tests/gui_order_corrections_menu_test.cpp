// The order windows from the main menu on the Qt front end (offscreen): 1/703/612 opens the
// correction of a customer's order under its menu caption, F10 in the order number brings the
// list of orders, and the chosen order is loaded; 1/703/611 opens "Сторно Заявки" with
// "Сторно" enabled for the administrator. Both windows are saved as screenshots.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "contracts/TStornoZaiavki.h"
#include "contracts/TZaiavkaNewEdit_Frm.h"
#include "platform/core/DateTime.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "platform/ui/Timer.h"
#include "testing/CustomerOrders.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_order_corrections_menu_test {

namespace fs = std::filesystem;

// Opens two order windows in turn from the menu, finds each among the MDI children by its class,
// copies what is to be checked, saves a picture and closes it. In the correction window F10 brings
// up a modal list, and a timer answers it with Enter while the key is still being handled. The
// findings are kept in locals outside the session's block and compared once the application has
// been reset.
TEST(GuiOrderCorrectionsMenu, TheCorrectionOpensWithTheOrderListAndTheReversalWindow) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The pictures go to the directory named by the variable, or to the temporary root when it is
    // not set.
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "order-corrections";
    fs::create_directories(shots);
    testkit::TestServer server("gui-order-corrections");
    // An order without lines is enough: the test looks only at its number and at its customer,
    // "1".
    testkit::StoreCustomerOrder(server, "4411", "1", core::EncodeDate(2024, 5, 2), {});
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, customer, reversalCaption;
    bool found = false, loaded = false, correctionShot = false, reversalShot = false,
         reverseEnabled = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        // The list is modal, so code after SendKey cannot be counted on to run until it closes;
        // the timer's handler is what reaches it.
        ui::Timer look(nullptr, "PickTheOrder");
        look.SetInterval(40);
        look.OnTimer = [&](ui::Component&) {
            // A message box is answered before any form is looked at, and it is not entered in
            // modals.
            if (fe.AnswerMessageBox())
                return;
            ui::Form* modal = ui::App().ActiveModalForm();
            // A form whose result is already set is on its way out. Without this test a second
            // tick could record the same list twice and send it another Enter, and modals would no
            // longer hold exactly one caption.
            if (modal == nullptr || modal->ModalResult() != ui::mrNone)
                return;
            modals.push_back(modal->Caption());
            // The list opens on the order: Enter takes it.
            fe.SendKey(ui::VK_RETURN);
        };
        OpenFeature(1, 703, 612, "Корекция на заявка от клиент");
        ui::App().ProcessMessages();
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<contracts::TZaiavkaNewEdit_Frm*>(f)) {
                found = true;
                caption = w->Caption();
                w->ZNum.SetText("4411");
                // F10 is sent as a key and not to a given control, so the focus must be in the
                // order number first.
                w->ZNum.SetFocus();
                // Enabled before the key is sent, because the list may open within that call, and
                // only for this step, so that Enter goes to no other dialog.
                look.SetEnabled(true);
                fe.SendKey(ui::VK_F10);
                ui::App().ProcessMessages();
                look.SetEnabled(false);
                // The number field turning read-only is taken as the sign that the order was
                // loaded.
                loaded = w->ZNum.ReadOnly();
                customer = w->CustInfo.Text();
                fe.Flush();
                correctionShot = fe.SaveWindowImage(*w, (shots / "correction.png").string());
                w->Close();
            }
        // Lets the closed window go before the next row is opened.
        ui::App().ProcessMessages();
        OpenFeature(1, 703, 611, "Сторно заявки");
        ui::App().ProcessMessages();
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* w = dynamic_cast<contracts::TStornoZaiavki*>(f)) {
                // Needs no flag of its own: if the window is not found, the caption stays empty
                // and the comparison below fails.
                reversalCaption = w->Caption();
                reverseEnabled = w->BitBtn1.Enabled();
                fe.Flush();
                reversalShot = fe.SaveWindowImage(*w, (shots / "reversal.png").string());
                w->Close();
            }
        ui::App().ProcessMessages();
        // The main form goes while the workstation it was made under still exists.
        main.reset();
    }
    ui::App().Reset();
    // Stops here if the window never opened, since the checks that follow would only repeat that
    // failure.
    ASSERT_TRUE(found);
    EXPECT_EQ(caption, "Корекция на заявка от клиент");
    EXPECT_EQ(modals, (std::vector<std::string>{"Списък с проформа-фактури"}));
    EXPECT_TRUE(loaded);
    // Searching backwards from position 0 can match only at the very start: a text beginning "1 -
    // " gives 0, while one beginning "21 - " gives npos.
    EXPECT_EQ(customer.rfind("1 - ", 0), 0u) << customer;
    EXPECT_TRUE(correctionShot);
    EXPECT_EQ(reversalCaption, "Сторно заявки");
    EXPECT_TRUE(reverseEnabled);
    EXPECT_TRUE(reversalShot);
}

} // namespace gui_order_corrections_menu_test
} // namespace app
