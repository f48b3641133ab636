// Users and rights from the main menu on both roads, on the program's own seed: the administrator
// created at the first start adds a user in 6/60/600, gives him menu 4 in 6/60/650, and the new
// user logs in and sees exactly that group; saving one's own rights rebuilds the main menu at once
// and closes the window; the mail settings open once the service code is set; the three-language
// text entry hands its texts to the main window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/TMailNastr.h"
#include "admin/posting/PasswordHash.h"
#include "admin/posting/ServiceAccessCode.h"
#include "admin/users/TNewUserForm.h"
#include "admin/users/TPravaForm.h"
#include "app/BuiltFeatures.h"
#include "app/FeatureDispatch.h"
#include "app/ShellServices.h"
#include "app/TMainForm.h"
#include "app/TTextInForm.h"
#include "appserver/AppServer.h"
#include "common/ClientSession.h"
#include "platform/ui/Application.h"
#include "platform/ui/InputBox.h"
#include "server/TDataSnapClient_Frm.h"
#include "testing/FirmModes.h"

namespace users_menu_test {

constexpr const char* kPassword = "Проба-2026!";

class UsersMenu : public testkit::FirmModes {
protected:
    void SetUp() override {
        FirmModes::SetUp();
        app::RegisterBuiltFeatures();
        app::InstallShellServices();
        common::CurrentSession().CurrentUserNo = 1;
    }
    void TearDown() override {
        ui::App().SetMainForm(nullptr);
        main_.reset();
        FirmModes::TearDown();
    }
    void ShowMain() {
        main_ = ui::MakeForm<app::TMainForm>();
        ui::App().SetMainForm(main_.get());
        main_->Show();
    }
    // The captions of the visible top items of the main menu.
    std::vector<std::string> MenuGroups() {
        std::vector<std::string> out;
        for (int i = 0; i < main_->MainM.Items().Count(); ++i)
            if (main_->MainM.Items().Items(i)->Visible())
                out.push_back(main_->MainM.Items().Items(i)->Caption());
        return out;
    }
    // Every message of the program's windows answered with OK.
    void AnswerMessages(int n) {
        for (int i = 0; i < n; ++i)
            driver_.OnModal("*", [](ui::Form& f) { f.SetModalResult(ui::mrOk); });
    }
    static ui::TreeNode* Group(ui::TreeView& tree, const std::string& id) {
        for (int i = 1; i < tree.TopCount(); ++i)
            if (tree.Top(i)->Text().rfind(id + ". ", 0) == 0)
                return tree.Top(i);
        return nullptr;
    }
    void Choose(admin::TPravaForm& f, const std::string& user) {
        driver_.Focus(f.edPotr);
        driver_.SetText(f.edPotr, user);
        driver_.Focus(f.TreeView1);
    }

