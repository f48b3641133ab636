// The purchase invoice on the Qt front end (offscreen): the main menu's row 1/973/725 opens it
// by protocol, 1/704/725 plain with one empty grid line; "ИЗХОД " without an accounting date
// closes it at once, and after a save message 2015 opens the plain invoice again.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "purchases/TDostForm.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_purchase_invoice_test {

// Collects the purchase invoices among the open child windows. The pointers are borrowed from the
// application and go stale once a window closes, so callers ask again after processing messages
// instead of keeping an old list.
std::vector<purchases::TDostForm*> OpenInvoices() {
    std::vector<purchases::TDostForm*> out;
    for (ui::Form* f : ui::App().MDIChildren())
        if (auto* d = dynamic_cast<purchases::TDostForm*>(f))
            out.push_back(d);
    return out;
}

// Opens the protocol invoice, leaves it, opens the plain one and puts it through the step that
// follows a save. Each stage expects exactly one open invoice, so a window left over from the
// stage before shows up as a failure.
TEST(GuiPurchaseInvoice, MenuOpensThePlainAndTheProtocolInvoice) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-purchase-invoice");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    bool protocolPanel = false, protocolChecked = false, ordinaryHidden = false, swapped = false;
    // afterQuit starts at -1 because 0 is the expected count and must come from a real look.
    int protocolTabOrder = 0, rows = 0, afterQuit = -1, reopened = 0;
    std::string firstCell = "-";
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        ui::App().SetMainForm(main.get()); // as the program's start-up does
        main->Show();
        testkit::ModalCanceller guard(modals);
        OpenFeature(1, 973, 725, "Фактура покупки по протокол");
        ui::App().ProcessMessages();
        // With no invoice open, or more than one, the block is skipped and the flags keep their
        // failing values, so the test fails by its checks and not by a bad index.
        if (auto open = OpenInvoices(); open.size() == 1) {
            purchases::TDostForm& p = *open[0];
            protocolPanel = p.ProtPanel.Visible();
            protocolTabOrder = p.ProtPanel.TabOrder();
            ordinaryHidden = !p.ChP.Visible();
            protocolChecked = p.ProtFakt.Checked();
            // Clearing the box must exchange the panels, so both sides are checked: the ordinary
            // one shown and the protocol one hidden.
            p.ProtFakt.SetChecked(false);
            swapped = p.ChP.Visible() && !p.ProtPanel.Visible();
            p.QuitBtn.Click();
            // Lets the closing finish. If the protocol invoice were still listed, the next lookup
            // would find two and skip the plain one.
            ui::App().ProcessMessages();
        }
        OpenFeature(1, 704, 725, "Фактура покупки");
        ui::App().ProcessMessages();
        if (auto open = OpenInvoices(); open.size() == 1) {
            purchases::TDostForm& f = *open[0];
            rows = f.RedSG.RowCount();
            firstCell = f.RedSG.Cells(0, 0);
            // Called directly, so the step after a save runs without storing a document. f is not
            // used after this, as its window is the one being closed.
            f.AfterSaved();
            ui::App().ProcessMessages();
            reopened = static_cast<int>(OpenInvoices().size());
            // Looks the window up anew, because the invoice open now is not the one f refers to.
            if (reopened == 1)
                OpenInvoices()[0]->QuitBtn.Click();
            ui::App().ProcessMessages();
            afterQuit = static_cast<int>(OpenInvoices().size());
        }
        guard.Stop();
        // The application was given a plain pointer to the main window, so it is cleared before
        // that window is destroyed.
        ui::App().SetMainForm(nullptr);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_TRUE(protocolPanel);
    EXPECT_EQ(protocolTabOrder, 4);
    EXPECT_TRUE(ordinaryHidden);
    EXPECT_TRUE(protocolChecked);
    EXPECT_TRUE(swapped);
    EXPECT_EQ(rows, 1);
    EXPECT_EQ(firstCell, "");
    EXPECT_EQ(reopened, 1); // the saved one closed, a new one opened by message 2015
    EXPECT_EQ(afterQuit, 0);
}

} // namespace gui_purchase_invoice_test
} // namespace app
