// The generic table editor from the main menu on the Qt front end (offscreen), on both roads:
// the Shell cards' list of menu 4/701 opens TFormnom with the columns of its column list and its
// buttons, within an 800-pixel screen, saved as a picture; a new code typed there is stored on
// "Изход" and becomes the last chosen code.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/TFormnom.h"
#include "app/tests/MenuWindowDesk.h"
#include "common/ClientSession.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_code_list_editor_test {

class GuiCodeListEditor : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiCodeListEditor, TheMenuRowOpensTheEditorAndANewCodeIsStored) {
    const auto shots = apptests::MenuShots("code-list-editor");
    testkit::TestServer server("gui-code-list-editor");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals, columns;
    std::string caption, lastCode;
    bool shot = false, seen = false, closed = false;
    int width = 0, height = 0;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& f) {
            auto* w = dynamic_cast<TFormnom*>(&f);
            if (w == nullptr)
                return;
            seen = true;
            caption = w->Caption();
            for (const auto& c : w->NOMDBGrid.ShownColumns())
                columns.push_back(c.Title);
            w->btnNew.Click();
            w->NOMDBGrid.SetSelectedIndex(0);
            w->NOMDBGrid.UserSetText("07");
            w->NOMDBGrid.SetSelectedIndex(1);
            w->NOMDBGrid.UserSetText("Карта за гориво");
            width = w->Width();
            height = w->Height();
            fe.Flush();
            shot = fe.SaveWindowImage(*w, (shots / "formnom-shell-cards.png").string());
            w->BtnExit.Click();
            closed = w->ModalResult() == ui::mrOk;
        });
        desk.Run(4, 701, 798, "798. Картотека - карти Shell");
        lastCode = common::CurrentSession().LastCardKey;
    }
    ui::App().Reset();
    EXPECT_TRUE(seen);
    EXPECT_EQ(caption, "798. Картотека - карти Shell");
    EXPECT_EQ(columns, (std::vector<std::string>{"Код", "Наименование"}));
    EXPECT_LE(width, 800);
    EXPECT_LE(height, 800);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(closed);
    const auto stored = server.OpenFirm()->Db().QueryValue(
        "SELECT Text_Text FROM DBKart.Shell_Kart WHERE Id = '07'");
    EXPECT_EQ(stored.IsNull() ? "(none)" : stored.AsString(), "Карта за гориво");
    EXPECT_EQ(lastCode, "07");
}

INSTANTIATE_TEST_SUITE_P(, GuiCodeListEditor,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_code_list_editor_test
} // namespace app
