// The transport efficiency by month from the main menu on the Qt front end (offscreen): row
// 3/960/9601 opens its step "Година" beside the summary window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "common/CatalogLookupImpl.h"
#include "common/TFormGod.h"
#include "common/TUniABoxForm.h"
#include "custom/TTesborSpr1_Frm.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "reporting/TFormMesFrom.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_transport_efficiency_menu_test {

// Both tests drive one menu row through a MenuWindowDesk, which hands modal forms to a callback
// and lists them in modals. The first callback only reads the year step and the summary window, so
// the run ends at a single modal. The second fills in and confirms the steps it knows, so the run
// goes on to the grid. What the windows show is copied into locals while they are open and checked
// once the desk is gone, with the application reset before the desk is built and again after it.
TEST(GuiTransportEfficiencyMenu, YearStepOpensBesideTheSummaryWindow) {
    const auto shots = apptests::MenuShots("transport-efficiency-menu");
    testkit::TestServer server("gui-transport-efficiency-menu");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string summaryTitle, label;
    bool summaryShown = false, shot = false;
    {
        // The year step is looked at once while it waits, then left with "Изход".
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals, [&](ui::Form& modal) {
            auto* year = dynamic_cast<common::TFormGod*>(&modal);
            // The callback may be given any modal form, so anything but the year step is passed
            // over here; the check on the size of modals catches an extra step.
            if (year == nullptr)
                return;
            label = year->Label1.Caption();
            // The summary window has to be read during the step, since it is gone when the run
            // ends. If it is missing here, summaryShown stays false and summaryTitle stays empty,
            // and the checks below fail.
            if (auto* info = reporting::ReportInfoWindow()) {
                summaryShown = info->Visible();
                summaryTitle = info->SpravkaTitle.Caption();
            }
            fe.Flush();
            shot = fe.SaveWindowImage(modal, (shots / "transport-efficiency-year.png").string());
        });
        desk.Run(3, 960, 9601, "Ефективност на транспорта по месеци");
    }
    ui::App().Reset();
    // An assertion that stops the test, because modals[0] is read next and an empty list has no
    // first entry.
    ASSERT_EQ(modals.size(), 1u);
    EXPECT_EQ(modals[0].rfind("FormGod:", 0), 0u) << modals[0];
    EXPECT_EQ(label, "Година");
    EXPECT_TRUE(summaryShown);
    EXPECT_EQ(summaryTitle, "Ефективност на транспорта по месеци");
    EXPECT_TRUE(shot);
    // Exit on the year step closes the summary window.
    EXPECT_EQ(reporting::ReportInfoWindow(), nullptr);
}

