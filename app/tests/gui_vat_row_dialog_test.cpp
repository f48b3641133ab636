// The VAT row dialog of the manual posting in the program: on the Qt front end (offscreen) row
// 1/805/888 of a VAT-registered firm with the new dialog switched on opens it modally over the
// 888 window, captioned, "ОК" disabled and the purchase ledger preset; a 2013 accounting date
// leaves the regime hidden and the grid on columns 9 to 15.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "ledger/reports/postings/Tform888.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/FirmSettings.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"
#include "vat/TNewDDSForm.h"

namespace app {
namespace gui_vat_row_dialog_test {

TEST(GuiVatRowDialog, MenuOpensTheNewDialogOverTheManualPosting) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-vat-row-dialog");
    testkit::SetFirmSetting(server, 4, 802, 700, 3, "1");
    testkit::SetFirmSetting(server, 4, 802, 880, 505, "1");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string caption;
    bool seen = false, okOff = false, purchases = false, over888 = false, regimeHidden = false;
    std::vector<std::string> titles;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto& s = common::CurrentSession();
        s.WorkPeriodStart = core::EncodeDate(2013, 1, 1);
        s.WorkPeriodEnd = core::EncodeDate(2014, 12, 31);
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        testkit::GuiSteps steps([&] {
            ui::Form* modal = ui::App().ActiveModalForm();
            auto* d = dynamic_cast<vat::TNewDDSForm*>(modal);
            if (!d) {
                if (modal)
                    modal->SetModalResult(ui::mrCancel);
                return;
            }
            seen = true;
            caption = d->Caption();
            okOff = !d->BtnOK.Enabled();
            purchases = d->DnevPK.Checked();
            over888 = dynamic_cast<ledger::Tform888*>(d->Owner()) != nullptr;
            d->SchDate.SetText("20.05.2013");
            d->NumDoc.SetFocus();
            regimeHidden = !d->DDSRejimEd.Visible();
            for (const auto& c : d->GRD.Columns())
                titles.push_back(c.Title);
            d->SetModalResult(ui::mrCancel);
        });
        steps.Start();
        OpenFeature(1, 805, 888, "888. Осчетоводяване на документи");
        ui::App().ProcessMessages();
        steps.Stop();
        if (auto* f = ledger::FindManualPostingWindow())
            f->Release();
        ui::App().ProcessMessages();
        main.reset();
    }
    ui::App().Reset();
    EXPECT_TRUE(seen);
    EXPECT_EQ(caption, "Записване в регистър ДДС");
    EXPECT_TRUE(okOff);
    EXPECT_TRUE(purchases);
    EXPECT_TRUE(over888);
    EXPECT_TRUE(regimeHidden);
    EXPECT_EQ(titles,
              (std::vector<std::string>{"Колона №9", "Колона №10", "Колона №11", "Колона №12",
                                        "Колона №13", "Колона №14", "Колона №15"}));
}

} // namespace gui_vat_row_dialog_test
} // namespace app
