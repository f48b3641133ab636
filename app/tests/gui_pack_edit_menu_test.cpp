// The packing correction from the main menu on the Qt front end (offscreen): 1/703/616 opens the
// form, the packing list's number typed and left with Enter shows its order, customer and the
// pallets it was issued with, and opens the save; the form is saved as a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Keys.h"
#include "production/packing/TPackEdit_Frm.h"
#include "server/TServerMethods1Client.h"
#include "testing/SavedDocuments.h"
#include "testing/ScreenDocument.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"
#include "warehouse/posting/PackingListPosting.h"
#include "warehouse/posting/PackingListRowViews.h"

namespace app {
namespace gui_pack_edit_menu_test {

namespace fs = std::filesystem;
namespace plr = warehouse::packing_list_rows;

// Saves a packing list through the regular document save, opens the correction form from the menu,
// types the list's number and checks what the form loads. The stored values come back through the
// form's own lookup: number 75 has to bring order 9100, customer 40 with its name, and 6 pallets.
// The main form must exist before the menu row is opened and must outlive the correction form,
// which is found among its components.
TEST(GuiPackEditMenu, TheMenuRowOpensTheCorrectionThatShowsThePackingList) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    // The pictures go to the folder named by the environment, or to the temporary root if it is
    // not set; the null result is tested before a path is made of it.
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "pack-edit";
    fs::create_directories(shots);
    testkit::TestServer server("gui-pack-edit");
    server.FirmExec("INSERT INTO DBKart.Klienty (ID, Text_Text) VALUES ('40', 'Опаковки ООД')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::string order, customer, pallets;
    bool saveOpen = false, picture = false, opened = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        plr::HeaderWriter h;
        // Endoc is the number typed into the form later.
        h.SetSchDate("05.03.2024").SetZero2("0").SetZero3("0").SetEndoc("75");
        h.SetDocDate("05.03.2024").SetDFCust("40").SetZNum("9100").SetUserNo("1");
        h.SetSkladGP("11").SetPalCount("6").SetTotalSumaText("0").SetOrderClosing("False");
        std::int64_t sar1 = 0, sar2 = 0;
        std::string why;
        // ASSERT ends the test here if the save is refused and shows the reason, since the form
        // would have nothing to load.
        ASSERT_TRUE(testkit::SaveThroughSobra(ws.Proxy(), warehouse::kPackingListNed,
                                              testkit::DocumentStream({{1, h.TipRec(), h.Sud()}}),
                                              sar1, sar2, &why))
            << why;
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        ui::App().SetMainForm(main.get());
        main->Show();
        OpenFeature(1, 703, 616, "Корекция на опаковане");
        ui::App().ProcessMessages();
        for (int i = 0; i < main->ComponentCount(); ++i)
            if (auto* w = dynamic_cast<production::TPackEdit_Frm*>(main->Components(i))) {
                opened = true;
                // Keys go to the focused control, so the focus comes first. Enter then leaves the
                // field, and that is what loads the list.
                w->PackNum.SetFocus();
                fe.SendText("75");
                fe.SendKey(ui::VK_RETURN);
                ui::App().ProcessMessages();
                order = w->ZNum.Text();
                customer = w->CustEd.Text();
                pallets = w->PalCNT_ORG.Text();
                saveOpen = w->ZapisBtn.Enabled();
                fe.Flush();
                picture = fe.SaveWindowImage(*w, (shots / "PackEdit_Frm.png").string());
                w->Close();
                // The search stops once the form is closed, so the component list is not walked
                // further after it may have changed.
                break;
            }
        ui::App().ProcessMessages();
        // The application holds a plain pointer to the main form, so it is cleared before the form
        // is destroyed.
        ui::App().SetMainForm(nullptr);
        main.reset();
    }
    ui::App().Reset();
    EXPECT_TRUE(opened);
    EXPECT_EQ(order, "9100");
    EXPECT_EQ(customer, "40 - Опаковки ООД");
    EXPECT_EQ(pallets, "6");
    EXPECT_TRUE(saveOpen);
    EXPECT_TRUE(picture);
}

} // namespace gui_pack_edit_menu_test
} // namespace app
