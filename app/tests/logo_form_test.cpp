// The login dialog in local mode: the command-line prefill, the user's name and language from
// the server in this process, and the login through it (its password check and rights).
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "admin/posting/PasswordHash.h"
#include "app/LocalServerHost.h"
#include "app/TChangePass_Frm.h"
#include "app/TFormMess.h"
#include "app/TLogoForm.h"
#include "common/Settings.h"
#include "platform/core/Paths.h"
#include "platform/core/SettingsStore.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "platform/ui/TestDriver.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/ScopedSession.h"

namespace app {
namespace logo_form_test {

// These tests drive the login dialog by simulated typing and clicks against a server object in the
// same process. The fixture builds the server host, the settings store, the data module and the
// form in that order, because each later one works through an earlier one. A test enters the user
// number and moves to the password field, which looks the user up, and then starts the login,
// which checks the password and enters the firm. Results are read from the form, the connection
// and the server's own user store. The argument table at the start needs no server.
TEST(LoginArguments, Table) {
    const struct {
        std::vector<std::string> args;
        const char* user;
        const char* pass;
        bool passFocused;
    } cases[] = {
        {{}, "", "", false},
        {{"/l", "12", "secret"}, "12", "secret", true},
        {{"/L", "12", "secret"}, "", "", false},
        {{"/l"}, "", "", true},
        {{"/l", "7"}, "7", "", true},
        {{"-l", "12", "secret"}, "", "", false},
        {{"x", "/l", "12"}, "", "", false},
    };
    testkit::ScopedSession session;
    ui::TestDriver driver;
    for (const auto& c : cases) {
        // A new form for each row keeps the text and focus of one row from counting in the next.
        auto form = ui::MakeForm<TLogoForm>();
        // The switch counts only as the first argument and in lower case. Once it is recognised
        // the focus moves to the password, even when no values follow: {"/l"} leaves both fields
        // empty but still focuses PassEdit.
        ApplyLoginArguments(*form, c.args);
        // An empty list has no element 0 to read, so it needs a label of its own.
        std::string label = c.args.empty() ? "(none)" : c.args[0];
        EXPECT_EQ(form->UserEdit.Text(), c.user) << label;
        EXPECT_EQ(form->PassEdit.Text(), c.pass) << label;
        EXPECT_EQ(form->ActiveControl() == &form->PassEdit, c.passFocused) << label;
    }
}

class LogoFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The counter is static because gtest makes a new fixture object for each test. With the
        // process id it keeps folders apart both within one run and between runs in parallel.
        static std::atomic<int> n{0};
        dir_ = core::TempRoot() + "/pelva-logo-test-" + std::to_string(::getpid()) + "-" +
               std::to_string(n++);
        // Process ids are reused, and a folder left by an earlier run could bring its old data
        // into this test.
        std::filesystem::remove_all(dir_);
        host_ = std::make_unique<LocalServerHost>(dir_ + "/data", "Админ-1",
                                                  admin::PasswordCost::Minimum);
        appserver::UserRecord u;
        u.Id = 7;
        u.Name = "Иван Петров";
        u.PassHash = admin::HashPassword("abc123", admin::PasswordCost::Minimum);
        u.Lang = 1;
        u.LastFid = appserver::kDemoFirmId;
        // A login needs user 7 in three places: the user store, the demo firm's membership, and
        // the user list inside the firm's own data. The number must be the same in all of them.
        host_->Server().Store().AddUser(u);
        host_->Server().Store().AddFirmUser(appserver::kDemoFirmId, 7);
        host_->Server().Firms().Prepare(appserver::kDemoFirmId,
                                        {appserver::kDemoFirmName, {{7, u.Name, "", true}}});
        // This global takes a raw pointer while host_ keeps the ownership, so TearDown clears it
        // before the host is destroyed.
        SetLocalHost(host_.get());
        store_ = std::make_unique<core::SettingsStore>(dir_ + "/registry.ini");
        common::SetRegSettingsStore(store_.get());
        dm_ = std::make_unique<TDataSnapClient_Frm>(nullptr, dir_ + "/pelva", *store_);
        session_.DataModule = dm_.get();
        // The connection gets its local link before the form is made, so the dialog already finds
        // local mode when it is created and shown.
        dm_->ClientSQLCon.SetLocalServer(host_->Link());
        form_ = ui::MakeForm<TLogoForm>();
        form_->Show();
    }
    void TearDown() override {
        // The form goes first because it works through the module, and the module goes before the
        // host it is linked to. The global settings pointer is cleared here, while store_ itself
        // lives on until the fixture's destructor.
        form_.reset();
        dm_.reset();
        common::SetRegSettingsStore(nullptr);
        SetLocalHost(nullptr);
        host_.reset();
        std::error_code ec;
        // The overload with an error code does not throw when the folder can't be deleted, so
        // cleaning up cannot fail a test that passed.
        std::filesystem::remove_all(dir_, ec);
    }
    // Types the user number and leaves the field for the password.
    void EnterUser(const std::string& number) {
        // Setting the text alone looks nothing up. The check of the number runs when the focus
        // leaves the field, so the order of these two calls matters.
        driver_.SetText(form_->UserEdit, number);
        driver_.Focus(form_->PassEdit);
    }
    // The result of FindUser is dereferenced unchecked, so the user must exist. The hash is
    // returned by value, so a copy taken before a password change still holds the old one
    // afterwards.
    std::string StoredHash(int user) { return host_->Server().Store().FindUser(user)->PassHash; }

