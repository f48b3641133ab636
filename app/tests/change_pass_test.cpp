// The new-password dialog driven as a user would: the rule on leaving the first field, the
// match check, Enter moving on, and closing only with two equal fields.
#include <gtest/gtest.h>

#include "app/TChangePass_Frm.h"
#include "platform/ui/Keys.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TestDriver.h"

namespace app {
namespace {

ui::TestDriver::Action PressOk() {
    return [](ui::Form& f) {
        static_cast<ui::MessageForm&>(f).FindControlAs<ui::Button>("OK")->Click();
    };
}

TEST(ChangePassForm, RuleMessagesWhenLeavingTheFirstField) {
    struct Case {
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {"abcd", "Не отговаря на условието за дължина!"},
        {"12345", "Паролата трябва да съдържа поне един символ(буква)!"},
        {"абвгд", "Паролата трябва да съдържа поне една цифра!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        ui::TestDriver driver;
        auto form = ui::MakeForm<TChangePass_Frm>();
        form->Show();
        driver.SetText(form->Pass1, c.typed);
        driver.OnModal("*", PressOk());
        driver.PressKey(*form, ui::VK_TAB);
        EXPECT_EQ(driver.LastMessage(), c.message);
        EXPECT_EQ(form->ActiveControl(), &form->Pass1);
    }
}

TEST(ChangePassForm, GoodPasswordMovesOnAndEnterActsAsTab) {
    ui::TestDriver driver;
    auto form = ui::MakeForm<TChangePass_Frm>();
    form->Show();
    EXPECT_EQ(form->Pass1.PasswordChar(), U'*');
    driver.SetText(form->Pass1, "абв12");
    driver.PressKey(*form, ui::VK_RETURN);
    EXPECT_TRUE(driver.Messages().empty());
    EXPECT_EQ(form->ActiveControl(), &form->Pass2);
    EXPECT_EQ(form->ModalResult(), ui::mrNone);
}

TEST(ChangePassForm, MismatchKeepsTheDialogOpen) {
    ui::TestDriver driver;
    auto form = ui::MakeForm<TChangePass_Frm>();
    driver.OnModal("ChangePass_Frm", [&](ui::Form&) {
        driver.SetText(form->Pass1, "_1234");
        driver.OnModal("*", PressOk());
        driver.SetText(form->Pass2, "_1235");
        driver.OnModal("*", PressOk());
        form->OKBtn.Click();
        EXPECT_EQ(form->ModalResult(), ui::mrNone);
        EXPECT_EQ(driver.LastMessage(), "Има размеаване между двете полета!");
        driver.SetText(form->Pass2, "_1234");
        form->OKBtn.Click();
    });
    EXPECT_EQ(form->ShowModal(), ui::mrOk);
    EXPECT_EQ(form->Pass1.Text(), "_1234");
}

TEST(ChangePassForm, ShowButtonTogglesBothFields) {
    ui::TestDriver driver;
    auto form = ui::MakeForm<TChangePass_Frm>();
    form->SpeedButton1Click();
    EXPECT_EQ(form->Pass1.PasswordChar(), 0u);
    EXPECT_EQ(form->Pass2.PasswordChar(), 0u);
    form->SpeedButton1Click();
    EXPECT_EQ(form->Pass2.PasswordChar(), U'*');
}

} // namespace
} // namespace app
