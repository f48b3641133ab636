// Users and rights from the main menu on the Qt front end (offscreen): 6/60/600 opens the new user
// window with OK disabled, 6/999/9992 the mail settings with the passwords masked once the
// service code is given, and the fresh installation's path: the first administrator adds user 12
// in 600, gives him menu 4 in 650 (both trees shown), and user 12's main window shows that group.
// Each window is saved as a picture.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "admin/TMailNastr.h"
#include "admin/posting/ServiceAccessCode.h"
#include "admin/users/TNewUserForm.h"
#include "admin/users/TPravaForm.h"
#include "app/ShellServices.h"
#include "app/TMainForm.h"
#include "app/tests/MenuWindowDesk.h"
#include "common/ClientSession.h"
#include "platform/qt/QtFrontEnd.h"
#include "platform/ui/Application.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Timer.h"
#include "testing/BothModes.h"
#include "testing/TestServer.h"
#include "testing/Workstation.h"

namespace app {
namespace gui_users_menu_test {

// Takes one new user from creation to first logon, in each of two modes. The first block opens
// three menu rows on a desk, where a callback fills in each window by its type and a timer answers
// the message boxes. What it stores on the test server is the input of the second block, which
// logs on as the new user with this same password and reads the groups of his main menu. The
// blocks therefore cannot be swapped, and both add to one list of saved pictures.
constexpr const char* kPassword = "Проба-2026!";

// The parameter is the mode, given both to the desk and to the later workstation, so the two
// halves of a run use the same one.
class GuiUsersMenu : public ::testing::TestWithParam<testkit::Mode> {};

TEST_P(GuiUsersMenu, TheUsersWindowsOpenFromTheMenuAndTheNewUserSeesHisGroup) {
    const auto shots = apptests::MenuShots("users-menu");
    testkit::TestServer server("gui-users-menu");
    // The service code is stored as a hash, while the callback types the plain digits into the
    // password dialog. The two must be changed together, or the mail settings do not open.
    server.FirmExec("INSERT INTO DBSys.AdminSettings (VidRab, SubRab, Nomer, VidNastr, Nastr) "
                    "VALUES (" +
                    std::to_string(admin::kServiceCodeVidRab) + ", " +
                    std::to_string(admin::kServiceCodeSubRab) + ", " +
                    std::to_string(admin::kServiceCodeNomer) + ", " +
                    std::to_string(admin::kServiceCodeVidNastr) + ", '" +
                    admin::HashServiceCode("482913") + "')");
    qtfe::QtFrontEnd fe;
    ui::App().Reset();
    std::vector<std::string> modals, boxes;
    bool okDisabled = false, masked = false, bothTrees = false;
    std::string chosenName;
    std::vector<std::string> saved;
    // A name is added only when its picture was really saved, so the count of four at the end
    // stands for the mail settings, the new user, the rights and the new user's menu.
    const auto shot = [&](ui::Form& f, const std::string& name) {
        fe.Flush();
        if (fe.SaveWindowImage(f, (shots / name).string()))
            saved.push_back(name);
    };
    {
        bool looking = false;
        apptests::MenuWindowDesk desk(server, GetParam(), modals, [&](ui::Form& modal) {
            // A message box the look opens runs the canceller's timer again inside it.
            if (looking)
                return;
            // The flag is cleared at the end of the callback and no branch returns before that. A
            // return added in between would leave it set, and later windows would go unanswered.
            looking = true;
            // An input form with another name does not match here and falls through to the other
            // branches, so the code is typed only into the password dialog.
            if (auto* code = dynamic_cast<ui::TInputForm*>(&modal);
                code && modal.Name() == "PasswordDlg") {
                code->Value.SetText("482913");
                modal.SetModalResult(ui::mrOk);
            } else if (auto* mail = dynamic_cast<admin::TMailNastr*>(&modal)) {
                masked = mail->SmtpPASS.PasswordChar() != 0 && mail->Pop3PASS.PasswordChar() != 0;
                shot(modal, "users-mail-settings.png");
            } else if (auto* add = dynamic_cast<admin::TNewUserForm*>(&modal)) {
                // Read before anything is typed, since the point is the button's state on an empty
                // form.
                okDisabled = !add->OkBtn.Enabled();
                shot(modal, "users-new-user.png");
                apptests::TypeInto(add->newuser, "12");
                apptests::TypeInto(add->NewPass, kPassword);
                apptests::TypeInto(add->NewNmGb, "New User");
                add->OkBtn.SetFocus();
                add->OkBtn.Click();
            } else if (auto* rights = dynamic_cast<admin::TPravaForm*>(&modal)) {
                apptests::TypeInto(rights->edPotr, "12");
                // The focus leaves the number field before the name is read, so that the name
                // belongs to the user just typed.
                rights->TreeView1.SetFocus();
                chosenName = rights->NmL.Caption();
                // The search starts at 1, so top node 0 is not picked. The prefix includes the dot
                // and the space, so a group numbered 40 would not be taken for 4.
                for (int i = 1; i < rights->TreeView1.TopCount(); ++i)
                    if (rights->TreeView1.Top(i)->Text().rfind("4. ", 0) == 0)
                        rights->TreeView1.UserSelect(rights->TreeView1.Top(i));
                rights->AddBtn.Click();
                // Looked at after the add button, when the user's own tree should have exactly two
                // top nodes.
                bothTrees = rights->TreeView1.TopCount() > 1 && rights->POTRTree.TopCount() == 2;
                shot(modal, "users-rights.png");
                rights->RecBtn.Click();
            }
            looking = false;
        });
        InstallShellServices();
        // Message boxes are answered through the front end and not by the desk's callback. A tick
        // that finds no box gets an empty optional and adds nothing to boxes.
        ui::Timer answer(nullptr, "AnswerTheMessageBoxes");
        answer.SetInterval(40);
        answer.OnTimer = [&](ui::Component&) {
            if (auto text = fe.AnswerMessageBox())
                boxes.push_back(*text);
        };
        answer.SetEnabled(true);
        desk.Run(6, 999, 9992, "9992. Настройки на пощата");
        // The user must be stored by this row before the next one can give him rights.
        desk.Run(6, 60, 600, "600. Нов потребител");
        desk.Run(6, 60, 650, "650. Права на потребителите");
        answer.SetEnabled(false);
    }
    EXPECT_TRUE(masked) << ::testing::PrintToString(modals);
    EXPECT_TRUE(okDisabled);
    EXPECT_TRUE(bothTrees);
    EXPECT_EQ(chosenName, "New User"); // his only name
    EXPECT_NE(std::find(boxes.begin(), boxes.end(), "Новият потребител е записан!"), boxes.end())
        << ::testing::PrintToString(boxes) << ::testing::PrintToString(modals);

    std::vector<std::string> groups;
    {
        testkit::Workstation ws(server, GetParam(), {12, kPassword, appserver::kDemoFirmId});
        common::CurrentSession().CurrentUserNo = 12;
        auto main = ui::MakeForm<TMainForm>();
        // The application is given a plain pointer to the main window, so it is cleared again
        // before the window is destroyed at the end of the block.
        ui::App().SetMainForm(main.get());
        main->Show();
        for (int i = 0; i < main->MainM.Items().Count(); ++i)
            groups.push_back(main->MainM.Items().Items(i)->Caption());
        shot(*main, "users-new-user-menu.png");
        ui::App().SetMainForm(nullptr);
    }
    ui::App().Reset();
    // Exactly one group proves both that the right was stored and that no other group is shown; it
    // also guards the front() below.
    ASSERT_EQ(groups.size(), 1u) << ::testing::PrintToString(groups);
    EXPECT_EQ(groups.front().rfind("4. ", 0), 0u) << groups.front();
    EXPECT_EQ(saved.size(), 4u) << ::testing::PrintToString(saved);
}

// The first argument is left empty, so the test names carry no instantiation prefix; ParamName
// supplies the ending for each mode.
INSTANTIATE_TEST_SUITE_P(, GuiUsersMenu,
                         ::testing::Values(testkit::Mode::Local, testkit::Mode::Server),
                         testkit::ParamName);

} // namespace gui_users_menu_test
} // namespace app
