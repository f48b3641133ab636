// The quick goods search from the main window's quick-help box on the Qt front end (offscreen):
// F4 opens the filter for 01.01.2004 to today, and OK on a result puts its goods number into
// the box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/core/Clock.h"
#include "platform/core/Format.h"
#include "platform/core/Paths.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "reporting/TfmQHelpShow.h"
#include "reporting/TformForHelp2.h"
#include "testing/GuiSteps.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"
#include "testing/day/TestDay.h"

namespace app {
namespace gui_goods_search_test {

namespace fs = std::filesystem;

TEST(GuiGoodsSearch, F4InTheQuickHelpBoxFindsSoldGoods) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "goods-search";
    fs::create_directories(shots);
    testkit::TestServer server("gui-goods-search");
    // The quick-help box shown.
    server.FirmExec(
        "INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (4, "
        "802, 880, 307, '1');"
        "INSERT OR REPLACE INTO DBKart.ForFakt (Nom, Formula) VALUES (7, '702:Продажби'),"
        " (4, '411:Клиенти');"
        "INSERT INTO DBKart.Mat (Id, Text_Text) VALUES ('M7', 'Болт');"
        "INSERT INTO DBSysA.S_MST_A (Smetka, Godina, Mesec, \"No\", NED, SAR1, SAR2,"
        " SARN, NStat, KorSm, KorAn1, KorAn2, An1, An2, KolKt, SumKt, DataSch)"
        " VALUES ('702', 2024, 3, 1, 1, 1, 1, 1, 0, '411', 'K1', 'F1', '1', 'M7', 2,"
        " 50, '2024-03-02');");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string start, fin, shownRows;
    int filters = 0;
    const ui::Form* answered = nullptr;
    bool resultsDone = false;
    bool filterShot = false, resultShot = false;
    std::string boxText;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        testkit::GuiSteps steps([&] {
            ui::Form* modal = ui::App().ActiveModalForm();
            if (auto* results = dynamic_cast<reporting::TfmQHelpShow*>(modal)) {
                fe.Flush();
                resultShot = fe.SaveWindowImage(*results, (shots / "results.png").string());
                shownRows = std::to_string(results->TBDanni.RecordCount());
                results->OkBtn.Click();
                resultsDone = true;
            } else if (auto* filter = dynamic_cast<reporting::TformForHelp2*>(modal)) {
                // The answered filter searching (timers run meanwhile) or closing; only a filter
                // shown after the results closed is another one.
                if (filter == answered && !(resultsDone && filter->ModalResult() == ui::mrNone))
                    return;
                ++filters;
                answered = filter;
                if (!start.empty()) { // opened a second time
                    filter->BitBtn2.Click();
                    return;
                }
                start = filter->Start.Text();
                fin = filter->Fin.Text();
                fe.Flush();
                filterShot = fe.SaveWindowImage(*filter, (shots / "filter.png").string());
                filter->OKBtn.Click();
            }
        });
        steps.Start();
        // The key's release reaches the form's preview and then the box.
        main->QuickHelpEd.SetFocus();
        main->PressKey(ui::VK_F4);
        main->ReleaseKey(ui::VK_F4);
        steps.Stop();
        boxText = main->QuickHelpEd.Text();
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(start, "01.01.2004");
    EXPECT_EQ(fin, core::FormatDateTime("dd.mm.yyyy", testkit::Today()));
    EXPECT_EQ(shownRows, "1");
    EXPECT_EQ(filters, 1);
    EXPECT_EQ(boxText, "M7");
    EXPECT_TRUE(filterShot);
    EXPECT_TRUE(resultShot);
}

} // namespace gui_goods_search_test
} // namespace app