    ui::Owned<app::TMainForm> main_;
};

TEST_P(UsersMenu, TheFirstAdministratorAddsAUserWhoSeesTheMenuHeWasGiven) {
    bool okBefore = true;
    driver_.OnModal("NewUserForm", [&](ui::Form& form) {
        auto& f = static_cast<admin::TNewUserForm&>(form);
        okBefore = f.OkBtn.Enabled();
        driver_.Focus(f.newuser);
        driver_.SetText(f.newuser, "12");
        driver_.Focus(f.NewPass);
        driver_.SetText(f.NewPass, kPassword);
        driver_.Focus(f.NewNmGb);
        driver_.SetText(f.NewNmGb, "New User");
        driver_.Click(f.OkBtn);
        f.Close();
    });
    app::OpenFeature(6, 60, 600, "600. Нов потребител");
    EXPECT_FALSE(okBefore);
    EXPECT_EQ(driver_.LastMessage(), "Новият потребител е записан!");
    const auto login = Server().Server().Store().FindUser(12);
    ASSERT_TRUE(login);
    EXPECT_TRUE(admin::IsPasswordHash(login->PassHash));
    EXPECT_EQ(Value("SELECT SPOTR_Pass FROM DBPelva.SPOTR WHERE SPOTR_Id = 12").AsString(),
              login->PassHash);

    driver_.OnModal("PravaForm", [&](ui::Form& form) {
        auto& f = static_cast<admin::TPravaForm&>(form);
        Choose(f, "12");
        f.TreeView1.UserSelect(Group(f.TreeView1, "4"));
        driver_.Click(f.AddBtn);
        AnswerMessages(1); // coded message 1000
        driver_.Click(f.RecBtn);
        f.Close();
    });
    app::OpenFeature(6, 60, 650, "650. Права на потребителите");

    Relogin({12, kPassword, appserver::kDemoFirmId});
    common::CurrentSession().CurrentUserNo = 12;
    ShowMain();
    const auto groups = MenuGroups();
    ASSERT_EQ(groups.size(), 1u);
    EXPECT_EQ(groups.front().rfind("4. ", 0), 0u) << groups.front();
}

TEST_P(UsersMenu, SavingOnesOwnRightsRebuildsTheMenuAndClosesTheWindow) {
    ShowMain();
    const auto before = MenuGroups();
    ASSERT_GT(before.size(), 2u);
    int result = 0;
    driver_.OnModal("PravaForm", [&](ui::Form& form) {
        auto& f = static_cast<admin::TPravaForm&>(form);
        Choose(f, "1");
        // Group 3 taken away.
        ui::TreeNode* reports = nullptr;
        for (int i = 1; i < f.POTRTree.TopCount(); ++i)
            if (f.POTRTree.Top(i)->Text().rfind("3. ", 0) == 0)
                reports = f.POTRTree.Top(i);
        ASSERT_NE(reports, nullptr);
        f.POTRTree.UserSelect(reports);
        driver_.Click(f.DelBtn);
        AnswerMessages(1);
        driver_.Click(f.RecBtn);
        result = f.ModalResult();
        if (result == 0)
            f.Close();
    });
    app::OpenFeature(6, 60, 650, "650. Права на потребителите");
    EXPECT_EQ(result, ui::mrOk);
    const auto after = MenuGroups();
    EXPECT_EQ(after.size(), before.size() - 1);
    for (const auto& g : after)
        EXPECT_NE(g.rfind("3. ", 0), 0u) << g;
}

TEST_P(UsersMenu, MailSettingsOpenOnceTheServiceCodeIsSet) {
    Exec("INSERT INTO DBSys.AdminSettings (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES (" +
         std::to_string(admin::kServiceCodeVidRab) + ", " +
         std::to_string(admin::kServiceCodeSubRab) + ", " +
         std::to_string(admin::kServiceCodeNomer) + ", " +
         std::to_string(admin::kServiceCodeVidNastr) + ", '" + admin::HashServiceCode("482913") +
         "')");
    driver_.OnModal("PasswordDlg", [](ui::Form& f) {
        static_cast<ui::TInputForm&>(f).Value.SetText("482913");
        f.SetModalResult(ui::mrOk);
    });
    bool masked = false;
    driver_.OnModal("MailNastr", [&](ui::Form& form) {
        auto& f = static_cast<admin::TMailNastr&>(form);
        masked = f.SmtpPASS.PasswordChar() != 0 && f.Pop3PASS.PasswordChar() != 0;
        f.QuitBtn.Click();
    });
    app::OpenFeature(6, 999, 9992, "9992. Настройки на пощата");
    EXPECT_TRUE(masked);
    EXPECT_EQ(driver_.PendingAnswers(), 0);
}

TEST_P(UsersMenu, TheTextEntryHandsItsThreeTextsToTheMainWindow) {
    ShowMain();
    driver_.OnModal("TextInForm", [&](ui::Form& form) {
        auto& f = static_cast<app::TTextInForm&>(form);
        EXPECT_EQ(f.ActiveControl(), &f.TextEdit);
        driver_.SetText(f.TextEdit, "Стока");
        driver_.Focus(f.EditGb);
        driver_.SetText(f.EditGb, "Goods");
        driver_.Focus(f.EditAlt);
        driver_.SetText(f.EditAlt, "Waren");
        driver_.Click(f.QuitBtn);
    });
    EXPECT_EQ(main_->TextIn(), ui::mrCancel);
    EXPECT_EQ(main_->Tb, "Стока");
    EXPECT_EQ(main_->TGb, "Goods");
    EXPECT_EQ(main_->TAlt, "Waren");
}

PELVA_BOTH_MODES(UsersMenu);

} // namespace users_menu_test
