// The focus after a modal message shown by an enter handler: the handler sends the focus back to
// an earlier field, and once the user has answered the message that field has Qt's focus and
// takes what is typed next. Both for a top-level window and for a child window of the MDI main
// window, reached with Tab and with a mouse click.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"

namespace qtfe::testing {
namespace modal_focus_test {

class TMainForm : public ui::Form {
public:
    explicit TMainForm(ui::Component* owner) : ui::Form(owner, "MainForm") {
        SetFormStyle(ui::FormStyle::MDIForm);
        SetCaption("Pelva");
        SetBounds(0, 0, 800, 600);
    }
};

// Three fields and a button; entering the third field or the button with the first one empty
// shows a message and goes back to the first.
class THeaderForm : public ui::Form {
public:
    explicit THeaderForm(ui::Component* owner) : ui::Form(owner, "HeaderForm") {
        SetCaption("Документ");
        SetBounds(20, 20, 420, 200);
        Currency.SetBounds(80, 8, 200, 21);
        Client.SetBounds(80, 36, 200, 21);
        Payment.SetBounds(80, 64, 200, 21);
        NewBtn.SetCaption("Въвеждане");
        NewBtn.SetBounds(80, 110, 100, 25);
        Payment.OnEnter = [this](ui::Component&) { Check(); };
        NewBtn.OnEnter = [this](ui::Component&) { Check(); };
        NewBtn.OnClick = [this](ui::Component&) { ++clicks; };
        Currency.OnExit = [this](ui::Component&) { log += "exit Currency;"; };
        Currency.OnEnter = [this](ui::Component&) { log += "enter Currency;"; };
    }
    void Check() {
        if (!Currency.Text().empty())
            return;
        ui::ShowMessageDialog("Липсва вид валута!", ui::mtWarning, "Проформа", {ui::mbOK});
        Currency.SetFocus();
    }
    ui::Edit Currency{this, "Currency"};
    ui::Edit Client{this, "Client"};
    ui::Edit Payment{this, "Payment"};
    ui::Button NewBtn{this, "NewBtn"};
    int clicks = 0;
    std::string log;
};

enum class Kind { TopLevel, MdiChild };
enum class Reach { Tab, Click };

struct Case {
    Kind kind;
    Reach reach;
    const char* name;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ModalFocus : public FrontEndTest, public ::testing::WithParamInterface<Case> {};

TEST_P(ModalFocus, TheFieldTheHandlerChoseKeepsTheFocusAfterTheMessage) {
    const Case c = GetParam();
    ui::Owned<TMainForm> main;
    if (c.kind == Kind::MdiChild) {
        main = ui::MakeForm<TMainForm>();
        ui::App().SetMainForm(main.get());
        main->Show();
        Pump();
    }
    auto form = ui::MakeForm<THeaderForm>();
    if (c.kind == Kind::MdiChild)
        form->SetFormStyle(ui::FormStyle::MDIChild);
    form->Client.SetText("1");
    form->Show();
    Pump();
    QWidget* window = fe->WindowOf(*form)->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    Pump();
    form->Client.SetFocus();
    Pump();
    ASSERT_TRUE(W(form->Client)->hasFocus());
    form->log.clear();

    // Every message is answered with Enter, so that one shown again is counted, not waited for.
    int answered = 0;
    std::vector<QPointer<QTimer>> polls;
    std::function<void(QWidget*)> answer = [&](QWidget*) {
        if (++answered < 4)
            polls.push_back(AnswerModal(answer));
        fe->SendKey(ui::VK_RETURN);
    };
    polls.push_back(AnswerModal(answer));
    if (c.reach == Reach::Tab)
        fe->SendKey(ui::VK_TAB);
    else
        ASSERT_TRUE(fe->ClickControl(form->NewBtn));
    for (int i = 0; i < 5; ++i) {
        QTest::qWait(20);
        Pump();
    }
    // The window under the message has the keyboard again, also without a window manager.
    EXPECT_EQ(QApplication::activeWindow(), window);
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(ui::App().ActiveModalForm(), nullptr);
    EXPECT_EQ(form->ActiveControl(), &form->Currency);
    EXPECT_TRUE(W(form->Currency)->hasFocus())
        << "Qt focus: "
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("none"));
    EXPECT_EQ(form->log, "enter Currency;");
    EXPECT_EQ(form->clicks, 0);
    fe->SendText("7");
    EXPECT_EQ(form->Currency.Text(), "7");

    // Filled, the field is left with Tab as usual: its exit handler runs, the focus goes on.
    fe->SendKey(ui::VK_TAB);
    Pump();
    EXPECT_EQ(form->ActiveControl(), &form->Client);
    EXPECT_TRUE(W(form->Client)->hasFocus());
    EXPECT_EQ(form->log, "enter Currency;exit Currency;");
    // The polls still waiting for a message that did not come end with the test.
    for (auto& poll : polls)
        delete poll.data();
    form.reset();
    main.reset();
}

INSTANTIATE_TEST_SUITE_P(Windows, ModalFocus,
                         ::testing::Values(Case{Kind::TopLevel, Reach::Tab, "TopLevelTab"},
                                           Case{Kind::MdiChild, Reach::Tab, "MdiChildTab"},
                                           Case{Kind::TopLevel, Reach::Click, "TopLevelClick"},
                                           Case{Kind::MdiChild, Reach::Click, "MdiChildClick"}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

// A window that is not the active one (another window took the keyboard, as after a dialog on a
// display without a window manager) still gets the keys typed into it: a field the program
// moves the focus to there selects its text, as a Tab into it does, so that the value typed
// next replaces it instead of landing amid it.
TEST_F(FrontEndTest, AFieldFocusedInAnInactiveWindowSelectsItsText) {
    auto form = ui::MakeForm<THeaderForm>();
    form->Payment.SetText("0.00");
    form->Show();
    Pump();
    QWidget* window = fe->WindowOf(*form)->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    form->Currency.SetText("1");
    form->Payment.SetFocus();
    Pump();
    auto* line = qobject_cast<QLineEdit*>(W(form->Payment));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->selectedText().toStdString(), "0.00");
    // The next round of window work leaves the selection as it is.
    Pump();
    EXPECT_EQ(line->selectedText().toStdString(), "0.00");
    other.hide();
}

} // namespace modal_focus_test
} // namespace qtfe::testing
