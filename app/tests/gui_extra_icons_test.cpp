// The extra icons of the main window's bar on the Qt front end (offscreen), on both roads: an icon
// with a picture shows the picture (its text as the hint), one without shows its text; the bar
// saved as a picture.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "app/tests/MenuWindowDesk.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "testing/BmpPicture.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"

namespace app {
namespace gui_extra_icons_test {

// Seeds two extra icons, one with a bitmap and one without, then reads the buttons that the main
// window made for them. Hex turns the bitmap's bytes into digits so that they can stand in the SQL
// text as a blob literal. Captions, hints and picture flags are gathered in icon order while the
// desk is alive and compared as whole lists afterwards.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
    std::string out;
    // Two digits and the closing zero that snprintf writes.
    char buf[3];
    for (std::uint8_t b : bytes) {
        std::snprintf(buf, sizeof buf, "%02X", b);
        out += buf;
    }
    return out;
}

class GuiExtraIcons : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiExtraIcons, AnIconWithAPictureShowsItAndOneWithoutItsText) {
    const auto shots = apptests::MenuShots("extra-icons");
    testkit::TestServer server("gui-extra-icons");
    // The first icon gets a 16 by 16 bitmap inside X'...', the second gets NULL and has to fall
    // back on its text.
    server.FirmExec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) "
                    "VALUES (1, 50, 50, 500, 'True');"
                    "INSERT INTO DBSys.ExtIco (Id, Spotr, Text, ActImg, Menu1, Menu2, Menu3) "
                    "VALUES (1, 1, 'Фактура', X'" +
                    Hex(testkit::BmpPicture(16, 16)) +
                    "', 1, 703, 789), (2, 1, 'Склад', NULL, 1, 705, 301)");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals;
    std::vector<std::string> captions, hints;
    std::vector<bool> pictures;
    bool shot = false;
    {
        apptests::MenuWindowDesk desk(server, GetParam(), modals);
        // The buttons are numbered from 0 although the rows have the ids 1 and 2. A missing button
        // adds nothing, so the lists come out shorter than expected and the comparisons fail.
        for (int i = 0; i < 2; ++i)
            if (auto* b = dynamic_cast<ui::SpeedButton*>(
                    desk.Main().FindComponent("ExtIcon" + std::to_string(i)))) {
                captions.push_back(b->Caption());
                hints.push_back(b->Hint());
                pictures.push_back(!b->GlyphPicture().empty());
            }
        fe.Flush();
        shot = fe.SaveWindowImage(desk.Main(), (shots / "main-bar.png").string());
    }
    ui::App().Reset();
    // The text "Фактура" moves to the hint when there is a picture; without one, "Склад" is both
    // caption and hint.
    EXPECT_EQ(captions, (std::vector<std::string>{"", "Склад"}));
    EXPECT_EQ(hints, (std::vector<std::string>{"Фактура", "Склад"}));
    EXPECT_EQ(pictures, (std::vector<bool>{true, false}));
    EXPECT_TRUE(shot);
}

INSTANTIATE_TEST_SUITE_P(, GuiExtraIcons,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_extra_icons_test
} // namespace app
