// The fixed-asset reports from the main menu on the Qt front end (offscreen), on both roads:
// 3/370/371 opens its summary window under the menu caption, asks its steps and previews the
// inventory book; on the firm as the program seeds it the book and the inventory list (375) say
// that there is no data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "common/TFormGod.h"
#include "common/TFormMes.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/report/PreparedPages.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "reporting/TPreview_form.h"
#include "reporting/TSpravkaInfoForm.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_asset_reports_menu_test {

class GuiAssetReportsMenu : public ::testing::TestWithParam<testkit::Mode> {
protected:
    struct Seen {
        std::vector<std::string> steps, messages;
        std::string summaryCaption, previewCaption, page;
    };
    // Opens the feature from the main menu and answers every step with its OK button: the year
    // 2024 and the month 3; the preview's first page is read and the preview left.
    Seen Run(testkit::TestServer& server, int m1, int m2, int m3, const std::string& caption) {
        qtfe::QtFrontEnd fe;
        ui::App().Reset();
        Seen seen;
        {
            testkit::Workstation ws(server, GetParam());
            common::CurrentSession().CurrentUserNo = 1;
            auto main = ui::MakeForm<TMainForm>();
            main->Show();
            ui::Timer look(nullptr, "WorkTheReport");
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
                if (auto* god = dynamic_cast<common::TFormGod*>(modal)) {
                    god->GodCB.SetText("2024");
                    fe.ClickControl(god->OkBtn);
                } else if (auto* mes = dynamic_cast<common::TFormMes*>(modal)) {
                    mes->MesCB.SetText("3");
                    fe.ClickControl(mes->OkBtn);
                } else if (auto* p = dynamic_cast<reporting::TPreview_form*>(modal)) {
                    seen.previewCaption = p->Caption();
                    seen.page = p->QRPreview1.Model().Pages()->PageText(0);
                    modal->SetModalResult(ui::mrCancel);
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
};

TEST_P(GuiAssetReportsMenu, TheInventoryBookFromTheMainMenu) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-asset-reports-menu");
    server.FirmExec(
        "INSERT INTO DBKart.DA_Main (INV_N, Ime, Zveno_ID, Mol_ID, Bal_smetka, AmSmetka, Data_PV, "
        "Godina_PV, Broi) VALUES ('71', 'Струг', 'Z1', 'M7', '2041', '2413', '2023-05-10', 2023, "
        "1);"
        "INSERT INTO DBKart.DA_Amortiz (INV_N, Srok, Danni, Metod) VALUES ('71', 5, '20', 1);"
        "INSERT INTO DbSysA.S_AMS_A (Godina, Smetka, An1, An2, An3, DtNach, KtNach) VALUES "
        "(2024, '2041', '71', 'Z1', 'M7', 1000, 0), (2024, '2413', '2041', '71', 'Z1', 0, 300)");
    const Seen seen = Run(server, 3, 370, 371, "Инвентарна книга на ДА");
    EXPECT_EQ(seen.messages, std::vector<std::string>{});
    EXPECT_EQ(seen.steps,
              (std::vector<std::string>{"FormGod", "FormMes", "WidDnevnikForm", "RazrezInfoForm",
                                        "FormAcc", "WidDnevnikForm", "FormSprCr", "Preview_form"}));
    EXPECT_EQ(seen.summaryCaption, "Инвентарна книга на ДА");
    EXPECT_EQ(seen.previewCaption, "ИНВЕНТАРНА КНИГА НА ДЪЛГОТРАЙНИТЕ АКТИВИ");
    for (const char* want : {"ИНВЕНТАРНА КНИГА НА ДЪЛГОТРАЙНИТЕ АКТИВИ", "Струг", "ОБЩО:"})
        EXPECT_NE(seen.page.find(want), std::string::npos) << want << "\n" << seen.page;
}

// The firm as the program seeds it has no asset: the book and the inventory list say so.
TEST_P(GuiAssetReportsMenu, ASeededFirmHasNoDataForTheBookAndTheList) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    testkit::TestServer server("gui-asset-reports-fresh");
    EXPECT_EQ(Run(server, 3, 370, 371, "Инвентарна книга на ДА").messages,
              std::vector<std::string>{"Няма  данни за справката!"});
    EXPECT_EQ(Run(server, 3, 370, 375, "Инвентаризационен опис на ДА").messages,
              std::vector<std::string>{"Няма  данни"});
}

INSTANTIATE_TEST_SUITE_P(, GuiAssetReportsMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_asset_reports_menu_test
} // namespace app
