// The settings dialog's exchange and restriction pages from the main menu on the Qt front end
// (offscreen), on both roads: 4/802/881, then "Фактуриране" / "Филтри (Потребител - складове)"
// chosen in the tree shows the header row of the users' filters and one row per filter; each
// page of the family is saved as a picture.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/settings/TForm881.h"
#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/DBGrid.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_exchange_settings_test {

// Opens the settings dialog from its menu row over two seeded user filters and inspects it inside
// the desk's callback, while it is still up. The callback first selects the filter page through
// the tree and reads its grid, then walks four pages by caption to picture them. What it reads
// goes into local variables, which are checked once the desk has ended.
class GuiExchangeSettings : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiExchangeSettings, TheFilterPageShowsItsHeaderAndARowPerFilter) {
    // The picture names are the same in both modes, so each mode gets its own folder.
    const auto shots =
        apptests::MenuShots(std::string("settings-exchange-") +
                            (GetParam() == testkit::Mode::Local ? "local" : "server"));
    testkit::TestServer server("gui-settings-exchange");
    server.AddUser(5, "Петър Колев", "x5555");
    // The filters store only user numbers. The name expected in the grid, "5 - Петър Колев", comes
    // from the user added just above.
    server.FirmExec("INSERT INTO DBPelva.FiltUsrSkl (UsrId, SKL, RON) VALUES (1, '', 'False'), "
                    "(5, '1', 'True')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::string page, band, caption;
    // rows starts at -1 so that a grid that was not found is told apart from an empty one, which
    // would give 0.
    int rows = -1, pictures = 0;
    bool bands = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            auto* w = dynamic_cast<admin::TForm881*>(&f);
            if (w == nullptr)
                return;
            // The parent's text is compared too, so a node with the same text in another branch is
            // not selected. The null test comes first because a node may have no parent.
            for (ui::TreeNode* n : w->TreeView1.Nodes())
                if (n->Text() == "Филтри (Потребител - складове)" && n->Parent() != nullptr &&
                    n->Parent()->Text() == "Фактуриране")
                    w->TreeView1.UserSelect(n);
            // Read before the loop below switches pages, so it shows where the choice in the tree
            // led.
            page = w->PageControl1.ActivePage()->Caption();
            auto* grid = dynamic_cast<ui::DBGrid*>(
                w->PageByCaption("Филтри (Потребител - складове)")->Find("UsrGrd"));
            // The cast gives null when "UsrGrd" is missing or is not a DBGrid; the values then
            // keep their starting state and the checks fail.
            if (grid != nullptr) {
                rows = grid->RowCount();
                bands = grid->HasHeadingBands();
                band = grid->Columns().front().Band;
                caption = grid->CellText(1, 1);
            }
            const std::vector<std::pair<const char*, const char*>> family = {
                {"Филтри (Потребител - складове)", "user-filters"},
                {"Импорт / Експорт", "import-export"},
                {"Импорт от текстови файлове", "text-import"},
                {"Ограничения", "restrictions"}};
            for (const auto& [name, file] : family) {
                w->ASelectPage(w->AFindPage(name));
                fe.Flush();
                if (fe.SaveWindowImage(*w, (shots / (std::string(file) + ".png")).string()))
                    ++pictures;
            }
        });
        desk.Run(4, 802, 881, "881. Настройка на системата");
    }
    ui::App().Reset();
    EXPECT_EQ(page, "Филтри (Потребител - складове)");
    EXPECT_TRUE(bands);
    EXPECT_EQ(band, "Потребител - № (избира се с F10)");
    EXPECT_EQ(rows, 2);
    EXPECT_EQ(caption, "5 - Петър Колев");
    // One picture for each entry of family. The counter is never set back, so a second visit to
    // the dialog would push it past 4.
    EXPECT_EQ(pictures, 4);
}

INSTANTIATE_TEST_SUITE_P(, GuiExchangeSettings,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_exchange_settings_test
} // namespace app
