// The partner mapping of warehouses and goods groups from the main menu on the Qt front end
// (offscreen): row 4/701/789 opens the window on the first customer and the first group.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "custom/misc/TGorvuKart_Frm.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_partner_mapping_menu_test {

// Stores two warehouse mappings for one customer and group, opens the mapping window from the menu
// and checks which customer, group and rows it starts on. Nothing is chosen in the window, so the
// values read are its opening state.
TEST(GuiPartnerMappingMenu, OpensOnTheFirstCustomerAndGroup) {
    const auto shots = apptests::MenuShots("partner-mapping-menu");
    testkit::TestServer server("gui-partner-mapping-menu");
    // Customer 1 and warehouse 1 are added only if missing, while the other rows must be new. Both
    // mappings belong to customer 1 and group 1, hence two rows expected; group 2 has none.
    server.FirmExec(
        "INSERT OR IGNORE INTO DBKart.Klienty (Id, Text_Text) VALUES ('1', 'Демо клиент ООД');"
        "INSERT OR IGNORE INTO DBKart.Skld (Id, Text_Text) VALUES ('1', 'Основен склад');"
        "INSERT INTO DBKart.Skld (Id, Text_Text) VALUES ('2', 'Склад Варна');"
        "INSERT INTO DBKart.Cust_grup (Id, Text_Text) VALUES ('1', 'Дистрибутори'), "
        "('2', 'Вериги');"
        "INSERT INTO DBKart.GorvuGrp (CS_ID, GR_ID, SKL, ST_GR, ALLGR) VALUES "
        "('1', '1', '1', '01,05', 0), ('1', '1', '2', '', 1)");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string caption, customer, group, name;
    int rows = -1;
    bool shot = false;
    {
        apptests::MenuWindowDesk desk(server, testkit::Mode::Local, modals);
        desk.Run(4, 701, 789, "Складове и групи стоки по клиенти");
        // The window stays open after the menu call returns, so it is searched for among the
        // application's components.
        for (int i = 0; i < ui::App().ComponentCount(); ++i)
            if (auto* w = dynamic_cast<custom::TGorvuKart_Frm*>(ui::App().Components(i))) {
                caption = w->Caption();
                customer = w->CustomerCode();
                group = w->GroupCode();
                name = w->SklName.Caption();
                rows = w->CDSKart.RecordCount();
                fe.Flush();
                shot = fe.SaveWindowImage(*w, (shots / "partner-mapping.png").string());
                w->Close();
            }
        ui::App().ProcessMessages();
    }
    ui::App().Reset();
    // The message is evaluated only when the check fails, that is when the list has a first
    // element to show.
    EXPECT_TRUE(modals.empty()) << modals.front();
    EXPECT_EQ(caption, "Складове и групи стоки по клиенти");
    EXPECT_EQ(customer, "1");
    EXPECT_EQ(group, "1");
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(name, "Основен склад");
    EXPECT_TRUE(shot);
}

} // namespace gui_partner_mapping_menu_test
} // namespace app