    // Members are destroyed in reverse order, so the session and the driver outlive the form, the
    // module and the host.
    testkit::ScopedSession session_;
    ui::TestDriver driver_;
    std::string dir_;
    std::unique_ptr<LocalServerHost> host_;
    std::unique_ptr<core::SettingsStore> store_;
    std::unique_ptr<TDataSnapClient_Frm> dm_;
    ui::Owned<TLogoForm> form_;
};

TEST_F(LogoFormTest, CreatedForLocalMode) {
    // The value -1 stands for no user yet; it is also what remains after a number that was
    // refused.
    EXPECT_EQ(common::CurrentSession().CurrentUserNo, -1);
    EXPECT_EQ(form_->Caption(), "Orvanteks Ltd.");
    EXPECT_TRUE(form_->KeyPreview());
    EXPECT_FALSE(form_->FChangeBtn.Visible());
    EXPECT_FALSE(form_->FChange_LBBG.Visible());
    EXPECT_FALSE(form_->FChange_LBEn.Visible());
    EXPECT_EQ(form_->UserEdit.Tag(), 100);
    EXPECT_EQ(form_->PassEdit.Tag(), 120);
    EXPECT_EQ(form_->PassEdit.MaxLength(), 20);
    EXPECT_EQ(form_->STimer.Interval(), 3000);
    EXPECT_FALSE(form_->STimer.Enabled());
    // 120000 ms are two minutes. The interval is set at creation, but the timer is still off
    // because nobody has logged in.
    EXPECT_EQ(form_->AutoDisconnectTimer.Interval(), 120000);
    EXPECT_FALSE(form_->AutoDisconnectTimer.Enabled());
}

TEST_F(LogoFormTest, KnownUserAndRightPasswordLogsIn) {
    EnterUser("7");
    // Leaving the number field is enough to set the session's user, the name and the language. No
    // password has been given at this point.
    EXPECT_EQ(common::CurrentSession().CurrentUserNo, 7);
    EXPECT_EQ(form_->UserLabel.Caption(), "Иван Петров");
    EXPECT_EQ(form_->LanguageIndex, 1); // the user's stored language
    EXPECT_TRUE(form_->EngBtn.Down());
    EXPECT_EQ(form_->ActiveControl(), &form_->PassEdit);
    driver_.SetText(form_->PassEdit, "abc123");
    // In local mode one click covers both the password check and the entry into the firm.
    driver_.Click(form_->StartBtn);
    EXPECT_EQ(form_->ModalResult(), ui::mrOk);
    // The server in this process logged the user into the demo firm with its rights.
    ASSERT_TRUE(dm_->ClientSQLCon.Connected());
    EXPECT_TRUE(dm_->ClientSQLCon.IsLocal());
    EXPECT_EQ(form_->CurrentFirmId, appserver::kDemoFirmId);
    // An assertion that stops the test, because the next line dereferences the rights dataset.
    ASSERT_TRUE(dm_->CDSPrava);
    EXPECT_GT(dm_->CDSPrava->RecordCount(), 0);
}

