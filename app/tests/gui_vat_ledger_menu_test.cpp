// The sales ledger print opened from the main menu's row 3/308/8971 on the Qt front end
// (offscreen): the summary window with the year step first, the sort step with its three orders
// and the second preselected, the threshold, the confirmation and the preview.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "common/TFormGod.h"
#include "common/TFormNumber.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/TFormPerDDS.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/GuiSteps.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_vat_ledger_menu_test {

// Follows the sales ledger print through its chain of dialogs up to the preview. The script
// answers whichever modal form is active and writes what it shows into seen, with the summary
// window's title, the sort options and the threshold folded into short texts. One comparison at
// the end then covers the order of the steps and their contents. The period and the confirmation
// are answered without a note, so they do not appear in the expected list.
TEST(GuiVatLedgerMenu, SalesLedgerFromTheMenu) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-vat-ledger");
    // The period row gives month 6 of 2013 its dates, and the ledger row falls inside it on 3
    // June. The year and period typed in below must match both.
    server.FirmExec("INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
                    " (2013, 6, '2013-06-01', '2013-06-30');"
                    "INSERT INTO DBSys.DDSPROD_EURO (Godina, Period, Vid, NDoc, IdCust, DataDoc,"
                    " Sar1, Sar2, ObDanOsn, ObDDS) VALUES (2013, 6, 1, '5', '15', '2013-06-03', 9,"
                    " 1, 100, 20)");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> seen;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        common::CurrentSession().Nastr_4_802_700_3 = true;
        // The expected threshold text "0.00" has the form of this mask, so the two belong
        // together.
        common::CurrentSession().AmountMask = "0.00";
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        RegisterBuiltFeatures();
        testkit::GuiSteps steps([&] {
            ui::Form* modal = ui::App().ActiveModalForm();
            // A form that already has a modal result is on its way out but can still be the active
            // one. Skipping it keeps a step from being answered and noted twice.
            if (!modal || modal->ModalResult() != 0)
                return;
            fe.Flush();
            if (auto* y = dynamic_cast<common::TFormGod*>(modal)) {
                const auto* info = reporting::ReportInfoWindow();
                // A missing summary window is noted as "-", so the comparison fails with a
                // readable text and no null pointer is followed.
                seen.push_back("year under " + (info ? info->SpravkaTitle.Caption() : "-"));
                y->GodCB.SetText("2013");
                y->OkBtn.Click();
            } else if (auto* p = dynamic_cast<reporting::TFormPerDDS*>(modal)) {
                p->PeriodDDS.SetText("6");
                // The exit handler is called by hand because setting the text does not move the
                // focus out of the field; it runs before the button, as it would for a user.
                p->PeriodDDSExit();
                p->BitBtn1.Click();
            } else if (auto* r = dynamic_cast<reporting::RadioChoiceForm*>(modal)) {
                std::string options;
                // The chosen option gets a star in front and each option ends in a semicolon. With
                // index 1 selected the three orders give "Хронология;*№ на документа;№
                // Контрагент;".
                for (int i = 0; i < r->Group.Items().Count(); ++i)
                    options += (i == r->Group.ItemIndex() ? "*" : "") + r->Group.Items()[i] + ";";
                seen.push_back("sort " + options);
                // The selection is accepted as it stands, so the print runs with the preselected
                // order.
                r->BitBtn1.Click();
            } else if (auto* n = dynamic_cast<common::TFormNumber*>(modal)) {
                seen.push_back("threshold " + n->NomT.Text());
                n->OkBtn.Click();
            } else if (auto* c = dynamic_cast<reporting::TFormSprCr*>(modal)) {
                c->BitBtn1.Click();
            } else if (auto* m = dynamic_cast<ui::MessageForm*>(modal)) {
                // Messages are noted too, so a message box between the steps makes the list differ
                // from the expected one.
                seen.push_back(m->MessageText());
                m->Buttons().at(0)->Click();
            } else if (auto* v = dynamic_cast<reporting::TPreview_form*>(modal)) {
                // The preview can be met again while it closes, and without this test "preview"
                // would be noted a second time.
                if (v->Closing())
                    return;
                seen.push_back("preview " + v->Caption());
                v->CloseBTNClick();
            } else {
                // An unexpected form is noted by name and cancelled, which lets OpenFeature
                // return.
                seen.push_back("? " + modal->Name());
                modal->SetModalResult(ui::mrCancel);
            }
        });
        steps.Start();
        OpenFeature(3, 308, 8971, "Дневник на продажбите по ЗДДС");
        ui::App().ProcessMessages();
        steps.Stop();
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(seen, (std::vector<std::string>{"year under Дневник на продажбите",
                                              "sort Хронология;*№ на документа;№ Контрагент;",
                                              "threshold 0.00", "preview Дневник на продажбите"}));
}

} // namespace gui_vat_ledger_menu_test
} // namespace app
