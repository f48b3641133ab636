// The tax depreciation plan and the depreciation differences from the main menu on the Qt front
// end (offscreen), on both roads: 3/370/383 opens its summary window under the menu caption,
// asks its steps and previews the plan; 3/370/384 and 2/894/896 say that they have nothing to
// present; 2/893/895 opens the difference dialog. On the firm as the program seeds it 383 says
// that the year has no group rates. Screenshots go under <out>/asset-tax-plan.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "app/tests/MenuWindowDesk.h"
#include "assets/TCorectAmort_Frm.h"
#include "common/ClientSession.h"
#include "common/TFormGod.h"
#include "common/TFormMes.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Application.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/Timer.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_asset_tax_plan_menu_test {

class GuiAssetTaxPlanMenu : public ::testing::TestWithParam<testkit::Mode> {
protected:
    struct Seen {
        std::vector<std::string> steps, messages;
        std::string summaryCaption, previewCaption, page, dialogRows;
        bool shot = false;
    };
    std::string Shot(const std::string& name) {
        return (apptests::MenuShots("asset-tax-plan") /
                (name + (GetParam() == testkit::Mode::Local ? "-local" : "-server") + ".png"))
            .string();
    }
    // Opens the feature from the main menu and answers every step with its OK button: the year
    // 2024; the preview's first page is read and the preview left, the dialog pictured and left.
    Seen Run(testkit::TestServer& server, int m1, int m2, int m3, const std::string& caption) {
        qtfe::QtFrontEnd fe;
        ui::App().Reset();
        Seen seen;
        {
            testkit::Workstation ws(server, GetParam());
            common::CurrentSession().CurrentUserNo = 1;
            auto main = ui::MakeForm<TMainForm>();
            main->Show();
            ui::Timer look(nullptr, "WorkTheTaxPlan");
            look.SetInterval(40);
            look.OnTimer = [&](ui::Component&) {
                if (auto text = fe.AnswerMessageBox()) {
                    seen.messages.push_back(*text);
                    return;
                }
                ui::Form* modal = ui::App().ActiveModalForm();
                if (modal == nullptr || modal->ModalResult() != ui::mrNone)
                    return;
                seen.steps.push_back(modal->Name());
                if (auto* m = dynamic_cast<ui::MessageForm*>(modal)) {
                    seen.messages.push_back(m->MessageText());
                    m->SetModalResult(ui::mrOk);
                } else if (auto* god = dynamic_cast<common::TFormGod*>(modal)) {
                    god->GodCB.SetText("2024");
                    fe.ClickControl(god->OkBtn);
                } else if (auto* mes = dynamic_cast<common::TFormMes*>(modal)) {
                    fe.ClickControl(mes->OkBtn);
                } else if (auto* box = dynamic_cast<ui::TInputForm*>(modal)) {
                    fe.ClickControl(box->OKBtn);
                } else if (auto* p = dynamic_cast<reporting::TPreview_form*>(modal)) {
                    seen.previewCaption = p->Caption();
                    seen.page = p->QRPreview1.Model().Pages()->PageText(0);
                    fe.Flush();
                    seen.shot = fe.SaveWindowImage(*p, Shot("preview"));
                    modal->SetModalResult(ui::mrCancel);
                } else if (auto* d = dynamic_cast<assets::TCorectAmort_Frm*>(modal)) {
                    for (d->DanSchAmort.First(); !d->DanSchAmort.Eof(); d->DanSchAmort.Next())
                        seen.dialogRows += d->DanSchAmort.FieldByName("Inv_N").AsString() + " ";
                    fe.Flush();
                    seen.shot = fe.SaveWindowImage(*d, Shot("dialog"));
                    fe.ClickControl(d->BitBtn2);
                } else if (ui::Control* ok = modal->FindControl("BitBtn1")) {
                    if (modal->Name() == "FormSprCr" && reporting::ReportInfoWindow())
                        seen.summaryCaption = reporting::ReportInfoWindow()->SpravkaTitle.Caption();
                    fe.ClickControl(*ok);
                } else {
                    modal->SetModalResult(ui::mrCancel);
                }
            };
            look.SetEnabled(true);
            OpenFeature(m1, m2, m3, caption);
            ui::App().ProcessMessages();
            look.SetEnabled(false);
            main.reset();
        }
        ui::App().Reset();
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
