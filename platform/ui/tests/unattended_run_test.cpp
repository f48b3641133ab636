// The unattended run: what would have been shown is kept, every modal window answers with its
// refusing button, and the front end before it is back afterwards.
#include <gtest/gtest.h>

#include "platform/ui/Application.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TDlgForm.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UnattendedRun.h"

namespace ui {
namespace unattended_run_test {

TEST(UnattendedRun, BoxesAnswerWithTheirRefusingButton) {
    struct Case {
        const char* name;
        MsgDlgButtons buttons;
        int expected;
    };
    const Case cases[] = {
        {"OK alone", {mbOK}, mrOk},
        {"Yes/No", {mbYes, mbNo}, mrNo},
        {"Yes/No/Cancel", {mbYes, mbNo, mbCancel}, mrNo},
        {"OK/Cancel", {mbOK, mbCancel}, mrCancel},
        {"Abort/Retry/Ignore", {mbAbort, mbRetry, mbIgnore}, mrAbort},
    };
    TestDriver driver;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UnattendedRun run;
        EXPECT_EQ(ShowMessageDialog(c.name, mtWarning, "PELVA '98", c.buttons), c.expected);
        ASSERT_EQ(run.Shown().size(), 1u);
        EXPECT_EQ(run.Shown()[0], c.name);
    }
    EXPECT_TRUE(driver.Messages().empty()); // the user saw none of them
}

TEST(UnattendedRun, OtherWindowsAreCancelledAndPlainMessagesKept) {
    TestDriver driver;
    {
        UnattendedRun run;
        EXPECT_EQ(AskYesNo("Да продължа ли?"), mrNo);
        auto f = MakeForm<Form>();
        f->SetCaption("Въведете номер");
        EXPECT_EQ(f->ShowModal(), mrCancel);
        ShowPlainMessage("Готово");
        EXPECT_EQ(run.Shown(),
                  (std::vector<std::string>{"Да продължа ли?", "Въведете номер", "Готово"}));
        EXPECT_EQ(&App().GetFrontEnd(), &run);
    }
    // The driver is the front end again: what follows reaches the user.
    EXPECT_EQ(&App().GetFrontEnd(), &driver);
    ShowPlainMessage("Видимо");
    EXPECT_EQ(driver.LastMessage(), "Видимо");
}

} // namespace unattended_run_test
} // namespace ui
