// The transfers between warehouses, the inventory result and the stock of an account opened from
// the main menu's rows 3/312/721, 730 and 714 on the Qt front end (offscreen): 721's year step
// opens beside the summary window titled with the row's caption and its exit closes both;
// answered step by step over this year's January, each report reaches its preview, saved as a
// screenshot: a transfer of 4 from warehouse 1 to 2 once, a shortage and a surplus, the stock of
// an account of two levels.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "app/tests/ReportMenuSteps.h"
#include "app/tests/ShotDir.h"
#include "common/TFormGod.h"
#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/TFormAccount.h"
#include "reporting/TPreview_form.h"
#include "testing/day/TestDay.h"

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

std::string ThisYear() {
    return std::to_string(core::DecodeDate(testkit::Today()).year);
}

// The fixture's "YYYY" as this year.
std::string InThisYear(std::string sql) {
    for (std::size_t at = sql.find("YYYY"); at != std::string::npos; at = sql.find("YYYY"))
        sql.replace(at, 4, ThisYear());
    return sql;
}

struct PreviewSeen {
    std::string Text, Steps;
    bool Shot = false;
};

// The menu row opened on a firm holding the fixture's rows; every step answered as offered
// (the year this year, the month January, the account in `fill`) through its OK, the preview's
// first page kept and saved as shot.png.
PreviewSeen StepToPreview(const std::string& name, int m2, int feature, const std::string& caption,
                          const std::string& fixture,
                          const std::function<void(ui::Form&)>& fill = {}) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server(name);
    server.FirmExec(InThisYear(fixture));
    std::filesystem::create_directories(apptests::ShotDir());
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    PreviewSeen seen;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        RegisterBuiltFeatures();
        reporting::InstallReportSteps();
        testkit::GuiSteps answer([&] {
            ui::Form* f = ui::App().ActiveModalForm();
            if (!f)
                return;
            fe.Flush();
            const std::string kind = f->ClassName();
            seen.Steps += kind + ";";
            if (auto* p = dynamic_cast<reporting::TPreview_form*>(f)) {
                seen.Text = p->QRPreview1.Model().Pages()->PageText(0);
                seen.Shot = fe.SaveWindowImage(*p, apptests::ShotDir() + "/" + name + ".png");
                fe.SendKey(ui::VK_ESCAPE);
                return;
            }
            if (auto* m = dynamic_cast<ui::MessageForm*>(f))
                seen.Steps += m->MessageText() + ";";
            if (kind == "TFormGod")
                f->FindControl("GodCB")->SetText(ThisYear());
            if (kind == "TFormMes")
                f->FindControl("MesCB")->SetText("1");
            if (fill)
                fill(*f);
            ui::Control* ok = f->FindControl("OkBtn");
            if (!ok)
                ok = f->FindControl("BitBtn1");
            if (ok)
                fe.ClickControl(*ok);
            else
                fe.SendKey(ui::VK_ESCAPE);
        });
        answer.Start();
        OpenFeature(3, m2, feature, caption);
        answer.Stop();
        main.reset();
        common::SetReportStepHooks({});
    }
    ui::App().Reset();
    return seen;
}

void ExpectShown(const PreviewSeen& seen, std::initializer_list<const char*> texts) {
    EXPECT_TRUE(seen.Shot) << seen.Steps;
    for (const char* want : texts)
        EXPECT_NE(seen.Text.find(want), std::string::npos) << want << "\n"
                                                           << seen.Text << "\n"
                                                           << seen.Steps;
}

TEST(GuiWarehouseTransfersMenu, StepsToThePreviewOfOneTransfer) {
    const PreviewSeen seen = StepToPreview(
        "transfers-721-preview", 312, 721, "Преместване между складове за месец",
        "INSERT OR REPLACE INTO DBKont.ForGroup30 (Smetka, Kind, Sklad, Mat) "
        "VALUES ('302', 'M', 1, 2);"
        "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('2', 'Магазин');"
        "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('C', 'Цимент');"
        "INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, Godina, Mesec, \"No\", NED, "
        "NDoc, DataSch, SAR1, SAR2, SARN, NStat, SumDt, KolDt, KorSm, KorAn1, KorAn2) "
        "VALUES ('302', '2', 'C', YYYY, 1, 1, 301, '1', 'YYYY-01-10', 1, 1, 1, 1, 40, "
        "4, '302', '1', 'C');"
        "INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, Godina, Mesec, \"No\", NED, "
        "NDoc, DataSch, SAR1, SAR2, SARN, NStat, SumKt, KolKt, KorSm, KorAn1, KorAn2) "
        "VALUES ('302', '1', 'C', YYYY, 1, 2, 301, '1', 'YYYY-01-10', 1, 1, 2, 1, 40, "
        "4, '302', '2', 'C');");
    ExpectShown(seen, {"Премествания на материали по складове", "От склад: 1",
                       "В склад: 2 - Магазин", "Цимент", "4.00"});
    EXPECT_EQ(seen.Text.find("8.00"), std::string::npos) << seen.Text;
}

TEST(GuiWarehouseTransfersMenu, InventoryResultToItsPreview) {
    const PreviewSeen seen = StepToPreview(
        "inventory-730-preview", 312, 730, "Резултат от инвентаризацията",
        "INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
        "(4, 702, 800, 4, '609');"
        "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен');"
        "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('C', 'Цимент'), "
        "('D', 'Дъски');"
        "INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtM1, KtM1) VALUES "
        "(YYYY, '609', '1', 'C', 3, 0), (YYYY, '609', '1', 'D', 0, 2);"
        "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtM1, KtM1) VALUES "
        "(YYYY, '609', '1', 'C', 30, 0), (YYYY, '609', '1', 'D', 0, 8);");
    ExpectShown(seen, {"РЕЗУЛТАТ ОТ ИНВЕНТАРИЗАЦИЯТА", "Утвърдил: ______________", "№1-Централен",
                       "Цимент", "Дъски", "Общо за склад"});
}

TEST(GuiWarehouseTransfersMenu, AccountStockToItsPreview) {
    const PreviewSeen seen = StepToPreview(
        "account-stock-714-preview", 312, 714, "Наличност по счетоводна сметка",
        "DELETE FROM DBPelva.MS WHERE Ms_id = '302';"
        "INSERT INTO DBPelva.MS (Ms_id, MS_Text, MS_Levels, MS_L1, MS_L2) VALUES "
        "('302', 'Материали', 2, '91', '92');"
        "DELETE FROM DBPelva.MA WHERE Ma_Id IN ('91', '92');"
        "INSERT INTO DBPelva.MA (Ma_Id, MA_Text, MA_Zip, Ma_Mas) VALUES "
        "('91', 'Склад', 0, 'Skld'), ('92', 'Материал', 0, 'Mat');"
        "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Централен');"
        "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('C', 'Цимент');"
        "INSERT INTO DbSysA.S_AMK_A (Godina, Smetka, An1, An2, DtM1) VALUES "
        "(YYYY, '302', '1', 'C', 12);"
        "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, DtM1) VALUES "
        "(YYYY, '302', '1', 'C', 120);",
        [](ui::Form& f) {
            if (auto* a = dynamic_cast<reporting::TFormAccount*>(&f); a && a->Sm.Text().empty())
                a->Sm.SetText("302");
        });
    ExpectShown(seen, {"(3-312-717). Наличности", "Наличност", "№1-Централен", "Цимент", "120.00"});
}

} // namespace gui_warehouse_transfers_menu_test
} // namespace app
