// The sales invoice window on the Qt front end (offscreen): both menu rows of feature 789 open
// it as a child window of the main window with Tag 789; each is saved as a screenshot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "sales/TNewOtsFAFakt.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_sales_invoice_test {

// One desk opens the window twice, once for each menu row, and a record of each opening is checked
// after the desk is gone.
TEST(GuiSalesInvoice, BothMenuRowsOpenTheInvoiceWindow) {
    const auto shots = apptests::MenuShots("sales-invoice");
    testkit::TestServer server("gui-sales-invoice");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    // Keeps plain copies of what is checked, so nothing refers to a window after its callback has
    // returned.
    struct Opened {
        int Tag = 0;
        bool Child = false;
        bool Shot = false;
        std::string Caption;
    };
    std::vector<Opened> opened;
    {
        // No callback for dialogs is given, since none is expected; one that did appear is
        // recorded in modals and fails the test.
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals);
        // The two rows differ in menu number, 703 and 975, but both lead to feature 789. Caption
        // is passed to the desk and is also what the window must show.
        const struct {
            int Menu2;
            const char* Caption;
            const char* Shot;
        } rows[] = {{703, "789. Издаване на фактура с отстъпки", "invoice-703.png"},
                    {975, "789. Фактура по консигнация", "invoice-975.png"}};
        for (const auto& r : rows)
            desk.Open<sales::TNewOtsFAFakt>(
                1, r.Menu2, 789, r.Caption, [&](sales::TNewOtsFAFakt& invoice) {
                    Opened o;
                    o.Tag = invoice.Tag();
                    o.Child = invoice.GetFormStyle() == ui::FormStyle::MDIChild;
                    o.Caption = invoice.Caption();
                    fe.Flush();
                    o.Shot = fe.SaveWindowImage(invoice, (shots / r.Shot).string());
                    opened.push_back(o);
                });
    }
    ui::App().Reset();
    // The text after << is evaluated only when the check fails, that is when modals has an entry,
    // so front() is not called on an empty vector.
    EXPECT_TRUE(modals.empty()) << modals.front();
    ASSERT_EQ(opened.size(), 2u);
    for (const Opened& o : opened) {
        EXPECT_EQ(o.Tag, 789);
        EXPECT_TRUE(o.Child);
        EXPECT_TRUE(o.Shot);
    }
    // The records stand in the order of the rows table, so index 0 is menu row 703 and index 1 is
    // 975.
    EXPECT_EQ(opened[0].Caption, "789. Издаване на фактура с отстъпки");
    EXPECT_EQ(opened[1].Caption, "789. Фактура по консигнация");
}

} // namespace gui_sales_invoice_test
} // namespace app
