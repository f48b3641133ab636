// The extraction dialog driven from the keyboard: the numbers typed straight through, the
// button offered only for whole numbers, a prefilled document ready at once, Esc leaving it.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "ledger/TIzvlForm.h"
#include "platform/ui/TestDriver.h"

namespace ledger {
namespace extraction_dialog_test {

// Opens the real dialog under a test driver and plays a user's keystrokes on it. Ask registers a
// script for the form, calls the function that shows it and returns its answer; the four strings
// of the fixture go in as the prefilled numbers and come out as the result. The scripts check the
// focus and the state of the button on the way, and each of them has to close the form, by the
// button or by Esc, for the call to return.
class ExtractionDialog : public ::testing::Test {
protected:
    // Runs the dialog for NED with the texts given; the script acts on it.
    bool Ask(std::int64_t ned, const std::function<void(TIzvlForm&)>& script) {
        // Registered before the call below, which does not return until the form has closed. The
        // cast to a reference throws if the form is of another type.
        driver_.OnModal("IzvlForm", [&](ui::Form& f) { script(dynamic_cast<TIzvlForm&>(f)); });
        const bool ok = AskExtractedDocumentNumbers(ned, year, month, sar1, sar2);
        // Checks that no prepared answer was left unused.
        EXPECT_EQ(driver_.PendingAnswers(), 0);
        return ok;
    }
    void Enter(TIzvlForm& f) { driver_.PressKey(f, ui::VK_RETURN); }

    ui::TestDriver driver_;
    std::string year, month, sar1, sar2;
};

TEST_F(ExtractionDialog, NumbersTypedStraightThroughOfferTheButton) {
    const bool ok = Ask(609, [&](TIzvlForm& f) {
        EXPECT_EQ(f.Caption(), "Извличане на документи");
        EXPECT_EQ(f.NEDL.Caption(), "609");
        // All four fields are still empty, so there is nothing to extract yet.
        EXPECT_FALSE(f.IzvlB.Enabled());
        EXPECT_EQ(f.ActiveControl(), &f.GodE);
        driver_.TypeText(f, "2012"); // not among the listed years
        Enter(f);
        EXPECT_EQ(f.ActiveControl(), &f.MesE);
        driver_.TypeText(f, "3");
        Enter(f);
        EXPECT_EQ(f.ActiveControl(), &f.ANE1);
        // The hyphen ends the first number and moves on to the second, so a range can be typed in
        // one go as 10-20.
        driver_.TypeText(f, "10-");
        EXPECT_EQ(f.ActiveControl(), &f.ANE2);
        EXPECT_EQ(f.ANE1.Text(), "10");
        EXPECT_EQ(f.ANE2.Text(), "") << "the hyphen is not typed";
        EXPECT_FALSE(f.IzvlB.Enabled());
        driver_.TypeText(f, "20");
        Enter(f);
        // Enter in the last field finds four whole numbers, turns the button on and moves to it,
        // so one more Enter accepts.
        EXPECT_TRUE(f.IzvlB.Enabled());
        EXPECT_EQ(f.ActiveControl(), &f.IzvlB);
        Enter(f); // presses the focused button
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(year + "/" + month + " " + sar1 + "-" + sar2, "2012/3 10-20");
}

TEST_F(ExtractionDialog, AnythingButWholeNumbersKeepsTheButtonOff) {
    struct Case {
        const char* Year;
        const char* Month;
        const char* Sar1;
        const char* Sar2;
        bool Enabled;
    };
    // Each of the first four rows spoils one field: a letter, an empty text, a decimal point, a
    // space inside. The last row is whole throughout.
    const Case cases[] = {
        {"20a2", "3", "10", "20", false},  {"2012", "", "10", "20", false},
        {"2012", "3", "1.5", "20", false}, {"2012", "3", "10", "2 0", false},
        {"2005", "12", "10", "20", true},
    };
    for (const Case& c : cases) {
        Ask(609, [&](TIzvlForm& f) {
            f.GodE.SetText(c.Year);
            f.MesE.SetText(c.Month);
            f.ANE1.SetText(c.Sar1);
            // The last field is filled through the driver and left with Tab, so the button is
            // looked at after the user has moved on.
            driver_.Focus(f.ANE2);
            driver_.SetText(f.ANE2, c.Sar2);
            driver_.PressKey(f, ui::VK_TAB);
            EXPECT_EQ(f.IzvlB.Enabled(), c.Enabled)
                << c.Year << " " << c.Month << " " << c.Sar1 << " " << c.Sar2;
            // Closes the form whether or not the button was offered.
            driver_.PressKey(f, ui::VK_ESCAPE);
        });
    }
    // Once offered, a field made wrong takes it back.
    Ask(609, [&](TIzvlForm& f) {
        f.GodE.SetText("2012");
        f.MesE.SetText("3");
        f.ANE1.SetText("10");
        driver_.SetText(f.ANE2, "20");
        driver_.PressKey(f, ui::VK_TAB);
        ASSERT_TRUE(f.IzvlB.Enabled());
        // Only the year changes here, so leaving any one field must check the numbers again.
        driver_.SetText(f.GodE, "20a2");
        driver_.PressKey(f, ui::VK_TAB);
        EXPECT_FALSE(f.IzvlB.Enabled());
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
}

TEST_F(ExtractionDialog, EscLeavesWithoutTheNumbers) {
    year = "2012";
    const bool ok = Ask(789, [&](TIzvlForm& f) {
        driver_.TypeText(f, "1");
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
    EXPECT_FALSE(ok);
    // The typed 1 stayed in the form; after Esc the caller's own value is unchanged.
    EXPECT_EQ(year, "2012");
}

TEST_F(ExtractionDialog, APrefilledDocumentCanBeTakenAtOnce) {
    year = "2012";
    month = "3";
    sar1 = "10";
    sar2 = "20";
    EXPECT_TRUE(Ask(609, [&](TIzvlForm& f) {
        EXPECT_TRUE(f.IzvlB.Enabled());
        // With all four numbers given, the focus starts on the button and a single Enter is
        // enough.
        EXPECT_EQ(f.ActiveControl(), &f.IzvlB);
        Enter(f);
    }));
    // Without the second number the user types it first.
    sar2.clear();
    EXPECT_FALSE(Ask(609, [&](TIzvlForm& f) {
        EXPECT_FALSE(f.IzvlB.Enabled());
        driver_.PressKey(f, ui::VK_ESCAPE);
    }));
}

TEST_F(ExtractionDialog, TabReachesEveryField) {
    Ask(609, [&](TIzvlForm& f) {
        std::vector<std::string> order;
        // The name is noted before each Tab, so the first entry is the control focused on opening.
        // IzvlB is not among the five because the fields are empty and it is disabled.
        for (int i = 0; i < 5; ++i) {
            order.push_back(f.ActiveControl() ? f.ActiveControl()->Name() : "");
            driver_.PressKey(f, ui::VK_TAB);
        }
        EXPECT_EQ(order, (std::vector<std::string>{"GodE", "MesE", "ANE1", "ANE2", "OtkazB"}));
        driver_.PressKey(f, ui::VK_ESCAPE);
    });
}

} // namespace extraction_dialog_test
} // namespace ledger
