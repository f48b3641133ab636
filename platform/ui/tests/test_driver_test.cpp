// The scripted test driver: answers, failures that must not hang, user-like checks, the clock.
#include <gtest/gtest.h>

#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/Timer.h"

namespace ui {
namespace test_driver_test {

// Tests the driver itself: how queued answers reach modal forms, when a script fails with
// ScriptError instead of hanging, and how its clock runs timers. The small form gives it a
// caption, a label, a field and a closing button to work with. The driver acts as front end and
// clock while it lives, so it is created before any form.
struct TAskForm : Form {
    explicit TAskForm(Component* owner) : Form(owner, "AskForm") {
        SetCaption("Въпрос");
        Prompt.SetCaption("Въведете код");
        // The members declared below are already built when this body runs, so their properties
        // can be set here.
        Ok.SetModalResult(mrOk);
    }
    Label Prompt{this, "Prompt"};
    Edit Code{this, "Code"};
    Button Ok{this, "Ok"};
};

TEST(TestDriverTest, AModalFormWithoutAnAnswerFailsNamingItsTexts) {
    TestDriver driver;
    auto f = MakeForm<TAskForm>();
    try {
        f->ShowModal();
        FAIL() << "no failure";
    } catch (const ScriptError& e) {
        std::string what = e.what();
        EXPECT_NE(what.find("TAskForm"), std::string::npos) << what;
        EXPECT_NE(what.find("Въпрос"), std::string::npos) << what;
        EXPECT_NE(what.find("Въведете код"), std::string::npos) << what;
    }
    // The answer ends without a result and no other is queued, so the driver throws.
    driver.OnModal("MessageForm", [](Form&) {}); // an answer that leaves the box open
    try {
        ShowMessageDialog("Изтриване?", mtConfirmation, "PELVA '98", {mbYes, mbNo});
        FAIL() << "no failure";
    } catch (const ScriptError& e) {
        EXPECT_NE(std::string(e.what()).find("Изтриване?"), std::string::npos);
    }
}

TEST(TestDriverTest, AnswersGoToTheFormsTheyNameInOrder) {
    TestDriver driver;
    std::vector<std::string> order;
    // The message box is opened from inside this answer, so its own answer must be queued before
    // ShowModal starts; each goes to the form it names.
    driver.OnModal("AskForm", [&](Form& f) {
        order.push_back("ask");
        EXPECT_EQ(ShowMessageDialog("?", mtConfirmation, "c", {mbYes, mbNo}), mrNo);
        f.SetModalResult(mrOk);
    });
    driver.OnModal("MessageForm", [&](Form& f) {
        order.push_back("box");
        driver.PressKey(f, VK_ESCAPE);
    });
    auto f = MakeForm<TAskForm>();
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_EQ(order, (std::vector<std::string>{"ask", "box"}));
    EXPECT_EQ(driver.ShownForms(), (std::vector<std::string>{"AskForm", "MessageForm"}));
}

TEST(TestDriverTest, AClosedModalFormTakesNoMoreInput) {
    TestDriver driver;
    auto f = MakeForm<TAskForm>();
    driver.OnModal("AskForm", [&](Form&) {
        // The click gives the form its result, so the SetText after it throws, and the exception
        // comes out of ShowModal.
        driver.Click(f->Ok);
        driver.SetText(f->Code, "1");
    });
    EXPECT_THROW(f->ShowModal(), ScriptError);
}

TEST(TestDriverTest, TimersSeeTheClockAtTheirOwnMoment) {
    TestDriver driver(core::EncodeDateTime(2019, 6, 5, 23, 59, 58));
    auto& f = CreateForm<TAskForm>(App());
    Timer& t = f.Make<Timer>("T");
    std::vector<std::string> days;
    t.OnTimer = [&](Component&) { days.push_back(core::ToIsoDateTime(core::GetClock().Now())); };
    // 3.5 seconds from 23:59:58 hold three ticks, one second apart. Each handler reads the time of
    // its own tick, across midnight, and not the end time; the remaining half second still counts
    // in TickMs.
    driver.AdvanceClock(3500);
    EXPECT_EQ(days, (std::vector<std::string>{"2019-06-05 23:59:59", "2019-06-06 00:00:00",
                                              "2019-06-06 00:00:01"}));
    EXPECT_EQ(driver.Clock().TickMs(), 3500);
}

TEST(TestDriverTest, TheDriverPutsBackTheFrontEndAndClock) {
    // Read before the driver exists, so the last check can tell that this same clock is back.
    core::Clock* before = &core::GetClock();
    {
        TestDriver driver;
        EXPECT_EQ(App().InstalledFrontEnd(), &driver);
        EXPECT_EQ(&core::GetClock(), &driver.Clock());
    }
    EXPECT_EQ(App().InstalledFrontEnd(), nullptr);
    EXPECT_EQ(&core::GetClock(), before);
}

} // namespace test_driver_test
} // namespace ui
