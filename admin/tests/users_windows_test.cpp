// The users and rights windows on both roads: the rights editor's trees, its additions and
// deletions by level, its save, copy and print; the new user window's OK button, taken number
// and save; the deletion window; the mail settings with the passwords in the user's own store;
// the extended data card whose refused save changes nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "admin/TMailNastr.h"
#include "admin/posting/PasswordHash.h"
#include "admin/posting/UserAdministration.h"
#include "admin/users/TExtendPotr_frm.h"
#include "admin/users/TForm670.h"
#include "admin/users/TNewUserForm.h"
#include "admin/users/TPravaForm.h"
#include "appserver/AppServer.h"
#include "common/CatalogLookupImpl.h"
#include "common/ClientSession.h"
#include "common/Settings.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Keys.h"
#include "reporting/FixedCodeForms.h"
#include "reporting/TPreview_form.h"
#include "testing/FirmModes.h"
#include "testing/PreviewPages.h"

namespace admin {
namespace users_windows_test {

// Both user 12 and the new user 14 get this password, and Relogin uses it too. It must therefore
// pass the rule of at least 8 characters that the import test sees enforced; it has 11, five of
// them Cyrillic, so hashing is exercised on more than plain ASCII.
constexpr const char* kPassword = "Проба-2026!";

// Fixture for window tests that run against a test server. User 1 works in the session and user 12
// is the one changed, copied to or deleted. Each test registers a handler for a modal form by its
// name and then calls ShowModal; the handler plays the user and must close the form so that
// ShowModal can return.
class UsersWindows : public testkit::FirmModes {
protected:
    void Prepare(testkit::TestServer& server) override {
        server.AddUser(12, "Тест", kPassword, false, {appserver::kDemoFirmId}, false);
    }
    // The base is set up first because the later steps build on it. The standing handler for
    // MessageForm presses OK on plain messages, and their texts stay readable through driver_.
    // Questions open as DlgForm, which it does not answer, so a test that expects one registers
    // its own reply.
    void SetUp() override {
        FirmModes::SetUp();
        common::SetCatalogLookup(&lookup_);
        reporting::InstallPreviewWindow();
        common::CurrentSession().CurrentUserNo = 1;
        driver_.OnModal("MessageForm", driver_.PressButton("OK"));
    }
    // The lookup registered in SetUp is a member of this fixture. Unregistering it here keeps the
    // global pointer from outliving the object it points to.
    void TearDown() override {
        common::SetCatalogLookup(nullptr);
        FirmModes::TearDown();
    }
    // Reads the rights from the server's firm database and not from the window, so a test sees
    // what was really saved and not what the form still holds in Rights.
    std::vector<MenuRight> Stored(int user) {
        return StoredUserRights(*Server().BorrowFirm(), user);
    }
    long long Count(const std::string& sql) { return Value(sql).AsLargeInt(); }
    // The top node of the left tree whose text starts with "<id>. ".
    static ui::TreeNode* Group(ui::TreeView& tree, const std::string& id) {
        // Starts at 1 because node 0 is the tree's heading. The ". " added to the number keeps "6"
        // from matching a node such as "60. ...". With no match the result is null, so a caller
        // that goes on to the children has to check it.
        for (int i = 1; i < tree.TopCount(); ++i)
            if (tree.Top(i)->Text().rfind(id + ". ", 0) == 0)
                return tree.Top(i);
        return nullptr;
    }
    // Typing alone does not look the user up; leaving the field does. The last step moves the
    // focus to the tree for that reason, and any message about the number has been shown by the
    // time this returns.
    void ChooseUser(TPravaForm& f, const std::string& number) {
        driver_.Focus(f.edPotr);
        driver_.SetText(f.edPotr, number);
        driver_.Focus(f.TreeView1);
    }
    std::vector<std::string> Shown() {
        std::vector<std::string> out;
        for (const auto& m : driver_.Messages())
            out.push_back(m.Text);
        return out;
    }
    // Searches the messages of the whole test. LastMessage is enough only when nothing else was
    // shown after the text in question.
    bool WasShown(const std::string& text) {
        for (const auto& m : driver_.Messages())
            if (m.Text == text)
                return true;
        return false;
    }
    common::CatalogLookupImpl lookup_;
};

TEST_P(UsersWindows, BothTreesAndAWholeGroupSavedForTheChosenUser) {
    std::string left, right;
    int groups = 0;
    // The form is a temporary that is gone once the ShowModal statement ends, so what is checked
    // later is copied into locals that the handler captures by reference.
    driver_.OnModal("PravaForm", [&](ui::Form& form) {
        auto& f = static_cast<TPravaForm&>(form);
        left = f.TreeView1.Top(0)->Text();
        right = f.POTRTree.Top(0)->Text();
        groups = f.TreeView1.TopCount();
        driver_.Click(f.AddBtn); // no user yet
        ChooseUser(f, "12");
        EXPECT_EQ(f.NmL.Caption(), "Тест");
        f.TreeView1.UserSelect(Group(f.TreeView1, "4"));
        driver_.Click(f.AddBtn);
        EXPECT_GT(f.Rights.size(), 0u);
        // Two top nodes are the heading and group 4. Selecting a top node and pressing AddBtn adds
        // the leaves below it, not just the node.
        EXPECT_EQ(f.POTRTree.TopCount(), 2);
        driver_.Click(f.RecBtn);
        f.Close();
    });
    ui::MakeForm<TPravaForm>()->ShowModal();
    EXPECT_EQ(left, "Всички права");
    EXPECT_EQ(right, "Права на потребителя");
    EXPECT_GT(groups, 4);
    EXPECT_TRUE(WasShown("Не е избран № потребител ")) << ::testing::PrintToString(Shown());
    EXPECT_TRUE(WasShown("Правата на потребителя са записани! "))
        << ::testing::PrintToString(Shown());
    const auto stored = Stored(12);
    ASSERT_FALSE(stored.empty());
    // Two checks together prove the whole group was saved: no stored right lies outside group 4,
    // and their number equals the rows SVIRAL3 holds for that group.
    for (const auto& r : stored)
        EXPECT_EQ(r.L1, 4);
    EXPECT_EQ(static_cast<long long>(stored.size()),
              Count("SELECT count(*) FROM DBPelva.SVIRAL3 WHERE SVIRAL1_id = 4"));
}

TEST_P(UsersWindows, AdditionsAndDeletionsByLevel) {
    driver_.OnModal("PravaForm", [&](ui::Form& form) {
        auto& f = static_cast<TPravaForm&>(form);
        ChooseUser(f, "12");
        ui::TreeNode* group = Group(f.TreeView1, "6");
        ASSERT_NE(group, nullptr);
        // The left tree has three levels here: the group, its subgroups and the leaves. Only
        // leaves count as rights, so one selected leaf gives exactly one entry in Rights.
        ui::TreeNode* users = group->Item(0);
        ui::TreeNode* leaf = users->Item(0);
        f.TreeView1.UserSelect(leaf);
        driver_.Click(f.AddBtn);
        EXPECT_EQ(f.Rights.size(), 1u);
        driver_.Click(f.AddBtn);
        EXPECT_EQ(driver_.LastMessage(), "Потребителят вече притежава това право!");
        EXPECT_EQ(f.Rights.size(), 1u);
        // The whole group replaces the partial copy: each leaf once.
        f.TreeView1.UserSelect(group);
        driver_.Click(f.AddBtn);
        // The expected size is the sum of the leaves under each subgroup. The leaf added before is
        // among them, so a result of leaves + 1 would mean that it was kept twice.
        int leaves = 0;
        for (int i = 0; i < group->Count(); ++i)
            leaves += group->Item(i)->Count();
        EXPECT_EQ(static_cast<int>(f.Rights.size()), leaves);
        ASSERT_EQ(f.POTRTree.TopCount(), 2);
        // The second level removes its leaves; the last leaf of a group takes its parents.
        f.POTRTree.UserSelect(f.POTRTree.Top(1)->Item(0));
        driver_.Click(f.DelBtn);
        // The first subgroup on the right is compared with the first on the left, which relies on
        // both trees keeping the same order.
        EXPECT_EQ(static_cast<int>(f.Rights.size()), leaves - users->Count());
        // Node 0 is the heading, not a right, so deleting it is refused with a message and Rights
        // stays as it was.
        f.POTRTree.UserSelect(f.POTRTree.Top(0));
        driver_.Click(f.DelBtn);
        EXPECT_EQ(driver_.LastMessage(), "Изтриването невъзможно!");
        // The group is fetched again on each pass because a deletion changes the tree and can
        // remove parent nodes. The inner loop goes down to the first leaf. The loop ends when the
        // last leaf takes its subgroup and group with it, leaving only the heading.
        while (f.POTRTree.TopCount() > 1) {
            ui::TreeNode* n = f.POTRTree.Top(1);
            while (n->Count() > 0)
                n = n->Item(0);
            f.POTRTree.UserSelect(n);
            driver_.Click(f.DelBtn);
        }
        EXPECT_TRUE(f.Rights.empty());
        f.Close();
    });
    ui::MakeForm<TPravaForm>()->ShowModal();
    // RecBtn was not pressed, so the additions and deletions stayed in the window and the server
    // still has no rights for user 12.
    EXPECT_TRUE(Stored(12).empty());
}

// Levels are separated by '*', and each one has to begin with its number. The first path gives 6,
// 60 and 650; a middle level without a number, or a path of only two levels, gives no result
// instead of a partly filled right.
TEST_P(UsersWindows, TheRightPathGivesItsThreeIds) {
    const auto r = TPravaForm::ParseRightPath("6. Администриране*60. Потребители*650. Права");
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (MenuRight{6, 60, 650}));
    EXPECT_FALSE(TPravaForm::ParseRightPath("6. А*Б*650. В"));
    EXPECT_FALSE(TPravaForm::ParseRightPath("6. А*60. Б"));
}

TEST_P(UsersWindows, AnUnknownUserIsRefusedAndCopyAndPrintReachTheServer) {
    testkit::PreviewPages pages;
    driver_.OnModal("PravaForm", [&](ui::Form& form) {
        auto& f = static_cast<TPravaForm&>(form);
        ChooseUser(f, "77");
        EXPECT_EQ(driver_.LastMessage(), "Несъществуващ номер потребител!");
        EXPECT_EQ(f.edPotr.Text(), "");
        ChooseUser(f, "1");
        // Registered before the click because CopyPrava opens this question modally. The chosen
        // user 1 is the source, and the number typed here, 12, is the target.
        driver_.OnModal("FormPotr", [](ui::Form& ask) {
            static_cast<reporting::TFormPotr&>(ask).PtrEd.SetText("12");
            ask.SetModalResult(ui::mrOk);
        });
        driver_.Click(f.CopyPrava);
        // The window still has user 1 chosen after the copy. Choosing 12 makes the printout his,
        // which the heading "№12 - Тест" confirms below.
        ChooseUser(f, "12");
        testkit::CatchPreviewPages(driver_, pages);
        driver_.Click(f.PrintBtn);
        f.Close();
    });
    ui::MakeForm<TPravaForm>()->ShowModal();
    EXPECT_TRUE(WasShown("Копирането завърши успешно!"));
    EXPECT_EQ(Stored(12), Stored(1));
    ASSERT_TRUE(pages);
    EXPECT_EQ(testkit::PrintedTexts(pages, "Potrebitel"), (std::vector<std::string>{"№12 - Тест"}));
}

TEST_P(UsersWindows, NewUserOkOnlyWithNumberPasswordAndANameAndATakenNumberRefused) {
    driver_.OnModal("NewUserForm", [&](ui::Form& form) {
        auto& f = static_cast<TNewUserForm&>(form);
        EXPECT_FALSE(f.OkBtn.Enabled());
        driver_.Focus(f.newuser);
        // Number 1 is taken. Moving to NewPass runs newuserExit, which empties the field, reports
        // the number and takes the focus back, so the active control is newuser again and not
        // NewPass.
        driver_.SetText(f.newuser, "1");
        driver_.Focus(f.NewPass);
        EXPECT_EQ(f.newuser.Text(), "");
        EXPECT_EQ(f.ActiveControl(), &f.newuser);
        driver_.SetText(f.newuser, "14");
        driver_.Focus(f.NewPass);
        driver_.SetText(f.NewPass, kPassword);
        // Number 14 and a password are not enough without a name. Any one of the three name fields
        // will do, and the test fills only the alternative one to show that.
        EXPECT_FALSE(f.OkBtn.Enabled());
        driver_.Focus(f.NewNmAlt);
        driver_.SetText(f.NewNmAlt, "Alt");
        EXPECT_TRUE(f.OkBtn.Enabled());
        EXPECT_EQ(f.NewPass.PasswordChar(), U'*');
        driver_.Click(f.OkBtn);
        EXPECT_EQ(driver_.LastMessage(), "Новият потребител е записан!");
        // After a successful save the window is emptied for the next user, which also disables
        // OkBtn again.
        EXPECT_EQ(f.NewNmAlt.Text(), "");
        EXPECT_FALSE(f.OkBtn.Enabled());
        f.Close();
    });
    ui::MakeForm<TNewUserForm>()->ShowModal();
    EXPECT_TRUE(WasShown("Вече съществува потребител с този номер! "))
        << ::testing::PrintToString(Shown());
    // A new user exists in two places, the server's login store and the SPOTR row, and both are
    // checked. The password is compared through VerifyPassword because the store keeps a hash.
    const auto login = Server().Server().Store().FindUser(14);
    ASSERT_TRUE(login);
    EXPECT_TRUE(VerifyPassword(login->PassHash, kPassword));
    EXPECT_EQ(Value("SELECT SPOTRNm_TextAlt FROM DBPelva.SPOTR WHERE SPOTR_Id = 14").AsString(),
              "Alt");
}

TEST_P(UsersWindows, ImportedUsersGoThroughTheServerAndBadRowsAreListed) {
    data::MemTable rows;
    for (const char* f : {"SPOTR_Id", "SPOTRNm_Text", "SPOTR_Pass"})
        rows.AddFieldDef(f, data::FieldType::String, 60);
    rows.CreateDataSet();
    // One good row and two bad ones: 22 has no password and the third has no number. Rows are
    // counted from 1 and accepted rows count too, so the refusals read 2 and 3. A refused row does
    // not stop the others, and 22 gets no login.
    rows.AppendRecord({"21", "Първи", "парола-2026"});
    rows.AppendRecord({"22", "Втори", ""});
    rows.AppendRecord({"", "Трети", "парола-2026"});
    const auto refused = AddImportedUsers(rows);
    EXPECT_EQ(refused, (std::vector<std::string>{"Ред 2: Паролата трябва да е поне 8 знака!",
                                                 "Ред 3: Невалиден номер потребител!"}));
    const auto login = Server().Server().Store().FindUser(21);
    ASSERT_TRUE(login);
    EXPECT_TRUE(VerifyPassword(login->PassHash, "парола-2026"));
    EXPECT_TRUE(IsPasswordHash(
        Value("SELECT SPOTR_Pass FROM DBPelva.SPOTR WHERE SPOTR_Id = 21").AsString()));
    EXPECT_FALSE(Server().Server().Store().FindUser(22));
}

TEST_P(UsersWindows, DeletionAsksThenRemovesTheUser) {
    driver_.OnModal("Form670", [&](ui::Form& form) {
        auto& f = static_cast<TForm670&>(form);
        driver_.Click(f.OkBtn);
        EXPECT_EQ(driver_.LastMessage(), "Не е избран № потребител ");
        driver_.Focus(f.edPotr);
        driver_.SetText(f.edPotr, "12");
        // Answering No must leave the window as it was: the name found for number 12 is still
        // shown, so the second click can go straight to the question again. The later handler for
        // the same form takes over with Yes.
        driver_.OnModal("DlgForm", driver_.PressButton("NoBtn"));
        driver_.Click(f.OkBtn);
        EXPECT_EQ(f.NmL.Caption(), "Тест");
        driver_.OnModal("DlgForm", driver_.PressButton("YesBtn"));
        driver_.Click(f.OkBtn);
        EXPECT_EQ(driver_.LastMessage(), "Потребителят е изтрит!");
        f.Close();
    });
    ui::MakeForm<TForm670>()->ShowModal();
    // The login and the SPOTR row both have to go; either one left behind would be half a
    // deletion.
    EXPECT_FALSE(Server().Server().Store().FindUser(12));
    EXPECT_EQ(Count("SELECT count(*) FROM DBPelva.SPOTR WHERE SPOTR_Id = 12"), 0);
}

TEST_P(UsersWindows, MailPasswordsStayInTheUsersOwnSettings) {
    Exec("INSERT OR REPLACE INTO DBSys.ASYS (VidRab, SubRab, Nomer, VidNastr, Nastr) VALUES "
         "(500, 500, 500, 0, 'true')");
    {
        auto f = ui::MakeForm<TMailNastr>();
        EXPECT_TRUE(f->SmtpActive.Checked());
        EXPECT_EQ(f->SmtpPASS.Text(), "");
        f->SmtpSRV.SetText("smtp.example.com");
        // 70000 is above 65535, the highest TCP port, so saving returns false and the same open
        // form can be corrected to 587.
        f->SmtpPrt.SetText("70000");
        EXPECT_FALSE(f->SaveBtnClick());
        EXPECT_EQ(driver_.LastMessage(), "Невалиден порт!");
        f->SmtpPrt.SetText("587");
        // Unmasked only once typed in this opening.
        f->MaskedKeyDown(f->SmtpPASS, ui::VK_F8, ui::ssCtrl | ui::ssAlt);
        EXPECT_EQ(f->SmtpPASS.PasswordChar(), U'*');
        f->SmtpPASS.SetText("таен-пароль");
        f->MaskedKeyDown(f->SmtpPASS, ui::VK_F8, ui::ssCtrl | ui::ssAlt);
        EXPECT_EQ(f->SmtpPASS.PasswordChar(), 0u);
        EXPECT_EQ(f->Pop3PASS.PasswordChar(), U'*');
        EXPECT_TRUE(f->SaveBtnClick());
        // After the save the field no longer holds the typed text and is masked again, so the
        // password cannot be uncovered from the open window.
        EXPECT_NE(f->SmtpPASS.Text(), "таен-пароль");
        EXPECT_EQ(f->SmtpPASS.PasswordChar(), U'*');
    }
    EXPECT_EQ(common::ReadRegSetting(kSmtpPasswordValue, kMailSubKey), "таен-пароль");
    EXPECT_EQ(Value("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 500 AND SubRab = 500 AND "
                    "Nomer = 500 AND VidNastr = 0")
                  .AsString(),
              "TRUE");
    EXPECT_EQ(Count("SELECT count(*) FROM DBSys.ASYS WHERE VidRab = 500 AND SubRab = 500 AND "
                    "VidNastr = 3"),
              0);
    // Opened again the password is kept unless typed anew; another user sees none.
    {
        // On a second opening the field is not empty, yet what it shows is not the password.
        // Saving without typing must therefore leave the stored value alone and not write the
        // shown text over it.
        auto f = ui::MakeForm<TMailNastr>();
        EXPECT_FALSE(f->SmtpPASS.Text().empty());
        EXPECT_TRUE(f->SaveBtnClick());
    }
    EXPECT_EQ(common::ReadRegSetting(kSmtpPasswordValue, kMailSubKey), "таен-пароль");
    Exec("INSERT INTO DBPelva.Prava VALUES (12, 6, 999, 9992)");
    // From here the session belongs to user 12. He sees the mail server, which is shared, but an
    // empty password, because that lies in the settings of the user who typed it.
    Relogin({12, kPassword, appserver::kDemoFirmId});
    auto other = ui::MakeForm<TMailNastr>();
    EXPECT_EQ(other->SmtpPASS.Text(), "");
    EXPECT_EQ(other->SmtpSRV.Text(), "smtp.example.com");
}

TEST_P(UsersWindows, TheCardSavesThroughTheServerAndARefusalChangesNothing) {
    Exec("UPDATE DBPelva.SPOTR SET Email = 'old@example.com' WHERE SPOTR_Id = 12");
    driver_.OnModal("ExtendPotr_frm", [&](ui::Form& form) {
        auto& f = static_cast<TExtendPotr_frm&>(form);
        f.GoToKey("12");
        EXPECT_EQ(f.DBEdit2.Text(), "old@example.com");
        driver_.Click(f.btnEdit);
        driver_.SetText(f.DBEdit2, "new@example.com");
        driver_.SetText(f.DBEdit3, "0888123456");
        driver_.Click(f.btnOK);
        EXPECT_EQ(f.DBEdit2.Text(), "new@example.com");
        // The trigger makes each UPDATE of SPOTR fail, which forces the server to refuse a card
        // that is otherwise valid. Only the start of the message is compared, since the server's
        // reason may follow it.
        Exec("CREATE TRIGGER DBPelva.KeepCard BEFORE UPDATE ON SPOTR BEGIN SELECT RAISE(ABORT, "
             "'диск'); END");
        driver_.Click(f.btnEdit);
        driver_.SetText(f.DBEdit2, "lost@example.com");
        driver_.Click(f.btnOK);
        EXPECT_EQ(driver_.LastMessage().rfind("Данните на потребителя не са записани!", 0), 0u)
            << driver_.LastMessage();
        EXPECT_EQ(f.DBEdit2.Text(), "new@example.com");
        Exec("DROP TRIGGER DBPelva.KeepCard");
        f.Close();
    });
    ui::MakeForm<TExtendPotr_frm>()->ShowModal();
    EXPECT_EQ(Value("SELECT Email || '|' || GSM FROM DBPelva.SPOTR WHERE SPOTR_Id = 12").AsString(),
              "new@example.com|0888123456");
}

// TEST_P bodies run only for the parameters of an instantiation, which this line supplies for the
// fixture.
PELVA_BOTH_MODES(UsersWindows);

} // namespace users_windows_test
} // namespace admin