// With a setting and its postings, the steps answered lead to the grid as an MDI child of the
// main window, its executors and clients named in its headings.
TEST(GuiTransportEfficiencyMenu, GridOpensAsAChildWithNamedHeadings) {
    const auto shots = apptests::MenuShots("transport-efficiency-menu");
    testkit::TestServer server("gui-transport-efficiency-grid");
    // The position numbers in the setting line up with the levels of account 703T: PRKlientAn 3
    // meets MS_L3 'KLT' and PRIzpAn 4 meets MS_L4 'IZP'. So An3 'k1' and An4 'A' of a posting lead
    // to the names 'Клиент едно' and 'Шофьор А' that the headings are checked for. The three
    // postings are all in month 3 of 2026, the period typed in below.
    server.FirmExec(
        "INSERT INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels, MS_L1, MS_L2, MS_L3, MS_L4) VALUES"
        " ('703T', 'Приходи от превози', 4, 'TRA', 'ELM', 'KLT', 'IZP'),"
        " ('602T', 'Разходи за превози', 2, 'TRA', 'ELM', '0', '0');"
        "INSERT INTO DBPelva.Man (MAN_id, MAN_zid, MAN_Text) VALUES"
        " ('TRA', 'CA1234', 'Камион Волво'), ('KLT', 'k1', 'Клиент едно'),"
        " ('KLT', 'k2', 'Клиент две'), ('IZP', 'A', 'Шофьор А');"
        "INSERT INTO DBSys.TransportNastr (Id, Text_Text, RSmetka, RTrAn, RDataAn, PrSmetka,"
        " PRTrAn, PRDataAn, PRKlientAn, PRIzpAn, TrFilt) VALUES ('1', 'Камиони', '602T', 1, 2,"
        " '703T', 1, 2, 3, 4, 'CA1234');"
        "INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, An3, An4, Godina, Mesec, \"No\", NED, SAR1,"
        " SAR2, SARN, NStat, SumDt, SumKt, KolKt) VALUES"
        " ('703T', 'CA1234', 'E1', 'k1', 'A', 2026, 3, 1, 1, 1, 1, 1, 0, 0, 200, 10),"
        " ('703T', 'CA1234', 'E1', 'k2', 'A', 2026, 3, 2, 1, 1, 1, 1, 0, 0, 100, 5),"
        " ('602T', 'CA1234', 'E1', '', '', 2026, 3, 3, 1, 1, 1, 1, 0, 120, 0, 0)");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    // The program's catalogue lookup, which the setting's code is checked with.
    common::CatalogLookupImpl lookup;
    // The lookup is a local passed by address, so it is declared before the desk that uses it and
    // withdrawn with nullptr before the test returns.
    common::SetCatalogLookup(&lookup);
    std::vector<std::string> modals, titles;
    std::string caption;
    bool child = false, shot = false;
    {
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals, [&](ui::Form& modal) {
            // Each step is recognised by its type, so the order in which the steps open is not
            // fixed here.
            if (auto* year = dynamic_cast<common::TFormGod*>(&modal)) {
                year->GodCB.SetText("2026");
                year->OkBtn.Click();
            } else if (auto* month = dynamic_cast<reporting::TFormMesFrom*>(&modal)) {
                month->MesCB.SetText("3"); // the last month's step derives from the first's
                month->BitBtn1.Click();
            } else if (auto* code = dynamic_cast<common::TUniABoxForm*>(&modal)) {
                code->Edit1.SetText("1");
                code->OkBtn.Click();
            }
        });
        desk.Run(3, 960, 9601, "Ефективност на транспорта по месеци");
        // The grid is not modal and so does not reach the callback. It is looked for among the MDI
        // children after Run returns, while the desk still exists.
        for (ui::Form* f : ui::App().MDIChildren())
            if (auto* grid = dynamic_cast<custom::TTesborSpr1_Frm*>(f)) {
                child = true;
                caption = grid->Caption();
                // A column under a band is listed as band, slash, title, and one without a band by
                // its title alone.
                for (const auto& c : grid->DBGrid1.ShownColumns())
                    titles.push_back(c.Band.empty() ? c.Title : c.Band + "/" + c.Title);
                fe.Flush();
                shot =
                    fe.SaveWindowImage(*grid, (shots / "transport-efficiency-grid.png").string());
                grid->Close();
            }
        ui::App().ProcessMessages();
    }
    ui::App().Reset();
    common::SetCatalogLookup(nullptr);
    // On failure the last modal seen shows where the steps stopped; the empty case is handled
    // apart because back() needs an element.
    EXPECT_TRUE(child) << (modals.empty() ? std::string() : modals.back());
    EXPECT_EQ(caption, "Ефективност на транспорта за периода от м.Март до м.Март 2026 г.");
    // Index 8 is the highest one read below, so nine titles must be present before going on.
    ASSERT_GE(titles.size(), 9u);
    EXPECT_EQ(titles[7], "Експед. кол-ва от Шофьор А/Общо за Шофьор А");
    EXPECT_EQ(titles[8], "Експед. кол-ва от Шофьор А/Клиент едно");
    EXPECT_TRUE(shot);
}

} // namespace gui_transport_efficiency_menu_test
} // namespace app
