// The colour dialog: the scripted answer, cancel, and no screen.
#include <gtest/gtest.h>

#include "platform/ui/Application.h"
#include "platform/ui/ColorDialog.h"
#include "platform/ui/TestDriver.h"

namespace ui {
namespace color_dialog_test {

TEST(ColorDialogTest, TheAnswerIsTheChosenColourAndCancelKeepsTheProposedOne) {
    TestDriver driver;
    driver.OnPickColor([](Color) { return std::optional<Color>(clRed); });
    driver.OnPickColor([](Color) { return std::optional<Color>(); });
    Color c = clAqua;
    EXPECT_TRUE(ColorDialog(c));
    EXPECT_EQ(c, clRed);
    EXPECT_FALSE(ColorDialog(c));
    EXPECT_EQ(c, clRed);
    EXPECT_EQ(driver.ColorRequests(), (std::vector<Color>{clAqua, clRed}));
    EXPECT_THROW(ColorDialog(c), ScriptError);
}

TEST(ColorDialogTest, WithoutAScreenNoColourIsChosen) {
    ASSERT_EQ(App().InstalledFrontEnd(), nullptr);
    Color c = clAqua;
    EXPECT_FALSE(ColorDialog(c));
    EXPECT_EQ(c, clAqua);
}

} // namespace color_dialog_test
} // namespace ui
