// The movement card by account group from the main menu's row 3/312/706 on the Qt front end
// (offscreen): its steps answered for goods of warehouse 1 in March 2025, the card previewed
// with the month's receipt and issue. The screenshot goes to <build>/app/screenshots/movement/.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/TMainForm.h"
#include "app/tests/ShotDir.h"
#include "common/ClientSession.h"
#include "common/ReportSteps.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/report/PreviewModel.h"
#include "platform/ui/Application.h"
#include "reporting/FixedCodeForms.h"
#include "reporting/RadioChoiceForms.h"
#include "reporting/ReportStepInstall.h"
#include "reporting/TFormDateGrp.h"
#include "reporting/TFormPeriodi.h"
#include "reporting/TFormSprCr.h"
#include "reporting/TPreview_form.h"
#include "testing/GuiSteps.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_movement_card_menu_test {

namespace fs = std::filesystem;

// Seeds one receipt and one issue of a single item, opens the card from the menu and answers its
// dialogs from a repeated step. The step runs while OpenFeature is still waiting on a modal form,
// so it looks up the active one and acts by its class, whatever order the dialogs come in. At the
// preview it keeps the first page's text and a picture, which are checked after the windows are
// gone. Ok presses the button named BitBtn1 and does nothing on a form without one.
void Ok(ui::Form& f) {
    if (auto* b = dynamic_cast<ui::Button*>(f.FindControl("BitBtn1")))
        b->Click();
}

TEST(GuiMovementCardMenu, GoodsOfMarchFromTheMenu) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const fs::path shots = fs::path(apptests::ShotDir()) / "movement";
    fs::create_directories(shots);
    testkit::TestServer server("gui-movement-card");
    // The receipt of 3 March brings 10 for 20 and the issue of 10 March takes 4 for 8, which
    // leaves 6 for 12. An1 and An2 hold the warehouse '1' and the item 'S1' inserted just before,
    // so the card can find their names.
    server.FirmExec(
        "INSERT OR REPLACE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Основен склад');"
        "INSERT OR REPLACE INTO DBKart.Mat (Id, Text_Text) VALUES ('S1', 'Стока едно');"
        "INSERT INTO DbSysA.S_MST_A (Smetka, An1, An2, Godina, Mesec, \"No\", NED, NDoc, "
        "DataSch, SAR1, SAR2, SARN, NStat, KolDt, SumDt) VALUES ('304', '1', 'S1', 2025, 3, 1, "
        "725, '101', '2025-03-03', 1, 1, 1, 1, 10, 20);"
        "INSERT INTO DbSysD.S_MST_D (Smetka, An1, An2, Godina, Mesec, \"No\", NED, NDoc, "
        "DataSch, SAR1, SAR2, SARN, NStat, KolKt, SumKt) VALUES ('304', '1', 'S1', 2025, 3, 2, "
        "789, '102', '2025-03-10', 2, 1, 1, 1, 4, 8);");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    // Declared outside the block because the preview they are filled from no longer exists when
    // they are checked.
    bool shot = false;
    std::string pageText;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        main->Show();
        RegisterBuiltFeatures();
        InstallShellServices();
        reporting::InstallReportSteps();
        testkit::GuiSteps steps(
            [&] {
                // Null between two dialogs; every cast below then gives null and the step does
                // nothing.
                ui::Form* modal = ui::App().ActiveModalForm();
                if (auto* preview = dynamic_cast<reporting::TPreview_form*>(modal)) {
                    // The step can come round again before the closed preview has gone; a picture
                    // already saved ends it here.
                    if (shot)
                        return;
                    fe.Flush();
                    // Read before the close button is pressed, while the preview still holds its
                    // pages.
                    pageText = preview->QRPreview1.Model().Pages()->PageText(0);
                    shot = fe.SaveWindowImage(*preview, (shots / "movement-card.png").string());
                    preview->CloseBTN.Click();
                } else if (auto* period = dynamic_cast<reporting::TFormPeriodi*>(modal)) {
                    // The period takes in both seeded dates, and the same two texts are looked for
                    // on the page.
                    period->Start.SetText("01.03.2025");
                    period->Fin.SetText("31.03.2025");
                    Ok(*period);
                } else if (auto* kind = dynamic_cast<reporting::TMatOrStokaForm*>(modal)) {
                    // Indexes count from 0, so this is the second choice, the goods.
                    kind->Group.SetItemIndex(1);
                    Ok(*kind);
                } else if (auto* warehouse = dynamic_cast<reporting::TSkladForm*>(modal)) {
                    warehouse->NSkladE.SetText("1");
                    Ok(*warehouse);
                } else if (modal != nullptr && (dynamic_cast<reporting::TFormDateGrp*>(modal) ||
                                                dynamic_cast<reporting::TMaterialForm*>(modal) ||
                                                dynamic_cast<reporting::TFormSprCr*>(modal))) {
                    // These dialogs are accepted with the values they open with.
                    Ok(*modal);
                }
            },
            300);
        // Must run before OpenFeature: the modal dialogs are answered from inside that call, and
        // nothing else here would close them.
        steps.Start();
        OpenFeature(3, 312, 706, "Движение на материални запаси");
        steps.Stop();
        main.reset();
        // The hooks and the preview factory below outlive this test's objects, so both are cleared
        // for the tests that follow in the same process.
        common::SetReportStepHooks({});
    }
    ui::App().Reset();
    report::SetPreviewWindowFactory(nullptr);
    // Also proves that the chain of dialogs reached the preview, since shot is set nowhere else.
    EXPECT_TRUE(shot);
    EXPECT_NE(pageText.find("КАРТА ЗА ДВИЖЕНИЕТО НА МАТЕРИАЛНИ ЗАПАСИ"), std::string::npos)
        << pageText;
    EXPECT_NE(pageText.find("За периода:01.03.2025 - 31.03.2025"), std::string::npos) << pageText;
    EXPECT_NE(pageText.find("Стока едно"), std::string::npos) << pageText;
}

} // namespace gui_movement_card_menu_test
} // namespace app
