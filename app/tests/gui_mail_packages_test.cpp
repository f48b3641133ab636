// The fresh installation on the real Qt front end (offscreen): after the login, the mailbox of
// the data exchange is a POP3 test server on 127.0.0.1 with two waiting packages; 1/805/896 from
// the main menu lists them in "Проверка за чакащи данни!" through the program's own POP3 client.
// The mail account is typed into the mail settings (6/999/9992), after the administrator sets
// the firm's first service code where it asks for one. Screenshots under
// <build>/app/screenshots/mail-*.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "admin/TMailNastr.h"
#include "app/TMainForm.h"
#include "app/tests/GuiProgram.h"
#include "platform/core/Format.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/Keys.h"
#include "reports/trade/TUpdateDlg_Frm.h"
#include "testing/GuiScript.h"
#include "testing/servers/LocalPop3Server.h"

namespace app {
namespace gui_mail_packages_test {

class GuiMailPackages : public GuiProgram {
protected:
    GuiMailPackages() : GuiProgram("mail") {}
};

TEST_F(GuiMailPackages, TheWaitingPackagesAreListedFromTheMainMenu) {
    ::setenv("PELVA_ADMIN_PASSWORD", "Местна-парола 7", 1);
    const char* date = "Fri, 01 Feb 2019 12:30:00 +0200";
    testkit::LocalPop3Server pop(
        "data", "pop-secret",
        {testkit::TestMail("s@x.bg", "Export_1230_01.02.2019.rar", date, {{"a.rar", "A"}}),
         testkit::TestMail("t@x.bg", "Export_1300_01.02.2019.rar", date, {{"b.rar", "B"}})});
    testkit::GuiScript script;
    std::string caption, info;
    script.Add(
        "login", [] { return Logo() != nullptr; },
        [&] { TypeLogin(*Logo(), "Местна-парола 7", "local"); });
    // The first service code is set where 9992 asks for it, then the account is typed there.
    AddOpen(script, "open the mail settings", 6, 999, 9992);
    for (const char* caption : {"Нов код за достъп", "Повторете новия код за достъп"})
        script.Add(
            caption,
            [caption] {
                auto* code = ModalAs<ui::TInputForm>();
                return code != nullptr && code->Caption() == caption;
            },
            [&] {
                auto& code = *ModalAs<ui::TInputForm>();
                Retype(code.Value, "Поддръжка-2026");
                fe_->SendKey(ui::VK_RETURN);
            });
    script.Add(
        "the mail account", [] { return ModalAs<admin::TMailNastr>() != nullptr; },
        [&] {
            auto& mail = *ModalAs<admin::TMailNastr>();
            Retype(mail.Pop3SRV, "127.0.0.1");
            Retype(mail.Pop3User, "data");
            Retype(mail.Pop3PASS, "pop-secret");
            Retype(mail.POP3Prt, std::to_string(pop.Port()));
            Shot(mail, "settings");
            EXPECT_TRUE(fe_->ClickControl(mail.SaveBtn));
            EXPECT_TRUE(fe_->ClickControl(mail.QuitBtn));
        });
    AddOpen(script, "open the waiting check", 1, 805, 896);
    script.Add(
        "the waiting packages", [] { return ModalAs<trade::TUpdateDlg_Frm>() != nullptr; },
        [&] {
            auto& dlg = *ModalAs<trade::TUpdateDlg_Frm>();
            caption = dlg.Caption();
            info = dlg.Info.Text();
            Shot(dlg, "waiting");
            EXPECT_TRUE(fe_->ClickControl(dlg.CancelBtn));
        });
    script.Add("exit", MainIdle,
               [this] { EXPECT_TRUE(fe_->ClickControl(MainWindow()->SpeedButton2)); });
    RunWholeScript(script);
    const std::string when = core::DateTimeToStr(core::EncodeDateTime(2019, 2, 1, 12, 30, 0, 0));
    EXPECT_EQ(caption, "Проверка за чакащи данни!");
    EXPECT_NE(info.find("Имате 2 нов(и) импорт(а) за изтегляне!"), std::string::npos) << info;
    EXPECT_NE(info.find("1.Export_1230_01.02.2019.rar / Изпратено от s@x.bg (" + when + ")"),
              std::string::npos)
        << info;
    EXPECT_NE(info.find("2.Export_1300_01.02.2019.rar / Изпратено от t@x.bg (" + when + ")"),
              std::string::npos)
        << info;
    // only listed: both stay in the mailbox
    EXPECT_EQ(pop.Messages().size(), 2u);
}

} // namespace gui_mail_packages_test
} // namespace app
