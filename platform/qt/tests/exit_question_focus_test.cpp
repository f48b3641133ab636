// A field's exit check that opens a modal window: one that asks a question and lets the exit go
// on, and one that refuses and keeps the focus in the field. Once the window is answered, the
// focus is where the check left it, and leaving the field again does not ask again by itself.
#include <QApplication>
#include <QTest>
#include <ostream>
#include <string>
#include <vector>

#include "QtTestSupport.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/TProgressForm.h"

namespace qtfe::testing {
namespace exit_question_focus_test {

class TMainForm : public ui::Form {
public:
    explicit TMainForm(ui::Component* owner) : ui::Form(owner, "MainForm") {
        SetFormStyle(ui::FormStyle::MDIForm);
        SetCaption("Pelva");
        SetBounds(0, 0, 800, 600);
    }
};

enum class Check { Ask, Refuse };

// A year, a month and a note; leaving the year asks (or refuses) while no settings exist for it.
class TYearForm : public ui::Form {
public:
    TYearForm(ui::Component* owner, Check check) : ui::Form(owner, "YearForm"), check_(check) {
        SetCaption("Бюджет");
        SetBounds(20, 20, 420, 200);
        Year.SetBounds(80, 8, 100, 21);
        Month.SetBounds(80, 36, 100, 21);
        Note.SetBounds(80, 64, 200, 21);
        Year.OnExit = [this](ui::Component&) {
            ++exits;
            if (Year.Text() == "2024")
                return;
            if (check_ == Check::Ask) {
                // The year is worked out under a progress window first, as the budget does.
                ui::ShowProgress("Преизчисляване", 1);
                ui::CloseProgress();
                ui::ShowMessageDialog("Липсва настройка за годината. Копиране?", ui::mtConfirmation,
                                      "Бюджет", {ui::mbYes, ui::mbNo});
                return;
            }
            ui::ShowMessageDialog("Невалидна година!", ui::mtWarning, "Бюджет", {ui::mbOK});
            Year.SetFocus();
        };
    }
    ui::Edit Year{this, "Year"};
    ui::Edit Month{this, "Month"};
    ui::Edit Note{this, "Note"};
    int exits = 0;

private:
    Check check_;
};

enum class Kind { TopLevel, MdiChild };

struct Case {
    Kind kind;
    Check check;
    const char* name;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class ExitQuestionFocus : public FrontEndTest, public ::testing::WithParamInterface<Case> {
protected:
    void Settle() {
        for (int i = 0; i < 5; ++i) {
            QTest::qWait(20);
            Pump();
        }
    }
    static std::string FocusName() {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName().toStdString() : std::string("none");
    }
};

TEST_P(ExitQuestionFocus, TheFocusStaysWhereTheExitCheckLeftIt) {
    const Case c = GetParam();
    ui::Owned<TMainForm> main;
    if (c.kind == Kind::MdiChild) {
        main = ui::MakeForm<TMainForm>();
        ui::App().SetMainForm(main.get());
        main->Show();
        Pump();
    }
    auto form = ui::MakeForm<TYearForm>(c.check);
    if (c.kind == Kind::MdiChild)
        form->SetFormStyle(ui::FormStyle::MDIChild);
    form->Show();
    Pump();
    QWidget* window = fe->WindowOf(*form)->window();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    form->Year.SetFocus();
    Pump();
    ASSERT_TRUE(W(form->Year)->hasFocus());

    // Every window is answered with Esc ("Не" to the question), so that one shown again is
    // counted, not waited for.
    int answered = 0;
    std::vector<QPointer<QTimer>> polls;
    std::function<void(QWidget*)> answer = [&](QWidget*) {
        if (++answered < 4)
            polls.push_back(AnswerModal(answer));
        fe->SendKey(ui::VK_ESCAPE);
    };
    polls.push_back(AnswerModal(answer));
    fe->SendKey(ui::VK_TAB);
    Settle();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(form->exits, 1);
    EXPECT_EQ(ui::App().ActiveModalForm(), nullptr);
    EXPECT_EQ(QApplication::activeWindow(), window);
    ui::Edit& expected = c.check == Check::Ask ? form->Month : form->Year;
    EXPECT_EQ(form->ActiveControl(), &expected);
    EXPECT_TRUE(W(expected)->hasFocus()) << "Qt focus: " << FocusName();

    // The window system gives the keyboard back late, to the widget that had it before the
    // window (as a window manager does, or an MDI child restoring its field): the focus stays.
    W(form->Year)->setFocus(Qt::ActiveWindowFocusReason);
    Settle();
    EXPECT_EQ(answered, 1);
    EXPECT_EQ(form->exits, 1);
    EXPECT_EQ(form->ActiveControl(), &expected);
    EXPECT_TRUE(W(expected)->hasFocus()) << "Qt focus: " << FocusName();

    if (c.check == Check::Ask) {
        // What is typed next goes into the month; leaving it asks nothing.
        fe->SendText("3");
        EXPECT_EQ(form->Month.Text(), "3");
        fe->SendKey(ui::VK_TAB);
        Settle();
        EXPECT_EQ(answered, 1);
        EXPECT_EQ(form->exits, 1);
        EXPECT_EQ(form->ActiveControl(), &form->Note);
        EXPECT_TRUE(W(form->Note)->hasFocus()) << "Qt focus: " << FocusName();
    } else {
        // A valid year is typed and the exit goes on.
        fe->SendText("2024");
        EXPECT_EQ(form->Year.Text(), "2024");
        fe->SendKey(ui::VK_TAB);
        Settle();
        EXPECT_EQ(answered, 1);
        EXPECT_EQ(form->ActiveControl(), &form->Month);
        EXPECT_TRUE(W(form->Month)->hasFocus()) << "Qt focus: " << FocusName();
    }
    for (auto& poll : polls)
        delete poll.data();
    form.reset();
    main.reset();
}

INSTANTIATE_TEST_SUITE_P(Windows, ExitQuestionFocus,
                         ::testing::Values(Case{Kind::TopLevel, Check::Ask, "TopLevelAsk"},
                                           Case{Kind::MdiChild, Check::Ask, "MdiChildAsk"},
                                           Case{Kind::TopLevel, Check::Refuse, "TopLevelRefuse"},
                                           Case{Kind::MdiChild, Check::Refuse, "MdiChildRefuse"}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace exit_question_focus_test
} // namespace qtfe::testing
