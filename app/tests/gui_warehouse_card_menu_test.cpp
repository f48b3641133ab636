// The warehouses' card file from the main menu on the Qt front end (offscreen): row 4/702/756
// opens "Картотека - Складове" modally; on a warehouse with restrictions "Нов" copies its name,
// MOL and e-mail and clears the five boxes; the new card is saved as a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/BuiltFeatures.h"
#include "app/tests/MenuWindowDesk.h"
#include "catalogs/TFmKart_Skld.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_warehouse_card_menu_test {

TEST(GuiWarehouseCardMenu, NewOnARestrictedWarehouseCopiesItButNotItsBoxes) {
    const auto shots = apptests::MenuShots("warehouse-card-menu");
    testkit::TestServer server("gui-warehouse-card-menu");
    server.FirmExec("INSERT INTO DBKart.Kart_EMail (Id, Text_Text, EMail) VALUES ('E1', 'Офис', "
                    "'office@firm.bg');"
                    "INSERT INTO DBKart.Skld (Id, Text_Text, IdMol, MOL, Mail, Lock, Mat, Stock, "
                    "GP, MPS) VALUES ('5', 'Склад Бургас', '1', 'Демо МОЛ', 'E1', 1, 1, 0, 1, 1)");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, name, mol, molName, mail, address;
    std::vector<bool> boxes;
    bool shot = false, editable = false;
    {
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals, [&](ui::Form& f) {
            auto* card = dynamic_cast<catalogs::TFmKart_Skld*>(&f);
            if (card == nullptr)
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
        });
        RegisterBuiltFeatures();
        desk.Run(4, 702, 756, "Картотека - Складове");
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
    EXPECT_EQ(modals, std::vector<std::string>{"FmKart_Skld: Картотека - Складове"});
}

} // namespace gui_warehouse_card_menu_test
} // namespace app
