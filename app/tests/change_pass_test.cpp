// The new-password dialog driven as a user would: the rule and the match checked on "Запис",
// Enter moving on, Esc and "Отказ" leaving without a message.
#include <gtest/gtest.h>

#include "app/TChangePass_Frm.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TestDriver.h"

namespace app {
namespace change_pass_test {

// Checks the new-password dialog by typing into its fields and pressing its buttons and keys
// through a TestDriver. The modal tests queue a handler first and then call ShowModal, which runs
// it and returns the dialog's result. When a save is refused, a message box opens on top of the
// dialog, and the action built here answers it; it must be given only to a message form with an
// "OK" button.
ui::TestDriver::Action PressOk() {
    return [](ui::Form& f) {
        static_cast<ui::MessageForm&>(f).FindControlAs<ui::Button>("OK")->Click();
    };
}

TEST(ChangePassForm, RuleAndMatchCheckedOnlyOnSave) {
    struct Case {
        const char* first;
        const char* second;
        const char* message; // none: the dialog closes with OK
    };
    // The rows also fix the order of the checks: "abcd" has no digit either, yet the length is
    // reported. Four characters fail and five pass, "_" is enough to satisfy the symbol rule, and
    // the two fields are compared only once the first value is acceptable.
    const Case cases[] = {
        {"", "", "Не отговаря на условието за дължина!"},
        {"abcd", "abcd", "Не отговаря на условието за дължина!"},
        {"12345", "12345", "Паролата трябва да съдържа поне един символ(буква)!"},
        {"абвгд", "абвгд", "Паролата трябва да съдържа поне една цифра!"},
        {"_1234", "_1235", "Има разминаване между двете полета!"},
        {"абв12", "абв12", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        ui::TestDriver driver;
        auto form = ui::MakeForm<TChangePass_Frm>();
        int result = -1;
        driver.OnModal("ChangePass_Frm", [&](ui::Form&) {
            driver.SetText(form->Pass1, c.first);
            driver.PressKey(*form, ui::VK_TAB); // leaving a field checks nothing
            driver.SetText(form->Pass2, c.second);
            EXPECT_TRUE(driver.Messages().empty());
            // Queued before the click, which does not return until the message is answered. The
            // accepted row opens no message and so queues nothing.
            if (c.message)
                driver.OnModal("*", PressOk());
            driver.Click(form->OKBtn);
            if (c.message) {
                EXPECT_EQ(driver.LastMessage(), c.message);
                EXPECT_EQ(form->ModalResult(), ui::mrNone);
                // A refused save leaves the dialog open with mrNone, so Esc is needed to end
                // ShowModal, which then returns mrCancel.
                driver.PressKey(*form, ui::VK_ESCAPE);
            }
        });
        result = form->ShowModal();
        EXPECT_EQ(result, c.message ? ui::mrCancel : ui::mrOk);
    }
}

TEST(ChangePassForm, EscAndCancelLeaveWithoutAMessage) {
    for (bool esc : {true, false}) {
        // Neither value would pass the length rule, so an empty message list shows that leaving
        // skips the checks.
        for (const char* typed : {"", "abc"}) {
            ui::TestDriver driver;
            auto form = ui::MakeForm<TChangePass_Frm>();
            driver.OnModal("ChangePass_Frm", [&](ui::Form&) {
                driver.SetText(form->Pass1, typed);
                if (esc)
                    driver.PressKey(*form, ui::VK_ESCAPE);
                else
                    driver.Click(form->CancelBtn);
            });
            EXPECT_EQ(form->ShowModal(), ui::mrCancel);
            EXPECT_TRUE(driver.Messages().empty());
        }
    }
}

TEST(ChangePassForm, EnterActsAsTab) {
    ui::TestDriver driver;
    auto form = ui::MakeForm<TChangePass_Frm>();
    form->Show();
    EXPECT_EQ(form->Pass1.PasswordChar(), U'*');
    // The first value is valid and the second field is still empty, so if Enter saved, the
    // mismatch message would appear.
    driver.SetText(form->Pass1, "абв12");
    driver.PressKey(*form, ui::VK_RETURN);
    EXPECT_TRUE(driver.Messages().empty());
    EXPECT_EQ(form->ActiveControl(), &form->Pass2);
    EXPECT_EQ(form->ModalResult(), ui::mrNone);
}

TEST(ChangePassForm, ShowButtonTogglesBothFields) {
    ui::TestDriver driver;
    auto form = ui::MakeForm<TChangePass_Frm>();
    form->SpeedButton1Click();
    // A password character of 0 means the text is shown as typed; the second click brings the mask
    // back.
    EXPECT_EQ(form->Pass1.PasswordChar(), 0u);
    EXPECT_EQ(form->Pass2.PasswordChar(), 0u);
    form->SpeedButton1Click();
    EXPECT_EQ(form->Pass2.PasswordChar(), U'*');
}

} // namespace change_pass_test
} // namespace app
