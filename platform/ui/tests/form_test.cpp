// Forms: focus, keyboard routing, modal runs, closing and release.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Error.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/TestDriver.h"
#include "platform/ui/UserInput.h"

namespace ui {
namespace form_test {

// Checks how forms handle focus, keys, modal runs, closing and freeing, mostly on one small dialog
// with two edits, a memo, a label and two buttons. Its members are built with the form as parent,
// and their declaration order is the tab order the tests count on. The constructor makes one
// button the default and the other the cancel button, and logs focus events of four controls as
// text; a test that assigns its own OnEnter or OnExit replaces that logging for the control. A
// test driver plays the user, and a modal run is answered by callbacks queued before ShowModal,
// since that call does not return until the run ends.
class TDialog : public Form {
public:
    explicit TDialog(Component* owner) : Form(owner, "Dialog") {
        OkBtn.SetDefault(true);
        OkBtn.SetModalResult(mrOk);
        CancelBtn.SetCancel(true);
        CancelBtn.SetModalResult(mrCancel);
        // The casts give the list one element type, as it mixes edits, a memo and a button.
        for (Control* c : {static_cast<Control*>(&Edit1), static_cast<Control*>(&Edit2),
                           static_cast<Control*>(&Notes), static_cast<Control*>(&OkBtn)}) {
            c->OnEnter = [this, c](Component&) { log += "enter " + c->Name() + ";"; };
            c->OnExit = [this, c](Component&) { log += "exit " + c->Name() + ";"; };
        }
    }
    Edit Edit1{this, "Edit1"};
    Edit Edit2{this, "Edit2"};
    Memo Notes{this, "Notes"};
    Label Caption1{this, "Caption1"};
    Button OkBtn{this, "OkBtn"};
    Button CancelBtn{this, "CancelBtn"};
    std::string log;
};

TEST(FormTest, ShowingFocusesTheFirstTabStopAndFocusFiresExitThenEnter) {
    TestDriver driver;
    auto f = MakeForm<TDialog>();
    f->Show();
    EXPECT_EQ(f->ActiveControl(), &f->Edit1);
    EXPECT_TRUE(f->Edit1.Focused());
    driver.Focus(f->Edit2);
    EXPECT_EQ(f->log, "enter Edit1;exit Edit1;enter Edit2;");
    driver.PressKey(*f, VK_TAB);
    EXPECT_EQ(f->ActiveControl(), &f->Notes);
    // Shift+Tab goes back one stop, from Notes to Edit2.
    driver.PressKey(*f, VK_TAB, ssShift);
    EXPECT_EQ(f->ActiveControl(), &f->Edit2);
}

TEST(FormTest, AnOnExitHandlerThatRefocusesKeepsTheFocus) {
    TestDriver driver;
    auto f = MakeForm<TDialog>();
    // Replaces the logging handler. While the edit is empty it calls SetFocus on the very control
    // that is losing the focus, and that call must win over the move in progress.
    f->Edit1.OnExit = [&](Component&) {
        if (f->Edit1.Text().empty())
            f->Edit1.SetFocus();
    };
    int clicks = 0;
    f->OkBtn.OnClick = [&](Component&) { ++clicks; };
    f->Show();
    driver.Click(f->OkBtn); // the edit keeps the focus, so the click does not happen
    EXPECT_EQ(f->ActiveControl(), &f->Edit1);
    EXPECT_EQ(clicks, 0);
    // With text in the edit the exit handler no longer interferes, so the same click first moves
    // the focus and then counts.
    driver.SetText(f->Edit1, "x");
    driver.Click(f->OkBtn);
    EXPECT_EQ(f->ActiveControl(), &f->OkBtn);
    EXPECT_EQ(clicks, 1);
}

TEST(FormTest, FocusRules) {
    TestDriver driver;
    auto f = MakeForm<TDialog>();
    f->Edit2.SetFocus(); // the form is not showing: only recorded
    EXPECT_EQ(f->ActiveControl(), &f->Edit2);
    EXPECT_EQ(f->log, "");
    f->Show();
    // The control recorded before Show is entered in place of the first tab stop, with no passing
    // visit to Edit1.
    EXPECT_EQ(f->log, "enter Edit2;");
    f->Edit1.SetEnabled(false);
    EXPECT_THROW(f->Edit1.SetFocus(), core::Error);
    EXPECT_THROW(f->Caption1.SetFocus(), core::Error); // a label takes no focus
    f->Edit1.SetEnabled(true);
    auto other = MakeForm<TDialog>();
    // A form accepts as active control only one of its own, even though the other form has an
    // Edit1 of the same class.
    EXPECT_THROW(f->SetActiveControl(&other->Edit1), core::Error);
}

// Keyboard routing: which handler sees a key, and what the form does with what is left.
TEST(FormTest, KeyRouting) {
    // The rows below fill these fields by position. The four consume flags follow the order in
    // which handlers see a key when the form previews it: form then control for KeyDown, then the
    // same for KeyPress.
    struct Case {
        const char* name;
        bool preview;
        bool formConsumesDown, controlConsumesDown, formConsumesPress, controlConsumesPress;
        int key;
        const char*
            expected; // handlers seen, then "ok"/"cancel"/"tab" when a button or focus moved
    };
    // A key set to 0 in KeyDown ends the whole route. For example, with preview on and the control
    // consuming, the trace stops at "form-down ctl-down": no KeyPress follows and the default
    // button is not clicked. Without preview the form's handlers stay silent although they are
    // assigned.
    const Case cases[] = {
        {"enter clicks the default button", false, false, false, false, false, VK_RETURN,
         "ctl-down ctl-press ok"},
        {"preview sees the key first", true, false, false, false, false, VK_RETURN,
         "form-down ctl-down form-press ctl-press ok"},
        {"preview consumes in KeyDown", true, true, false, false, false, VK_RETURN, "form-down"},
        {"control consumes in KeyDown", true, false, true, false, false, VK_RETURN,
         "form-down ctl-down"},
        {"preview consumes in KeyPress", true, false, false, true, false, VK_RETURN,
         "form-down ctl-down form-press"},
        {"control consumes Enter in KeyPress", false, false, false, false, true, VK_RETURN,
         "ctl-down ctl-press"},
        {"escape clicks the cancel button", false, false, false, false, false, VK_ESCAPE,
         "ctl-down ctl-press cancel"},
        {"a key typing nothing gets no KeyPress", true, false, false, false, false, VK_F10,
         "form-down ctl-down"},
        {"tab moves the focus", false, false, false, false, false, VK_TAB,
         "ctl-down ctl-press tab"},
    };
    // A new driver and form per row keep focus and handlers of one case out of the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestDriver driver;
        auto f = MakeForm<TDialog>();
        std::string seen;
        auto add = [&](const char* s) { seen += seen.empty() ? s : std::string(" ") + s; };
        f->SetKeyPreview(c.preview);
        f->OnKeyDown = [&](Component&, int& key, ShiftState) {
            add("form-down");
            if (c.formConsumesDown)
                key = 0;
        };
        f->OnKeyPress = [&](Component&, char32_t& ch) {
            add("form-press");
            if (c.formConsumesPress)
                ch = 0;
        };
        f->Edit1.OnKeyDown = [&](Component&, int& key, ShiftState) {
            add("ctl-down");
            if (c.controlConsumesDown)
                key = 0;
        };
        f->Edit1.OnKeyPress = [&](Component&, char32_t& ch) {
            add("ctl-press");
            if (c.controlConsumesPress)
                ch = 0;
        };
        f->OkBtn.OnClick = [&](Component&) { add("ok"); };
        f->CancelBtn.OnClick = [&](Component&) { add("cancel"); };
        // Tab is seen through Edit2 being entered, as the focus starts on Edit1. Edit1's own
        // OnEnter still writes to the form's log, so Show adds nothing to the trace.
        f->Edit2.OnEnter = [&](Component&) { add("tab"); };
        f->Show();
        driver.PressKey(*f, c.key);
        EXPECT_EQ(seen, c.expected);
    }
}

TEST(FormTest, EnterInAMemoOrOnAButtonIsNotTheDefaultButtons) {
    TestDriver driver;
    auto f = MakeForm<TDialog>();
    int ok = 0, cancel = 0;
    f->OkBtn.OnClick = [&](Component&) { ++ok; };
    f->CancelBtn.OnClick = [&](Component&) { ++cancel; };
    f->Show();
    driver.Focus(f->Notes);
    // The memo must keep Enter for itself: "a", Enter, "b" gives two lines and no click on the
    // default button.
    driver.TypeText(*f, "a");
    driver.PressKey(*f, VK_RETURN);
    driver.TypeText(*f, "b");
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(f->Notes.Lines().Count(), 2); // the memo took the line break
    // The default button is still OkBtn, but a focused button comes before it.
    driver.Focus(f->CancelBtn);
    driver.PressKey(*f, VK_RETURN); // the focused button answers Enter
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(ok, 0);
    driver.Focus(f->Edit1);
    driver.PressKey(*f, VK_RETURN, ssCtrl); // only a plain Enter presses the default button
    EXPECT_EQ(ok, 0);
}

TEST(FormTest, EnterOnAFocusedButtonPressesItWhenTheFormTurnsEnterIntoTab) {
    TestDriver driver;
    auto f = MakeForm<TDialog>();
    int cancel = 0;
    f->CancelBtn.OnClick = [&](Component&) { ++cancel; };
    f->SetKeyPreview(true);
    // A common way to make Enter act as Tab: 13 is the character Enter types, and setting it to 0
    // keeps it from the focused control and the default button.
    f->OnKeyPress = [&](Component&, char32_t& ch) {
        if (ch != 13)
            return;
        ch = 0;
        f->SelectNext(true);
    };
    f->Show();
    driver.Focus(f->Edit1);
    driver.PressKey(*f, VK_RETURN); // an edit's Enter moves on
    EXPECT_EQ(f->ActiveControl(), &f->Edit2);
    driver.Focus(f->CancelBtn);
    // The press must reach the button before the form's handler can turn it into a move; otherwise
    // the click would be lost and the focus would leave the button.
    driver.PressKey(*f, VK_RETURN);
    EXPECT_EQ(cancel, 1);
    EXPECT_EQ(f->ActiveControl(), &f->CancelBtn);
}

// An exit handler that sends the focus elsewhere is not run again by that move.
TEST(FormTest, AnExitHandlerMovingTheFocusRunsOnce) {
    TestDriver driver;
    auto f = MakeForm<TDialog>();
    int exits = 0;
    // SelectNext alone would lead to Edit2. The handler's own SetFocus starts a second move while
    // Edit1 is still being left; if that move fired OnExit again, the handler would call itself
    // over and over.
    f->Edit1.OnExit = [&](Component&) {
        ++exits;
        f->Notes.SetFocus();
    };
    f->Show();
    driver.Focus(f->Edit1);
    f->SelectNext(true);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(f->ActiveControl(), &f->Notes);
    EXPECT_NE(f->log.find("enter Notes;"), std::string::npos);
}

// The exit handler knows whether Shift+Tab moves the focus back; afterwards the form does not.
TEST(FormTest, ExitKnowsWhetherTheFocusMovesBack) {
    TestDriver driver;
    auto f = MakeForm<TDialog>();
    std::vector<bool> back;
    // The flag has to be read inside the handler, since it holds only while the move is running.
    f->Edit2.OnExit = [&](Component&) { back.push_back(f->MovingBack()); };
    f->Show();
    driver.Focus(f->Edit2);
    driver.PressKey(*f, VK_TAB, ssShift);
    driver.Focus(f->Edit2);
    driver.PressKey(*f, VK_TAB);
    driver.Focus(f->Edit2);
    // This also moves to an earlier control, yet counts as false: the flag tells of Shift+Tab, not
    // of the direction in the tab order.
    f->SetActiveControl(&f->Edit1);
    EXPECT_EQ(back, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(f->MovingBack());
}

TEST(FormTest, ArrangedTabOrderStartsWhereTheEarliestStoodAndKeepsTheOthers) {
    auto f = MakeForm<TDialog>();
    // Edit1 Edit2 Notes Caption1 OkBtn CancelBtn: the three go first, in the given order.
    ArrangeTabOrder({&f->Edit2, &f->OkBtn, &f->Edit1});
    EXPECT_EQ(f->Edit2.TabOrder(), 0);
    EXPECT_EQ(f->OkBtn.TabOrder(), 1);
    EXPECT_EQ(f->Edit1.TabOrder(), 2);
    EXPECT_EQ(f->Notes.TabOrder(), 3);
    EXPECT_EQ(f->CancelBtn.TabOrder(), 5);
    // The order is now Edit2, OkBtn, Edit1, Notes, Caption1, CancelBtn. The earlier of the two
    // given, Notes, stands at 3, so CancelBtn takes 3 and Notes 4, and Caption1 slides from 4 to
    // 5. The label has a place in the order too, though it takes no focus.
    ArrangeTabOrder({&f->CancelBtn, &f->Notes});
    EXPECT_EQ(f->CancelBtn.TabOrder(), 3);
    EXPECT_EQ(f->Notes.TabOrder(), 4);
    EXPECT_EQ(f->Caption1.TabOrder(), 5);
}

TEST(FormTest, TypedCharactersReachTheFocusedEditUnlessConsumed) {
    TestDriver driver;
    auto f = MakeForm<TDialog>();
    f->Edit1.SetMaxLength(3);
    f->Edit1.OnKeyPress = [](Component&, char32_t& ch) {
        if (ch == U'+')
            ch = 0;
    };
    f->Show();
    // The handler drops "+", then "1", "ж" and "a" fill the limit of 3 and "9" is refused. The
    // limit counts characters, not bytes: "ж" takes two bytes in UTF-8.
    driver.TypeText(*f, "1+жa9");
    EXPECT_EQ(f->Edit1.Text(), "1жa");
    // Backspace likewise removes one whole character.
    driver.PressKey(*f, VK_BACK);
    EXPECT_EQ(f->Edit1.Text(), "1ж");
}

TEST(FormTest, ButtonSetsModalResultBeforeItsHandlerWhichMayTakeItBack) {
    TestDriver driver;
    auto f = MakeForm<TDialog>();
    bool valid = false;
    // The button stores mrOk before this runs, so resetting it to mrNone is what keeps the dialog
    // open. Were the order reversed, the button would overwrite the refusal.
    f->OkBtn.OnClick = [&](Component&) {
        if (!valid)
            f->SetModalResult(mrNone);
    };
    driver.OnModal("Dialog", driver.PressButton("OkBtn")); // refused: stays open
    // The first answer leaves the form open, so the run asks for another one; this one lets the
    // click through and ends it.
    driver.OnModal("Dialog", [&](Form& form) {
        valid = true;
        driver.Click(*form.FindControl("OkBtn"));
    });
    EXPECT_EQ(f->ShowModal(), mrOk);
    EXPECT_FALSE(f->Visible());
    EXPECT_EQ(driver.PendingAnswers(), 0);
}

TEST(FormTest, CloseQueryCanRefuseTheEndOfAModalRun) {
    TestDriver driver;
    auto f = MakeForm<TDialog>();
    int asked = 0;
    // The first question is refused (1 > 1 is false) and the second is allowed, so the run needs
    // exactly two answers.
    f->OnCloseQuery = [&](Component&, bool& canClose) { canClose = ++asked > 1; };
    // Starts at None so that Hide can only have come from the OnClose call: a modal form is
    // hidden, not freed, by default.
    CloseAction seenAction = CloseAction::None;
    f->OnClose = [&](Component&, CloseAction& a) { seenAction = a; };
    // The script names the form by its class here, where other tests use its name "Dialog". Esc
    // presses the cancel button, but the refused query keeps the run going.
    driver.OnModal("TDialog", driver.PressKey(VK_ESCAPE));
    // Close without a button's result also ends the run as mrCancel.
    driver.OnModal("TDialog", [](Form& form) { form.Close(); });
    EXPECT_EQ(f->ShowModal(), mrCancel);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(seenAction, CloseAction::Hide);
}

// A modal window without any cancel button leaves on Esc as an MDI window does (its close query
// still decides); one whose cancel button is off, and a window that is neither, stay.
TEST(FormTest, EscEndsAModalRunWithoutACancelButton) {
    TestDriver driver;
    // A plain Form has no buttons at all, so the mrCancel below comes from Esc itself.
    auto bare = MakeForm<Form>("Bare");
    driver.OnModal("Bare", driver.PressKey(VK_ESCAPE));
    EXPECT_EQ(bare->ShowModal(), mrCancel);
    EXPECT_EQ(driver.PendingAnswers(), 0);

    auto off = MakeForm<TDialog>();
    // A disabled cancel button still counts as present: Esc neither presses it nor falls back to
    // ending the run.
    off->CancelBtn.SetEnabled(false);
    driver.OnModal("Dialog", [&](Form& f) {
        driver.PressKey(f, VK_ESCAPE);
        EXPECT_EQ(f.ModalResult(), mrNone);
        // Esc left the run open, so the same answer has to end it through the other button.
        driver.Click(off->OkBtn);
    });
    EXPECT_EQ(off->ShowModal(), mrOk);

    auto plain = MakeForm<Form>("Plain");
    plain->Show();
    driver.PressKey(*plain, VK_ESCAPE);
    EXPECT_TRUE(plain->Visible());
}

// Only what the user does marks a form as edited: typing, choosing; a program's own changes
// leave the mark alone, and the mark can be cleared.
TEST(FormTest, TheUserEditMarkFollowsTheUserOnly) {
    TestDriver driver;
    auto f = MakeForm<TDialog>();
    f->Show();
    f->Edit1.SetText("set by the program");
    EXPECT_FALSE(UserEdited(*f));
    // The driver's SetText stands for the user typing and sets the mark, unlike the control's own
    // SetText above.
    driver.SetText(f->Edit2, "typed");
    EXPECT_TRUE(UserEdited(*f));
    ClearUserEdited(*f);
    EXPECT_FALSE(UserEdited(*f));
    driver.TypeText(*f, "x");
    EXPECT_TRUE(UserEdited(*f));
    // The mark belongs to one form; edits in the first do not show in the second.
    auto other = MakeForm<TDialog>();
    EXPECT_FALSE(UserEdited(*other));
}

TEST(FormTest, ShowModalRules) {
    TestDriver driver;
    auto f = MakeForm<TDialog>();
    f->Show();
    EXPECT_THROW(f->ShowModal(), core::Error); // already showing
    f->Hide();
    // The failed call must undo its own showing: the form ends up hidden and not modal, and the
    // application has no active modal form left that could block later ones.
    EXPECT_THROW(f->ShowModal(), ScriptError); // nobody answers it
    EXPECT_FALSE(f->Visible());
    EXPECT_FALSE(f->Modal());
    EXPECT_EQ(App().ActiveModalForm(), nullptr);
}

// With no driver there is no one to end the run, so ShowModal throws rather than hang. The message
// carries both the form's name and its caption to tell which dialog was wanted.
TEST(FormTest, HeadlessShowModalThrowsAClearError) {
    auto f = MakeForm<TDialog>();
    f->SetCaption("Въпрос");
    try {
        f->ShowModal();
        FAIL() << "ShowModal returned";
    } catch (const core::Error& e) {
        EXPECT_NE(std::string(e.what()).find("Dialog"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Въпрос"), std::string::npos);
    }
    EXPECT_FALSE(f->Visible());
}

TEST(FormTest, ShowPlacesTheFormOnceByItsPosition) {
    TestDriver driver;
    auto& main = CreateForm<TDialog>(App());
    main.SetBounds(100, 50, 600, 400);
    App().SetMainForm(&main);
    auto f = MakeForm<TDialog>();
    f->SetBounds(0, 0, 200, 100);
    f->SetPosition(FormPosition::MainFormCenter);
    f->Show();
    // Centred on the main form: 100 + (600 - 200) / 2 = 300 across and 50 + (400 - 100) / 2 = 200
    // down. The main form is not shown here; its bounds are enough.
    EXPECT_EQ(f->Left(), 300);
    EXPECT_EQ(f->Top(), 200);
    f->Hide();
    // The position rule is applied on the first Show only, so a place set afterwards survives
    // hiding and showing.
    f->SetLeft(10);
    f->Show();
    EXPECT_EQ(f->Left(), 10);
    auto g = MakeForm<TDialog>();
    g->SetBounds(0, 0, 200, 100);
    g->SetPosition(FormPosition::ScreenCenter);
    g->Show();
    // The driver's screen is 1024 by 768, which puts the form at 412, 334.
    EXPECT_EQ(g->Left(), (1024 - 200) / 2);
    EXPECT_EQ(g->Top(), (768 - 100) / 2);
}

TEST(FormTest, MenuShortCutsOfTheFormAndTheMainForm) {
    TestDriver driver;
    auto& main = CreateForm<TDialog>(App());
    App().SetMainForm(&main);
    MainMenu& menu = main.Make<MainMenu>("MainM");
    main.SetMenu(&menu);
    MenuItem& file = main.Make<MenuItem>("File", "Файл");
    MenuItem& exit = main.Make<MenuItem>("Exit", "Изход");
    menu.Items().Add(file);
    file.Add(exit);
    exit.SetShortCut(ShortCut(VK_F12, ssCtrl));
    int clicks = 0;
    exit.OnClick = [&](Component&) { ++clicks; };
    auto child = MakeForm<TDialog>();
    child->Show();
    // The key goes to the child, which has no menu of its own, and still finds the item in the
    // main form's menu.
    driver.PressKey(*child, VK_F12, ssCtrl);
    EXPECT_EQ(clicks, 1);
    exit.SetEnabled(false);
    driver.PressKey(*child, VK_F12, ssCtrl);
    EXPECT_EQ(clicks, 1);
    // A disabled item ignores its shortcut quietly, but a scripted click on it is an error, so a
    // test cannot pass by clicking something the user could not.
    EXPECT_THROW(driver.ClickMenu(exit), ScriptError);
}

TEST(FormTest, FreedOnCloseAnMDIChildLeavesTheListAndIsFreedAfterTheEvent) {
    TestDriver driver;
    auto& main = CreateForm<TDialog>(App());
    main.SetFormStyle(FormStyle::MDIForm);
    App().SetMainForm(&main);
    auto& a = CreateForm<TDialog>(App());
    a.SetFormStyle(FormStyle::MDIChild);
    // The tags identify the child that remains after the other is closed.
    a.SetTag(301);
    auto& b = CreateForm<TDialog>(App());
    b.SetFormStyle(FormStyle::MDIChild);
    b.SetTag(888);
    bool destroyed = false;
    b.OnDestroy = [&](Component&) { destroyed = true; };
    b.OnClose = [](Component&, CloseAction& action) { action = CloseAction::Free; };
    a.Show();
    b.Show();
    EXPECT_EQ(App().MDIChildCount(), 2);
    EXPECT_EQ(App().ActiveMDIChild(), &b);
    // The reference turns false once the form is freed, which makes it possible to test for that
    // without touching a dead object.
    Ref<Form> bRef(&b);
    // Close takes the child off the list at once and makes the other one active, but the object
    // lives until messages are processed, so code still running in its event can use it.
    b.Close();
    EXPECT_EQ(App().MDIChildCount(), 1);
    EXPECT_EQ(App().MDIChildren().front()->Tag(), 301);
    EXPECT_EQ(App().ActiveMDIChild(), &a);
    EXPECT_TRUE(bRef); // freed after the current event
    driver.ProcessMessages();
    EXPECT_FALSE(bRef);
    EXPECT_TRUE(destroyed);
    // An MDI child closes for good by default; one that asks to be minimised stays.
    a.OnClose = [](Component&, CloseAction& action) { action = CloseAction::Minimize; };
    a.Close();
    EXPECT_EQ(a.GetWindowState(), WindowState::Minimized);
    EXPECT_EQ(App().MDIChildCount(), 1);
    // Without a handler the default action applies, which for an MDI child is to free it.
    a.OnClose = nullptr;
    Ref<Form> aRef(&a);
    a.Close();
    EXPECT_EQ(App().MDIChildCount(), 0);
    driver.ProcessMessages();
    EXPECT_FALSE(aRef);
}

TEST(FormTest, ClosingTheMainFormTerminatesTheApplication) {
    TestDriver driver;
    auto& main = CreateForm<TDialog>(App());
    App().SetMainForm(&main);
    main.Show();
    // A refused query must stop the close before the application is told to terminate.
    main.OnCloseQuery = [](Component&, bool& can) { can = false; };
    main.Close();
    EXPECT_FALSE(App().Terminated());
    main.OnCloseQuery = nullptr;
    main.Close();
    EXPECT_TRUE(App().Terminated());
}

// Typed work is asked about on every road out: the window's own close, Esc and the main window's
// close; a refusal keeps the window, stored work asks nothing.
TEST(FormTest, TypedWorkAsksBeforeEveryCloseAndARefusalKeepsTheWindow) {
    TestDriver driver;
    auto& main = CreateForm<TDialog>(App());
    main.SetFormStyle(FormStyle::MDIForm);
    App().SetMainForm(&main);
    main.Show();
    auto& doc = CreateForm<TDialog>(App());
    doc.SetFormStyle(FormStyle::MDIChild);
    // Otherwise Esc would click the cancel button instead of closing the window.
    doc.CancelBtn.SetCancel(false);
    doc.SetEscCloses(true);
    bool work = false, answer = false;
    int asked = 0;
    // The first callback tells whether there is unsaved work, the second asks the user and returns
    // true to let the window close.
    doc.SetTypedWork([&] { return work; },
                     [&] {
                         ++asked;
                         return answer;
                     });
    doc.Show();
    // Runs one way of leaving and accepts it as refused when the question came exactly once, the
    // child is still listed and the application goes on.
    const auto refused = [&](const std::function<void()>& leave) {
        asked = 0;
        leave();
        return asked == 1 && App().MDIChildCount() == 1 && !App().Terminated();
    };
    work = true;
    EXPECT_TRUE(refused([&] { doc.Close(); }));
    EXPECT_TRUE(refused([&] { driver.PressKey(doc, VK_ESCAPE); }));
    // Closing the main window has to ask its children first; one refusal there keeps the whole
    // application running.
    EXPECT_TRUE(refused([&] { main.Close(); }));
    // The window's own close query runs first; its refusal asks nothing.
    doc.OnCloseQuery = [](Component&, bool& can) { can = false; };
    asked = 0;
    doc.Close();
    EXPECT_EQ(asked, 0);
    doc.OnCloseQuery = nullptr;
    // Stored work closes without a question.
    doc.ForgetTypedWork();
    // "work" is still true and "answer" still false, so the close below succeeds only because the
    // form no longer consults the callbacks.
    EXPECT_FALSE(doc.HasTypedWork());
    doc.Close();
    EXPECT_EQ(asked, 0);
    EXPECT_EQ(App().MDIChildCount(), 0);
    // Frees the closed child while the driver and the locals its callbacks refer to still exist.
    driver.ProcessMessages();
}

TEST(FormTest, ReleaseDuringAModalRunWaitsForItsEnd) {
    TestDriver driver;
    auto& f = CreateForm<TDialog>(App());
    Ref<Form> ref(&f);
    driver.OnModal("Dialog", [&](Form& form) {
        form.Release();
        // Freeing the form here would destroy it inside its own ShowModal call, so the request is
        // put off until the run is over.
        driver.ProcessMessages(); // the release is handled but must wait
        EXPECT_TRUE(ref);
        form.SetModalResult(mrOk);
    });
    EXPECT_EQ(f.ShowModal(), mrOk);
    // The end of the run does not free the form by itself either; the caller may still read it
    // until messages are processed next.
    EXPECT_TRUE(ref);
    driver.ProcessMessages();
    EXPECT_FALSE(ref);
}

} // namespace form_test
} // namespace ui
