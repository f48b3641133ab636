// The tax depreciation plan and the depreciation differences from the main menu on the Qt front
// end (offscreen), on both roads: 3/370/383 opens its summary window under the menu caption,
// asks its steps and previews the plan; 3/370/384 and 2/894/896 say that they have nothing to
// present; 2/893/895 opens the difference dialog. On the firm as the program seeds it 383 says
// that the year has no group rates. Screenshots go under <out>/asset-tax-plan.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/tests/AssetReportMenuRun.h"
#include "app/tests/MenuWindowDesk.h"
#include "assets/TCorectAmort_Frm.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_asset_tax_plan_menu_test {

class GuiAssetTaxPlanMenu : public ::testing::TestWithParam<testkit::Mode> {
protected:
    struct Seen : apptests::MenuReportSeen {
        std::string dialogRows;
    };
    std::string Shot(const std::string& name) {
        return (apptests::MenuShots("asset-tax-plan") /
                (name + (GetParam() == testkit::Mode::Local ? "-local" : "-server") + ".png"))
            .string();
    }
    // The report from the main menu, its preview pictured; the difference dialog's rows read,
    // the dialog pictured and left with "Отказ / Изход".
    Seen Run(testkit::TestServer& server, int m1, int m2, int m3, const std::string& caption) {
        std::string rows;
        const std::string dialogShot = Shot("dialog");
        Seen seen;
        static_cast<apptests::MenuReportSeen&>(seen) = apptests::RunAssetReportFromMenu(
            server, GetParam(), m1, m2, m3, caption, Shot("preview"),
            [&rows, dialogShot](ui::Form& modal, qtfe::QtFrontEnd& fe,
                                apptests::MenuReportSeen& seen) {
                auto* d = dynamic_cast<assets::TCorectAmort_Frm*>(&modal);
                if (d == nullptr)
                    return false;
                for (d->DanSchAmort.First(); !d->DanSchAmort.Eof(); d->DanSchAmort.Next())
                    rows += d->DanSchAmort.FieldByName("Inv_N").AsString() + " ";
                fe.Flush();
                seen.shot = fe.SaveWindowImage(*d, dialogShot);
                fe.ClickControl(d->BitBtn2);
                return true;
            });
        seen.dialogRows = rows;
        return seen;
    }
    static void Fill(testkit::TestServer& server) {
        server.FirmExec(
            "INSERT INTO DBKart.DA_Main (INV_N, Ime, Zveno_ID, Mol_ID, Bal_smetka, AmSmetka, "
            "Data_PV, Godina_PV, Broi) VALUES ('71', 'Струг', 'Z1', 'M7', '2041', '2413', "
            "'2022-01-01', 2022, 1), ('74', 'Фреза', 'Z1', 'M7', '2041', '2413', '2022-01-01', "
            "2022, 1);"
            "INSERT INTO DBKart.DA_DanDanni (INV_N, PStoin, Amort, Likvid, PRezerv, Dan_Grupa) "
            "VALUES ('71', 10000, 0, 0, 0, 2), ('74', 10000, 0, 0, 0, 2);"
            "INSERT INTO DBKart.DA_DanGrupi (Godina, Grupa, Ime, Procent) VALUES (2022, 2, "
            "'Машини', 30), (2023, 2, 'Машини', 30), (2024, 2, 'Машини', 30);"
            "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtNach, KtM12) "
            "VALUES (2024, '2041', '71', 'Z1', 'M7', 10000, 0, 0), (2024, '2413', '2041', '71', "
            "'Z1', 0, 0, 3000), (2024, '2041', '74', 'Z1', 'M7', 10000, 0, 0), (2024, '2413', "
            "'2041', '74', 'Z1', 0, 0, 2000)");
    }
};

TEST_P(GuiAssetTaxPlanMenu, TheTaxPlanFromTheMainMenu) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-asset-tax-plan-menu");
    Fill(server);
    const Seen seen = Run(server, 3, 370, 383, "Данъчен амортизационен план");
    EXPECT_EQ(seen.messages, std::vector<std::string>{});
    EXPECT_EQ(seen.steps, (std::vector<std::string>{"FormGod", "FormMes", "FormAcc",
                                                    "WidDnevnikForm", "WidDnevnikForm",
                                                    "StojnKolForm", "FormSprCr", "Preview_form"}));
    EXPECT_EQ(seen.summaryCaption, "Данъчен амортизационен план");
    EXPECT_EQ(seen.previewCaption, "Данъчен амортизационен план");
    EXPECT_TRUE(seen.shot);
    for (const char* want : {"ДАНЪЧЕН АМОРТИЗАЦИОНЕН ПЛАН", "за 2024 г.", "Струг", "250.00"})
        EXPECT_NE(seen.page.find(want), std::string::npos) << want << "\n" << seen.page;
}

// 384 and 2/894/896 ask nothing and say that they have nothing; 2/893/895 shows the dialog with
// the asset whose depreciations differ.
TEST_P(GuiAssetTaxPlanMenu, TheOtherRowsOfTheTaxPlanAndTheDifferencesDialog) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-asset-tax-plan-rows");
    Fill(server);
    Seen seen = Run(server, 3, 370, 384, "Данъчен амортизационен план - преглед");
    EXPECT_EQ(seen.messages, std::vector<std::string>{"Справката не е налична."});
    seen = Run(server, 2, 894, 896, "Преизчисляване на данъчния амортизационен план до 2008 г.");
    EXPECT_EQ(seen.messages, std::vector<std::string>{"Обработката не е налична."});
    seen = Run(server, 2, 893, 895, "Генериране на разликите");
    EXPECT_EQ(seen.messages, std::vector<std::string>{});
    EXPECT_EQ(seen.steps,
              (std::vector<std::string>{"FormGod", "InputForm", "FormSprCr", "CorectAmort_Frm"}));
    EXPECT_EQ(seen.dialogRows, "74 ");
    EXPECT_TRUE(seen.shot);
}

// The seeded firm has no group rates: the plan says so and ends.
TEST_P(GuiAssetTaxPlanMenu, ASeededFirmHasNoGroupRates) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-asset-tax-plan-fresh");
    const Seen seen = Run(server, 3, 370, 383, "Данъчен амортизационен план");
    ASSERT_EQ(seen.messages.size(), 1u);
    EXPECT_NE(seen.messages[0].find("Не са заредени Данъчни проценти за 2024 година"),
              std::string::npos)
        << seen.messages[0];
    EXPECT_EQ(seen.page, "");
}

INSTANTIATE_TEST_SUITE_P(, GuiAssetTaxPlanMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_asset_tax_plan_menu_test
} // namespace app
