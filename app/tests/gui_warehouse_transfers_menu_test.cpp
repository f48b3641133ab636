// The transfers between warehouses for a month opened from the main menu's row 3/312/721 on the
// Qt front end (offscreen): the year step opens beside the summary window titled with the row's
// caption and its exit closes both; answered step by step, a transfer of 4 from warehouse 1 to 2
// prints once in the preview, saved as a screenshot.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/tests/ReportMenuSteps.h"
#include "app/tests/ShotDir.h"
#include "common/TFormGod.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TPreview_form.h"

namespace app {
namespace gui_warehouse_transfers_menu_test {

TEST(GuiWarehouseTransfersMenu, AsksTheYearFirst) {
    const ReportFirstStep seen = OpenReportToItsFirstStep<common::TFormGod>(
        "gui-warehouse-transfers", 3, 312, 721, "Преместване между складове за месец",
        [](common::TFormGod& s) { s.ExitBtn.Click(); });
    EXPECT_TRUE(seen.Asked);
    EXPECT_EQ(seen.Title, "Преместване между складове за месец");
    EXPECT_FALSE(seen.InfoLeftOpen);
}

TEST(GuiWarehouseTransfersMenu, StepsToThePreviewOfOneTransfer) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-warehouse-transfers-preview");
    // January of this year, which the year step offers.
    const std::string year = std::to_string(core::DecodeDate(core::Date()).year);
    const auto thisYear = [&year](std::string sql) {
        for (std::size_t at = sql.find("2013"); at != std::string::npos; at = sql.find("2013"))
            sql.replace(at, 4, year);
        return sql;
    };
    server.FirmExec(
        thisYear("INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) "
                 "VALUES ('302', 'M', 1, 2);"
                 "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('2', 'Магазин');"
                 "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('C', 'Цимент');"
                 "INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, Godina, Mesec, \"No\", NED, "
                 "NDoc, DataSch, SAR1, SAR2, SARN, NStat, SumDt, KolDt, KorSm, KorAn1, KorAn2) "
                 "VALUES ('302', '2', 'C', 2013, 1, 1, 301, '1', '2013-01-10', 1, 1, 1, 1, 40, "
                 "4, '302', '1', 'C');"
                 "INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, Godina, Mesec, \"No\", NED, "
                 "NDoc, DataSch, SAR1, SAR2, SARN, NStat, SumKt, KolKt, KorSm, KorAn1, KorAn2) "
                 "VALUES ('302', '1', 'C', 2013, 1, 2, 301, '1', '2013-01-10', 1, 1, 2, 1, 40, "
                 "4, '302', '2', 'C');"));
    std::filesystem::create_directories(apptests::ShotDir());
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string preview, steps;
    bool shot = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        common::CurrentSession().QuantityMask = "#,##0.00";
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        RegisterBuiltFeatures();
        reporting::InstallReportSteps();
        // Each step as the clerk answers it: the year and month typed, the rest taken as offered.
        testkit::GuiSteps answer([&] {
            ui::Form* f = ui::App().ActiveModalForm();
            if (!f)
                return;
            fe.Flush();
            steps += f->ClassName() + ";";
            if (auto* p = dynamic_cast<reporting::TPreview_form*>(f)) {
                preview = p->QRPreview1.Model().Pages()->PageText(0);
                shot = fe.SaveWindowImage(*p, apptests::ShotDir() + "/transfers-721-preview.png");
                fe.SendKey(ui::VK_ESCAPE);
                return;
            }
            const std::string name = f->ClassName();
            if (name == "TFormSprCr")
                if (auto* w = reporting::ReportInfoWindow())
                    for (int r = 0; r < w->InfoSG.RowCount(); ++r)
                        steps += w->InfoSG.Cells(0, r) + "=" + w->InfoSG.Cells(1, r) + ";";
            if (auto* m = dynamic_cast<ui::MessageForm*>(f))
                steps += m->MessageText() + ";";
            if (name == "TFormGod")
                f->FindControl("GodCB")->SetText(year);
            if (name == "TFormMes")
                f->FindControl("MesCB")->SetText("1");
            ui::Control* ok = f->FindControl("OkBtn");
            if (!ok)
                ok = f->FindControl("BitBtn1");
            if (ok)
                fe.ClickControl(*ok);
            else
                fe.SendKey(ui::VK_ESCAPE);
        });
        answer.Start();
        OpenFeature(3, 312, 721, "Преместване между складове за месец");
        answer.Stop();
        main.reset();
        common::SetReportStepHooks({});
    }
    ui::App().Reset();
    EXPECT_TRUE(shot) << steps;
    for (const std::string& want :
         {std::string("Премествания на материали по складове"), std::string("От склад: 1"),
          std::string("В склад: 2 - Магазин"), std::string("Цимент"), std::string("4.00")})
        EXPECT_NE(preview.find(want), std::string::npos) << want << "\n"
                                                         << preview << "\n"
                                                         << steps;
    EXPECT_EQ(preview.find("8.00"), std::string::npos) << preview;
}

} // namespace gui_warehouse_transfers_menu_test
} // namespace app
