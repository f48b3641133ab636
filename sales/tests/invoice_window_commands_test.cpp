// The pieces the sales invoice windows share that need no firm: the running title's step in
// both orders, the customer display's running text over Cyrillic, and the blank date field.
#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Controls.h"
#include "sales/InvoiceHeaderChecks.h"
#include "sales/InvoiceWindowCommands.h"

namespace sales {
namespace invoice_window_commands_test {

TEST(RunningTitle, WrapsAfterTheStepOrBeforeIt) {
    const struct {
        int Left;
        bool WrapFirst;
        int After;
    } cases[] = {
        {10, false, 9},     {10, true, 9},     // an ordinary step
        {-99, false, 125},  {-99, true, -100}, // the step that runs the title out
        {-100, false, 125}, {-100, true, 124}, // a title that has run out
    };
    for (const auto& c : cases) {
        ui::Label title(nullptr, "TopLabel");
        title.SetBounds(c.Left, 3, 100, 16);
        int left = c.Left;
        ScrollTitle(title, left, c.WrapFirst);
        EXPECT_EQ(left, c.After) << c.Left << (c.WrapFirst ? " wrap first" : "");
        EXPECT_EQ(title.Left(), c.After);
    }
}

TEST(RunningText, MovesOneWholeLetterToTheEnd) {
    std::string text = "Ало 1";
    RotateRunningText(text);
    EXPECT_EQ(text, "ло 1А");
    RotateRunningText(text);
    EXPECT_EQ(text, "о 1Ал");
    std::string empty;
    RotateRunningText(empty);
    EXPECT_EQ(empty, "");
}

TEST(BlankDateField, MasksWithoutDigitsAreBlank) {
    ui::MaskEdit date(nullptr, "SchDate");
    for (const char* blank : {"", "   ", "__.__.____", "  .  .    "}) {
        date.SetText(blank);
        EXPECT_TRUE(BlankDate(date)) << '"' << blank << '"';
    }
    date.SetText("01.02.2019");
    EXPECT_FALSE(BlankDate(date));
}

} // namespace invoice_window_commands_test
} // namespace sales
