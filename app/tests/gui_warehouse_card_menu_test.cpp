// The warehouses' card file from the main menu on the Qt front end (offscreen): row 4/702/756
// opens "Картотека - Складове" modally; on a warehouse with restrictions "Нов" copies its name,
// MOL and e-mail and clears the five boxes; the new card is saved as a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "catalogs/TFmKart_Skld.h"
#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_warehouse_card_menu_test {

namespace fs = std::filesystem;

TEST(GuiWarehouseCardMenu, NewOnARestrictedWarehouseCopiesItButNotItsBoxes) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "warehouse-card-menu";
    fs::create_directories(shots);
    testkit::TestServer server("gui-warehouse-card-menu");
    server.FirmExec("INSERT INTO DBKart.Kart_EMail (Id, Text_Text, EMail) VALUES ('E1', 'Офис', "
                    "'office@firm.bg');"
                    "INSERT INTO DBKart.Skld (Id, Text_Text, IdMol, MOL, Mail, Lock, Mat, Stock, "
                    "GP, MPS) VALUES ('5', 'Склад Бургас', '1', 'Демо МОЛ', 'E1', 1, 1, 0, 1, 1)");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string caption, name, mol, molName, mail, address;
    std::vector<bool> boxes;
    bool shot = false, editable = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        RegisterBuiltFeatures();
        auto main = ui::MakeForm<TMainForm>();
        ui::App().SetMainForm(main.get());
        main->Show();
        ui::Timer answer(nullptr, "Answer");
        answer.SetInterval(50);
        answer.OnTimer = [&](ui::Component&) {
            auto* card = dynamic_cast<catalogs::TFmKart_Skld*>(ui::App().ActiveModalForm());
            if (card == nullptr || card->ModalResult() != ui::mrNone)
                return;
            caption = card->Caption();
            card->GoToKey("5");
            card->btnNewClick();
            name = card->DBEdit2.Text();
            mol = card->IdMol.Text();
            molName = card->molname.Text();
            mail = card->DBEdit3.Text();
            address = card->DBText1.Caption();
            for (ui::CheckBox* b : {&card->DBCheckBox1, &card->DBCheckBox2, &card->DBCheckBox3,
                                    &card->DBCheckBox4, &card->DBCheckBox5})
                boxes.push_back(b->Checked());
            editable = card->LockPan.Enabled() && card->SklColor.Enabled();
            fe.Flush();
            shot = fe.SaveWindowImage(*card, (shots / "warehouse-card-new.png").string());
            card->btnEscClick();
            card->SetModalResult(ui::mrCancel);
        };
        answer.SetEnabled(true);
        OpenFeature(4, 702, 756, "Картотека - Складове");
        ui::App().ProcessMessages();
        answer.SetEnabled(false);
        ui::App().SetMainForm(nullptr);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_EQ(caption, "Картотека - Складове");
    EXPECT_EQ(name, "Склад Бургас");
    EXPECT_EQ(mol, "1");
    EXPECT_EQ(molName, "Демо МОЛ");
    EXPECT_EQ(mail, "E1");
    EXPECT_EQ(address, "office@firm.bg");
    EXPECT_EQ(boxes, std::vector<bool>(5, false));
    EXPECT_TRUE(editable);
    EXPECT_TRUE(shot);
}

} // namespace gui_warehouse_card_menu_test
} // namespace app