TEST_F(LogoFormTest, EnterInThePasswordFieldStarts) {
    driver_.SetText(form_->UserEdit, "7");
    // Enter in the number field moves on to the password instead of starting the login.
    driver_.PressKey(*form_, ui::VK_RETURN);
    EXPECT_EQ(form_->ActiveControl(), &form_->PassEdit);
    // The keys are sent to the form and land in the focused control, so this works only if the
    // Enter above really moved the focus.
    driver_.TypeText(*form_, "abc123");
    driver_.Click(form_->BgBtn); // a language button does not take the focus
    driver_.PressKey(*form_, ui::VK_RETURN);
    EXPECT_EQ(form_->ModalResult(), ui::mrOk);
}

TEST_F(LogoFormTest, WrongOrMissingPasswordDoesNotLogIn) {
    const struct {
        const char* user;
        const char* password;
    } cases[] = {{"7", "abc124"}, {"7", ""}, {"7", "ABC123"}};
    // The rows share one form, so each of them also shows that a refusal leaves the dialog ready
    // for another try. "ABC123" differs from the right password only in case and is refused too.
    for (const auto& c : cases) {
        EnterUser(c.user);
        driver_.SetText(form_->PassEdit, c.password);
        // An empty password is refused without a message, so an answer is queued only for the rows
        // that show one.
        if (*c.password != 0)
            driver_.OnModal("MessageForm", driver_.PressButton("OK")); // "Невалидна парола!"
        driver_.Click(form_->StartBtn);
        EXPECT_EQ(form_->ModalResult(), ui::mrNone) << c.user << " " << c.password;
        EXPECT_FALSE(form_->StartBtn.Down());
        EXPECT_TRUE(form_->BgBtn.Flat());
        EXPECT_TRUE(form_->EngBtn.Flat());
    }
}

TEST_F(LogoFormTest, WrongPasswordIsRefusedByTheServerCheck) {
    EnterUser("7");
    driver_.SetText(form_->PassEdit, "abc124");
    // The answer has to be queued before the click, because the message box opens and closes while
    // Click is still running.
    driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    driver_.Click(form_->StartBtn);
    EXPECT_EQ(form_->ModalResult(), ui::mrNone);
    EXPECT_EQ(driver_.LastMessage(), "Невалидна парола!");
    EXPECT_EQ(form_->PassEdit.Text(), "");
    // The refusal must leave the connection closed, not just the dialog open.
    EXPECT_FALSE(dm_->ClientSQLCon.Connected());
    EXPECT_FALSE(form_->LoggedIn());
}

TEST_F(LogoFormTest, UnknownUserIsReportedAndCleared) {
    std::string shown;
    // The text is copied out inside the handler, while the message form still exists. Setting the
    // modal result is what closes it.
    driver_.OnModal("FormMess", [&shown](ui::Form& f) {
        shown = static_cast<TFormMess&>(f).MessL.Caption();
        f.SetModalResult(ui::mrOk);
    });
    // EnterUser asks for the password field, but the failed lookup of 99 sends the focus back to
    // the number.
    EnterUser("99");
    EXPECT_EQ(shown, "Няма такъв потребител! ");
    EXPECT_EQ(form_->UserEdit.Text(), "");
    EXPECT_EQ(form_->ActiveControl(), &form_->UserEdit);
    EXPECT_EQ(form_->UserLabel.Caption(), "");
}

TEST_F(LogoFormTest, NonNumberIsRefused) {
    EnterUser("7a");
    // Calling front() on an empty list is undefined, so the test stops here if no message came.
    ASSERT_FALSE(driver_.Messages().empty());
    EXPECT_EQ(driver_.Messages().front().Text, "Невалиден тип на данните!");
    EXPECT_EQ(form_->UserEdit.Text(), "");
    EXPECT_EQ(form_->ActiveControl(), &form_->UserEdit);
    // "7a" is not read as 7, which is a user that exists: the session still has no user.
    EXPECT_EQ(common::CurrentSession().CurrentUserNo, -1);
}

TEST_F(LogoFormTest, PasswordFieldWithoutUserAsksForIt) {
    driver_.Focus(form_->PassEdit);
    EXPECT_EQ(driver_.LastMessage(), "Липсва номер потребител ");
    EXPECT_EQ(form_->ActiveControl(), &form_->UserEdit);
}

