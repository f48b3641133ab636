// The import of a daily-data package from the main menu on the real Qt front end (offscreen):
// 1/805/848 asks for the backup first, and Yes opens the folder dialog; cancelling it ends the
// import without a message. Screenshots under <build>/app/screenshots/package-import-*.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/TMainForm.h"
#include "app/tests/GuiProgram.h"
#include "common/Settings.h"
#include "exchange/TDriveSelForm.h"
#include "platform/ui/MessageDialog.h"
#include "testing/GuiScript.h"

namespace app {
namespace gui_package_import_menu_test {

class GuiPackageImportMenu : public GuiProgram {
protected:
    GuiPackageImportMenu() : GuiProgram("package-import") {}
};

TEST_F(GuiPackageImportMenu, TheImportAsksForTheBackupThenForTheFolder) {
    ::setenv("PELVA_ADMIN_PASSWORD", "Местна-парола 7", 1);
    testkit::GuiScript script;
    std::string question, folderCaption;
    script.Add(
        "login", [] { return Logo() != nullptr; },
        [&] { TypeLogin(*Logo(), "Местна-парола 7", "local"); });
    // The import without the day's processing, as the import settings window stores it.
    script.Add("the import setting", MainIdle, [] { common::SetNastr(1, 805, 848, 504, "True"); });
    AddOpen(script, "open the import", 1, 805, 848);
    script.Add(
        "the backup question", [] { return ModalAs<ui::MessageForm>() != nullptr; },
        [&] {
            auto& m = *ModalAs<ui::MessageForm>();
            question = m.MessageText();
            Shot(m, "backup");
            m.SetModalResult(ui::mrYes);
        });
    script.Add(
        "the folder dialog", [] { return ModalAs<exchange::TDriveSelForm>() != nullptr; },
        [&] {
            auto& d = *ModalAs<exchange::TDriveSelForm>();
            folderCaption = d.Caption();
            Shot(d, "folder");
            EXPECT_TRUE(fe_->ClickControl(d.QuitBtn));
        });
    script.Add("exit", MainIdle,
               [this] { EXPECT_TRUE(fe_->ClickControl(MainWindow()->SpeedButton2)); });
    RunWholeScript(script);
    EXPECT_EQ(question, "Преди да извършите тази обработка трябва да сте направили резервно "
                        "копие на данните!. Сигурни ли сте, че желаете да продължите?");
    EXPECT_EQ(folderCaption, "PELVA '98");
}

} // namespace gui_package_import_menu_test
} // namespace app
