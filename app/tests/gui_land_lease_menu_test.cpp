// The land-lease settings and card files from the main menu on the Qt front end (offscreen), on
// a fresh firm: 4/560/561 opens the owners card with "Нов" and the find field, and 560, 562 to
// 569 open their windows; each is saved as a picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/FeatureDispatch.h"
#include "app/TMainForm.h"
#include "common/ClientSession.h"
#include "contracts/landlease/LandLeaseCards.h"
#include "platform/core/Paths.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/Timer.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_land_lease_menu_test {

namespace fs = std::filesystem;

// Opens ten menu rows one after another from one main form, with a single timer answering
// whichever modal form is active. The timer notes each form's class and caption, saves its picture
// and cancels it, which lets the OpenFeature call return and the loop move on. The notes therefore
// follow the order of the rows, and the expectations read them by index.
TEST(GuiLandLeaseMenu, TheMenuRowsOpenTheSettingsAndTheCards) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* out = std::getenv("PELVA_TEST_OUT");
    const fs::path shots = fs::path(out ? out : core::TempRoot()) / "land-lease-menu";
    fs::create_directories(shots);
    testkit::TestServer server("gui-land-lease");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> seen;
    int pictures = 0;
    bool ownersNew = false, ownersFind = false;
    {
        testkit::Workstation ws(server, testkit::Mode::Local);
        common::CurrentSession().CurrentUserNo = 1;
        auto main = ui::MakeForm<TMainForm>();
        ui::App().SetMainForm(main.get());
        main->Show();
        ui::Timer answer(nullptr, "Answer");
        answer.SetInterval(50);
        answer.OnTimer = [&](ui::Component&) {
            ui::Form* modal = ui::App().ActiveModalForm();
            // A form that already has a result may still be the active one on a later tick.
            // Skipping it keeps each window to one note and one picture, on which both counts of
            // ten rest.
            if (modal == nullptr || modal->ModalResult() != ui::mrNone)
                return;
            seen.push_back(modal->ClassName() + ": " + modal->Caption());
            if (auto* owners = dynamic_cast<contracts::TOwners*>(modal)) {
                // Visible and enabled are both required, so a button that is drawn but greyed out
                // does not count.
                ownersNew = owners->btnNew.Visible() && owners->btnNew.Enabled();
                ownersFind = owners->edFind.Visible() && owners->edFind.Enabled();
            }
            fe.Flush();
            // The file is named after the form, so two forms with the same name would write to one
            // picture while both were counted.
            if (fe.SaveWindowImage(*modal, (shots / (modal->Name() + ".png")).string()))
                ++pictures;
            modal->SetModalResult(ui::mrCancel);
        };
        // Must be running before the first row opens, as nothing else in the test closes the
        // dialogs.
        answer.SetEnabled(true);
        const std::pair<int, const char*> rows[] = {{560, "Настройка на модул Аренда"},
                                                    {561, "Картотека - Собственици"},
                                                    {562, "Картотека - Наследници"},
                                                    {563, "Картотека - Общини"},
                                                    {564, "Картотека - Землища"},
                                                    {565, "Картотека - Земеделски масиви"},
                                                    {566, "Картотека - Земеделски площи"},
                                                    {567, "Картотека - Рентни вноски"},
                                                    {568, "Картотека - Договори за аренда"},
                                                    {569, "Разпределение на рентата"}};
        // Features run from 560 upwards without a gap, so the note at index i belongs to 560 + i;
        // index 5, for example, is 565.
        for (const auto& [feature, caption] : rows) {
            OpenFeature(4, 560, feature, caption);
            ui::App().ProcessMessages();
        }
        answer.SetEnabled(false);
    }
    ui::App().Reset();
    // An ASSERT, because the checks below index as far as 9. A row that opens no dialog, or one
    // that opens two, changes the size and stops the test before the indexes shift.
    ASSERT_EQ(seen.size(), 10u);
    // The captions compared are the windows' own, which can differ from the menu caption passed to
    // OpenFeature, so the class name is what tells apart windows with the same title.
    EXPECT_EQ(seen[0], "TAgroNAstrFrm: Настройка на модул Аренда");
    EXPECT_EQ(seen[1], "TOwners: PELVA '98");
    EXPECT_EQ(seen[4], "TAreaKart: PELVA '98");
    EXPECT_EQ(seen[5], "TAgroMasKart: 565.Картотека - Земеделск масиви");
    EXPECT_EQ(seen[7], "TARVnoskaFrm: PELVA '98");
    EXPECT_EQ(seen[8], "TKartAGDg: PELVA '98");
    EXPECT_EQ(seen[9], "TRentaPrc: Отношение за запределяне на рентата ...");
    EXPECT_TRUE(ownersNew);
    EXPECT_TRUE(ownersFind);
    EXPECT_EQ(pictures, 10);
}

} // namespace gui_land_lease_menu_test
} // namespace app