TEST_F(LogoFormTest, LanguageChoiceIsStoredForTheUser) {
    EnterUser("7");
    driver_.Click(form_->BgBtn);
    EXPECT_EQ(form_->LanguageSuffix, "_Text");
    EXPECT_EQ(form_->StartBtn.Caption(), "Старт");
    EXPECT_TRUE(form_->BgBtn.Down());
    EXPECT_FALSE(form_->EngBtn.Down());
    // The language was 1 in SetUp. The click writes 0 to the server's store at once, with no
    // password given and no login made.
    EXPECT_EQ(host_->Server().Store().FindUser(7)->Lang, 0);
}

// Answers the input box with the text and OK.

TEST_F(LogoFormTest, LocalPasswordChangeGoesThroughTheServer) {
    // The login comes first because the password button does nothing for a user who is not logged
    // in.
    EnterUser("7");
    driver_.SetText(form_->PassEdit, "abc123");
    driver_.Click(form_->StartBtn);
    ASSERT_TRUE(form_->LoggedIn());
    // Both the dialog and the message after it open inside the one click on PassBtn, so both
    // handlers must be in place before it.
    driver_.OnModal("ChangePass_Frm", [](ui::Form& f) {
        // The handler is registered under this form's name, which is what makes the cast valid.
        auto& dlg = static_cast<TChangePass_Frm&>(f);
        dlg.Pass1.SetText("нова99");
        dlg.Pass2.SetText("нова99");
        dlg.OKBtn.Click();
    });
    std::string shown;
    driver_.OnModal("FormMess", [&shown](ui::Form& f) {
        shown = static_cast<TFormMess&>(f).MessL.Caption();
        f.SetModalResult(ui::mrOk);
    });
    driver_.Click(form_->PassBtn);
    const std::string stored = StoredHash(7);
    EXPECT_NE(stored, "нова99");
    // The stored text is a hash, so it can't be compared with the password; it has to be verified
    // against it.
    EXPECT_TRUE(admin::VerifyPassword(stored, "нова99"));
    EXPECT_FALSE(admin::VerifyPassword(stored, "abc123"));
    EXPECT_NE(shown.find("The new password is saved."), std::string::npos) << shown;
}

TEST_F(LogoFormTest, PasswordChangeNeedsLoginAndEqualFields) {
    const std::string before = StoredHash(7);
    EnterUser("7");
    driver_.Click(form_->PassBtn); // not logged in: no dialog
    EXPECT_EQ(driver_.PendingAnswers(), 0);
    driver_.SetText(form_->PassEdit, "abc123");
    driver_.Click(form_->StartBtn);
    // Esc leaves the dialog with no message and nothing stored.
    driver_.OnModal("ChangePass_Frm", [this](ui::Form& f) { driver_.PressKey(f, ui::VK_ESCAPE); });
    driver_.Click(form_->PassBtn);
    // The message list has not been cleared since the test began, so this also covers the early
    // click and the login.
    EXPECT_TRUE(driver_.Messages().empty());
    EXPECT_EQ(StoredHash(7), before);
    // A mismatch keeps it open; only equal fields close it.
    driver_.OnModal("ChangePass_Frm", [this, &before](ui::Form& f) {
        auto& dlg = static_cast<TChangePass_Frm&>(f);
        dlg.Pass1.SetText("нова99");
        dlg.Pass2.SetText("нова98");
        // This answer is queued from inside the open dialog, as the mismatch message appears
        // within the next OKBtn.Click.
        driver_.OnModal("*", [](ui::Form& box) { box.FindControlAs<ui::Button>("OK")->Click(); });
        dlg.OKBtn.Click();
        EXPECT_EQ(driver_.LastMessage(), "Има разминаване между двете полета!");
        EXPECT_EQ(StoredHash(7), before);
        // Only the second field is corrected. The change succeeds because the refusal left the
        // first one as it was.
        dlg.Pass2.SetText("нова99");
        dlg.OKBtn.Click();
    });
    driver_.OnModal("FormMess", driver_.PressButton("OKBtn")); // message 130
    driver_.Click(form_->PassBtn);
    EXPECT_TRUE(admin::VerifyPassword(StoredHash(7), "нова99"));
}

} // namespace logo_form_test
} // namespace app
