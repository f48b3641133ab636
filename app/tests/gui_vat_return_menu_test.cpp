// The VAT return opened from the main menu's row 3/308/896 on the Qt front end (offscreen): the
// summary window with the year step first; a year up to 2006 goes to the older return's editor,
// a later one to the current return's editor.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "common/TFormGod.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TFormPerDDS.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/GuiSteps.h"
#include "testing/Workstation.h"
#include "vat/OlderVatReturnEditor.h"
#include "vat/TNewSprDDS_Frm.h"

namespace app {
namespace gui_vat_return_menu_test {

// What came up, in order, when the year and the period are given and each editor is left.
std::vector<std::string> Walk(const std::string& year, const std::string& period) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-vat-return-" + year);
    server.FirmExec("INSERT OR REPLACE INTO DBSys.DDS_Period (PYear, PID, PStart, PFinish) VALUES"
                    " (2006, 5, '2006-05-01', '2006-05-31'), (2013, 4, '2013-04-01',"
                    " '2013-04-30')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> seen;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        common::CurrentSession().Nastr_4_802_700_3 = true;
        common::CurrentSession().AmountMask = "0.00";
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        RegisterBuiltFeatures();
        testkit::GuiSteps steps([&] {
            ui::Form* modal = ui::App().ActiveModalForm();
            // A window already answered and still closing is left alone.
            if (!modal || modal->ModalResult() != 0)
                return;
            fe.Flush();
            if (auto* y = dynamic_cast<common::TFormGod*>(modal)) {
                const auto* info = reporting::ReportInfoWindow();
                seen.push_back("year under " + (info ? info->SpravkaTitle.Caption() : "-"));
                y->GodCB.SetText(year);
                y->OkBtn.Click();
            } else if (auto* p = dynamic_cast<reporting::TFormPerDDS*>(modal)) {
                p->PeriodDDS.SetText(period);
                p->PeriodDDSExit();
                seen.push_back("period " + p->L1.Caption() + " - " + p->L2.Caption());
                p->BitBtn1.Click();
            } else if (auto* c = dynamic_cast<reporting::TFormSprCr*>(modal)) {
                c->BitBtn1.Click();
            } else if (auto* m = dynamic_cast<ui::MessageForm*>(modal)) {
                seen.push_back(m->MessageText());
                m->Buttons().at(0)->Click();
            } else if (auto* o = dynamic_cast<vat::TFmSprDDSFm*>(modal)) {
                seen.push_back("older " + o->Caption());
                o->BitBtn2.Click();
            } else if (auto* n = dynamic_cast<vat::TNewSprDDS_Frm*>(modal)) {
                seen.push_back(n->Caption());
                n->BitBtn2.Click();
            } else if (auto* v = dynamic_cast<reporting::TPreview_form*>(modal)) {
                if (v->Closing())
                    return;
                seen.push_back("preview " + v->Caption());
                v->CloseBTNClick();
            } else {
                seen.push_back("? " + modal->Name());
                modal->SetModalResult(ui::mrCancel);
            }
        });
        steps.Start();
        OpenFeature(3, 308, 896, "Справка-декларация по ЗДДС");
        ui::App().ProcessMessages();
        steps.Stop();
        main.reset();
    }
    ui::App().Reset();
    return seen;
}

TEST(GuiVatReturnMenu, YearsTo2006TakeTheOlderReturn) {
    EXPECT_EQ(Walk("2006", "5"),
              (std::vector<std::string>{
                  "year under Справка-декларация по ЗДДС", "period 01.05.2006 - 31.05.2006",
                  "Внимание този период не е приключен !!!", "older Справка - декларация за ДДС"}));
}

TEST(GuiVatReturnMenu, LaterYearsTakeTheCurrentReturn) {
    EXPECT_EQ(Walk("2013", "4"),
              (std::vector<std::string>{"year under Справка-декларация по ЗДДС",
                                        "period 01.04.2013 - 30.04.2013",
                                        "Справка - декларация за ДДС Период: 4 / 2013",
                                        "preview Справка - декларация за ДДС"}));
}

} // namespace gui_vat_return_menu_test
} // namespace app
