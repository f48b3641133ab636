// The Qt front end with real widgets on the offscreen platform: showing forms, clicks and
// typing reaching handlers, handlers' changes reaching widgets, modal runs and the message box,
// keys and focus in both directions, timers and work queued from other threads.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStyleOption>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <thread>

#include "QtTestSupport.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/RowLayout.h"
#include "platform/ui/TProgressForm.h"
#include "platform/ui/Timer.h"

namespace qtfe::testing {
namespace front_end_test {

// A small dialog with two captioned edits and an OK and Cancel pair, used by most tests here. The
// tests count on the focus starting in NameEdit and on Tab going to CityEdit and then OkBtn, the
// order in which the members are declared. Both edits start empty, and some handlers below depend
// on that.
class TEntryForm : public ui::Form {
public:
    explicit TEntryForm(ui::Component* owner) : ui::Form(owner, "EntryForm") {
        // The controls are members declared below, yet they are already built here: member
        // initialisers run before the constructor's body.
        SetCaption("Въвеждане");
        SetBounds(100, 100, 360, 160);
        NameLabel.SetCaption("Име:");
        NameLabel.SetBounds(8, 12, 60, 16);
        NameEdit.SetBounds(80, 8, 200, 21);
        CityLabel.SetCaption("Град:");
        CityLabel.SetBounds(8, 40, 60, 16);
        CityEdit.SetBounds(80, 36, 200, 21);
        OkBtn.SetCaption("ОК");
        OkBtn.SetDefault(true);
        // A click ends a modal run with this result. Tests that click the button on a form shown
        // with Show() set it to mrNone first, so that the handler is all that runs.
        OkBtn.SetModalResult(ui::mrOk);
        OkBtn.SetBounds(80, 80, 80, 25);
        CancelBtn.SetCaption("Отказ");
        // Makes Esc press this button. Together with the result set next, Esc in a modal run gives
        // mrCancel.
        CancelBtn.SetCancel(true);
        CancelBtn.SetModalResult(ui::mrCancel);
        CancelBtn.SetBounds(170, 80, 80, 25);
    }
    ui::Label NameLabel{this, "NameLabel"};
    ui::Edit NameEdit{this, "NameEdit"};
    ui::Label CityLabel{this, "CityLabel"};
    ui::Edit CityEdit{this, "CityEdit"};
    ui::Button OkBtn{this, "OkBtn"};
    ui::Button CancelBtn{this, "CancelBtn"};
};

// Gives null when the widget is null or of another class, so a cast followed by a null check also
// tests which Qt class stands for the control.
template <class T> T* As(QWidget* w) {
    return qobject_cast<T*>(w);
}

// Keyboard focus belongs to the active window, so tests about keys and focus call this after
// Show(). A fatal failure here returns from this helper only, and the calling test goes on.
void WaitActive(QWidget* w) {
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
}

TEST_F(FrontEndTest, AFormShowsAsAWindowWithItsControls) {
    auto form = ui::MakeForm<TEntryForm>();
    // The text is set before the form is shown, so the widget has to take over what the control
    // already holds and not just later changes.
    form->NameEdit.SetText("Иван Петров");
    form->Show();
    Pump();
    QWidget* window = fe->WindowOf(*form);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Въвеждане"));
    auto* edit = As<QLineEdit>(W(form->NameEdit));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->text(), QString::fromUtf8("Иван Петров"));
    EXPECT_TRUE(edit->isVisible());
    // The label sits left of its edit and the buttons below both edits.
    EXPECT_LT(W(form->NameLabel)->geometry().right(), edit->geometry().left());
    // By the bounds set in TEntryForm, CityEdit ends at 36 + 21 = 57 and the buttons start at 80.
    // The check compares the order and not the numbers, so a layout that scales the form still
    // passes.
    EXPECT_GT(W(form->OkBtn)->geometry().top(), W(form->CityEdit)->geometry().bottom());
    // No Pump() follows: hiding must reach the window within the call.
    form->Hide();
    EXPECT_FALSE(window->isVisible());
}

// A page by rows: captioned fields with check boxes between them. Each caption stands by its
// own field, the fields line up at one edge, and the check boxes start at the column's edge.
TEST_F(FrontEndTest, CaptionsBetweenCheckBoxesStandByTheirFieldsAndTheFieldsLineUp) {
    auto form = ui::MakeForm<ui::Form>("Settings");
    form->SetCaption("Настройки");
    ui::RowLayout rows(*form);
    auto& first = form->Make<ui::CheckBox>("First");
    first.SetCaption("Без запомняне на пътя");
    auto& shortCaption = form->Make<ui::Label>("ShortCaption");
    auto& shortEdit = form->Make<ui::Edit>("ShortEdit");
    auto& middle = form->Make<ui::CheckBox>("Middle");
    middle.SetCaption("Базата е салдирана");
    auto& longCaption = form->Make<ui::Label>("LongCaption");
    auto& longEdit = form->Make<ui::Edit>("LongEdit");
    auto& last = form->Make<ui::CheckBox>("Last");
    last.SetCaption("Партидата е с 3 нули");
    // The last argument is the row. The check boxes take rows 0, 2 and 4 and the captioned fields
    // rows 1 and 3, so each field has a check box above and below it.
    rows.PlaceFree({{&first, 0}}, 0);
    rows.Place(shortCaption, "година", shortEdit, 12, 1);
    rows.PlaceFree({{&middle, 0}}, 2);
    // This caption is much longer than the other one. The two fields can only share a left edge if
    // the column of captions is as wide as its longest member.
    rows.Place(longCaption, "Потребители използващи арх. брояч №2", longEdit, 12, 3);
    rows.PlaceFree({{&last, 0}}, 4);
    // The form is sized once all rows are placed and before it is shown, so the geometry read
    // below is that of the finished layout.
    rows.SizeToFit(*form);
    form->Show();
    Pump();
    // geometry() is relative to a widget's parent, which is enough here, as the controls are
    // compared with one another and not with the window.
    const QRect shortLabel = W(shortCaption)->geometry(), shortField = W(shortEdit)->geometry();
    const QRect longLabel = W(longCaption)->geometry(), longField = W(longEdit)->geometry();
    EXPECT_EQ(shortField.left(), longField.left());
    // Only the first pair spells out its type; the second braced pair is converted to it.
    for (const auto& [label, field] : {std::pair{shortLabel, shortField}, {longLabel, longField}}) {
        EXPECT_LT(label.right(), field.left());
        // The caption's text ends by its field.
        auto* text = As<QLabel>(
            W(label == shortLabel ? static_cast<ui::Control&>(shortCaption) : longCaption));
        ASSERT_NE(text, nullptr);
        EXPECT_TRUE(text->alignment() & Qt::AlignRight);
        // Right alignment alone proves little if the label ends far from the field, so the gap is
        // limited too. QRect::right() is left + width - 1, so a label that touches its field gives
        // 1 here, not 0.
        EXPECT_LE(field.left() - label.right(), 16);
    }
    for (ui::CheckBox* box : {&first, &middle, &last}) {
        // The longest caption fills the column of captions, so its left side marks the column's
        // edge. The box's name is printed because the loop would not otherwise tell which one
        // failed.
        EXPECT_EQ(W(*box)->geometry().left(), longLabel.left()) << box->Name();
        EXPECT_TRUE(fe->ShowsWhole(*box)) << box->Name();
    }
}

// Centred captions on lines of their own, above a wider captioned field: their text stands in the
// middle of the window, whether the line is a row of the column or a line of the field's grid;
// the field's caption keeps to its field.
TEST_F(FrontEndTest, ACentredCaptionOnALineOfItsOwnStandsInTheMiddle) {
    auto form = ui::MakeForm<ui::Form>("Warning");
    form->SetCaption("PELVA");
    ui::RowLayout rows(*form);
    auto& warning = form->Make<ui::Label>("Warning");
    auto& name = form->Make<ui::Label>("FirmName");
    auto& left = form->Make<ui::Label>("LeftText");
    auto& caption = form->Make<ui::Label>("PassCaption");
    auto& field = form->Make<ui::Edit>("Pass");
    auto& ok = form->Make<ui::Button>("OkBtn");
    warning.SetCaption("ВНИМАНИЕ!   ВНИМАНИЕ!");
    name.SetCaption("Фирма");
    left.SetCaption("Отляво");
    ok.SetCaption("OK");
    // The third label, left, is placed with the same 50 but keeps its default alignment. It is the
    // counterexample that shows the centring comes from the alignment.
    for (ui::Label* l : {&warning, &name})
        l->SetAlignment(ui::TextAlignment::Center);
    rows.PlaceFree({{&warning, 50}}, 0);
    rows.PlaceFree({{&name, 50}}, 1);
    rows.PlaceFree({{&left, 50}}, 2);
    rows.Place(caption, "Парола ", field, 40, 3);
    rows.PlaceButtons({&ok}, 5);
    rows.SizeToFit(*form);
    form->Show();
    Pump();
    // The middle of a caption's text in the window's coordinates.
    const auto middle = [this](ui::Label& l) {
        // A label's widget may be wider than its text, so the middle of the widget says nothing
        // about where the text stands. The text's width is taken from the size hint, limited to
        // the widget, and its start from the alignment. For a label 300 wide at 0 with a text of
        // 100, the middle is 149 when centred, 249 when right-aligned and 50 when left-aligned.
        auto* text = As<QLabel>(W(l));
        const QRect r = text->geometry();
        const int width = std::min(r.width(), text->sizeHint().width());
        const int start = (text->alignment() & Qt::AlignHCenter) ? r.center().x() - width / 2
                          : (text->alignment() & Qt::AlignRight) ? r.right() - width
                                                                 : r.left();
        // start is in the parent's coordinates; taking off r.left() turns it into the label's own,
        // which mapTo() expects. The labels may have different parents, so the window is the
        // common ground.
        return text->mapTo(text->window(), QPoint(start - r.left() + width / 2, 0)).x();
    };
    // The check below allows 4 pixels either way, which takes up the rounding of the halved
    // widths.
    const int window = W(warning)->window()->width();
    for (ui::Label* l : {&warning, &name})
        EXPECT_NEAR(middle(*l), window / 2, 4) << l->Name();
    // The caption left at its default must stand clearly off the middle. Without this, a layout
    // that centred every line would pass.
    EXPECT_LT(middle(left), window / 2 - 20);
    EXPECT_LT(W(caption)->geometry().right(), W(field)->geometry().left());
}

TEST_F(FrontEndTest, AClickReachesTheHandlerAndAHandlerThatDisablesAnEditDisablesTheWidget) {
    auto form = ui::MakeForm<TEntryForm>();
    int clicks = 0;
    // Without a modal result the click does nothing to the form itself, so what changes below is
    // the handler's work.
    form->OkBtn.SetModalResult(ui::mrNone);
    form->OkBtn.OnClick = [&](ui::Component&) {
        ++clicks;
        form->CityEdit.SetEnabled(false);
        form->NameLabel.SetCaption("Въведено");
    };
    form->Show();
    Pump();
    // The starting state is asserted so that the disabled widget seen later can only come from the
    // click.
    ASSERT_TRUE(W(form->CityEdit)->isEnabled());
    // QTest sends the press and the release within this call, so the handler has run when it
    // returns and the widgets are checked without a Pump().
    QTest::mouseClick(W(form->OkBtn), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(W(form->CityEdit)->isEnabled());
    EXPECT_EQ(As<QLabel>(W(form->NameLabel))->text(), QString::fromUtf8("Въведено"));
}

// Both directions are tested in one form: typed text reaches the control, the handler it sets off
// changes four other controls, and then the user's clicks on those reach the controls again.
TEST_F(FrontEndTest, TypingReachesTheControlAndItsOnChangeAndHandlersReachTheWidgets) {
    struct TForm : ui::Form {
        explicit TForm(ui::Component* o) : ui::Form(o, "Lists") {
            Kind.SetBounds(8, 8, 120, 21);
            // The choices are there from the start, unlike those of Names, which the handler fills
            // while the form is on the screen.
            Kind.Items().Assign({"Приход", "Разход"});
            Kind.SetStyle(ui::ComboStyle::DropDownList);
            Paid.SetCaption("Платено");
            Paid.SetBounds(8, 36, 120, 17);
            Names.SetBounds(8, 60, 120, 80);
            Bar.SetBounds(8, 150, 120, 16);
            Code.SetBounds(140, 8, 100, 21);
        }
        ui::ComboBox Kind{this, "Kind"};
        ui::CheckBox Paid{this, "Paid"};
        ui::ListBox Names{this, "Names"};
        ui::ProgressBar Bar{this, "Bar"};
        ui::Edit Code{this, "Code"};
    };
    auto form = ui::MakeForm<TForm>();
    std::string changes;
    form->Code.OnChange = [&](ui::Component&) {
        // The control already holds the new text when OnChange runs. The separator keeps the calls
        // apart, so a missing, doubled or late call changes the string.
        changes += form->Code.Text() + "|";
        // A handler's change of the items, check mark, choice and position shows at once.
        if (form->Code.Text() == "Жълт") {
            // The items go in before the index: the list is empty until now, and index 2 exists
            // only once there are three items.
            form->Names.Items().Assign({"Една", "Две", "Три"});
            form->Names.SetItemIndex(2);
            form->Paid.SetChecked(true);
            form->Kind.SetItemIndex(1);
            form->Bar.SetPosition(40);
        }
    };
    form->Show();
    Pump();
    // The click and the typing need the keyboard focus, which a window gets only when it is
    // active.
    WaitActive(fe->WindowOf(*form));
    QTest::mouseClick(W(form->Code), Qt::LeftButton);
    TypeText(W(form->Code), "Жълт");
    EXPECT_EQ(form->Code.Text(), "Жълт");
    // Exactly one call for each character. The widget's text and the control's are kept equal, and
    // that must not set off a second OnChange.
    EXPECT_EQ(changes, "Ж|Жъ|Жъл|Жълт|");
    auto* list = As<QListWidget>(W(form->Names));
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(1)->text(), QString::fromUtf8("Две"));
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_TRUE(As<QCheckBox>(W(form->Paid))->isChecked());
    EXPECT_EQ(As<QComboBox>(W(form->Kind))->currentText(), QString::fromUtf8("Разход"));
    auto* bar = As<QProgressBar>(W(form->Bar));
    EXPECT_EQ(bar->value(), 40);
    EXPECT_TRUE(bar->text().isEmpty()); // a bar without a caption shows no text
    // The caption is set from outside a handler here and still shows at once, without a Pump().
    form->Bar.SetCaption("14 мин. 05 сек.");
    EXPECT_EQ(bar->text(), QString::fromUtf8("14 мин. 05 сек."));
    // QProgressBar reads sequences such as %p in its format as placeholders. A caption with a
    // percent sign must come out as it was written.
    form->Bar.SetCaption("100%");
    EXPECT_EQ(bar->text(), QStringLiteral("100%"));
    // And the other way: the user's choice reaches the controls.
    QTest::mouseClick(W(form->Paid), Qt::LeftButton);
    EXPECT_FALSE(form->Paid.Checked());
    // Moving the current row by code sends the same signal as a click on the item, so it stands
    // for the user's choice.
    list->setCurrentRow(0);
    EXPECT_EQ(form->Names.ItemIndex(), 0);
}

TEST_F(FrontEndTest, AnEditInTheActiveCaptionColourIsReadable) {
    // Card files show an editable field's text in the active caption's colour on the window
    // colour: dark blue on white, never the grey of the window background.
    auto form = ui::MakeForm<TEntryForm>();
    // The font is fetched, changed and set again as a whole, which keeps its other properties as
    // they were.
    ui::Font f = form->NameEdit.GetFont();
    // This is the active caption's colour the test is named after; the palette must turn it into
    // 00 00 80.
    f.FontColor = 0x80000002;
    form->NameEdit.SetFont(f);
    form->NameEdit.SetColor(ui::clWindow);
    form->Show();
    Pump();
    const QPalette p = W(form->NameEdit)->palette();
    EXPECT_EQ(p.color(QPalette::Text), QColor(0x00, 0x00, 0x80));
    // The background is compared with the application's own palette and not with a fixed white, so
    // the check holds under another palette.
    EXPECT_EQ(p.color(QPalette::Base), QApplication::palette().color(QPalette::Base));
}

TEST_F(FrontEndTest, TheMessageBoxAnswersSixForYesAndSevenForEsc) {
    // The answer is set up before the box is opened, because ShowMessageDialog() does not return
    // until the box is answered. The same order holds wherever AnswerModal() is used.
    AnswerModal([](QWidget* box) {
        // The button is found by its object name, which stays the same whatever its caption says.
        // The & in the caption checked below marks the access key and is not shown as such.
        auto* yes = box->findChild<QPushButton*>(QStringLiteral("Yes"));
        ASSERT_NE(yes, nullptr);
        EXPECT_EQ(yes->text(), QString::fromUtf8("&Да"));
        QTest::mouseClick(yes, Qt::LeftButton);
    });
    int yes = ui::ShowMessageDialog("Да се запише ли документът?", ui::mtConfirmation, "PELVA '98",
                                    {ui::mbYes, ui::mbNo});
    EXPECT_EQ(yes, ui::mrYes);

    QString shownText;
    AnswerModal([&](QWidget* box) {
        auto* label = box->findChild<QLabel*>(QStringLiteral("Message"));
        // The text is copied out because the box is there only during the call. If no label is
        // found, the string stays empty and the comparison at the end fails instead of a null
        // pointer being read.
        shownText = label ? label->text() : QString();
        // The box offers no Cancel button, so Esc has to count as No.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    int no = ui::ShowMessageDialog("Да се запише ли документът?", ui::mtConfirmation, "PELVA '98",
                                   {ui::mbYes, ui::mbNo});
    EXPECT_EQ(no, ui::mrNo);
    EXPECT_EQ(shownText, QString::fromUtf8("Да се запише ли документът?"));
}

TEST_F(FrontEndTest, EnterPressesTheDefaultButtonAndEscTheCancelButtonOfAModalForm) {
    auto form = ui::MakeForm<TEntryForm>();
    AnswerModal([&](QWidget* window) {
        // The first control to hold the focus is NameEdit, so the letters land there; the check of
        // its text after the run relies on it.
        QTest::keyClicks(window->focusWidget(), QStringLiteral("abc"));
        // Return is sent to the edit and not to the button: the form has to pass it on to its
        // default button.
        QTest::keyClick(window->focusWidget(), Qt::Key_Return);
    });
    EXPECT_EQ(form->ShowModal(), ui::mrOk);
    // The modal run hides the form and does not free it, so its controls can still be read, and
    // the same form is shown a second time below.
    EXPECT_EQ(form->NameEdit.Text(), "abc");
    EXPECT_FALSE(fe->WindowOf(*form)->isVisible());

    AnswerModal([](QWidget* window) { QTest::keyClick(window->focusWidget(), Qt::Key_Escape); });
    EXPECT_EQ(form->ShowModal(), ui::mrCancel);
}

// Esc leaves the dialog, not the field: a field whose exit check would refuse its text does not
// hold the closing dialog with its message.
TEST_F(FrontEndTest, EscClosesAModalFormWithoutTheFieldsExitCheck) {
    auto form = ui::MakeForm<TEntryForm>();
    int checks = 0;
    form->NameEdit.OnExit = [&](ui::Component&) {
        ++checks;
        // The text typed below is exactly the one this check refuses, so a run of the handler
        // would open the message and take the focus back. No answer is set up for that message.
        if (form->NameEdit.Text() == "x") {
            ui::ShowMessageDialog("Няма такъв артикул!", ui::mtWarning, "PELVA '98", {ui::mbOK});
            form->NameEdit.SetFocus();
        }
    };
    AnswerModal([&](QWidget* window) {
        QTest::keyClicks(window->focusWidget(), QStringLiteral("x"));
        QTest::keyClick(window->focusWidget(), Qt::Key_Escape);
    });
    EXPECT_EQ(form->ShowModal(), ui::mrCancel);
    // The handler must not run at all; that its message did not appear would not be enough.
    EXPECT_EQ(checks, 0);
    EXPECT_FALSE(fe->WindowOf(*form)->isVisible());
}

TEST_F(FrontEndTest, ACloseQueryMayAskAQuestionOfItsOwnBeforeTheModalFormCloses) {
    auto form = ui::MakeForm<TEntryForm>();
    int asked = 0;
    form->OnCloseQuery = [&](ui::Component&, bool& canClose) {
        ++asked;
        // canClose goes back to the form by reference: No gives false and keeps the form open, Yes
        // gives true and lets it close.
        canClose = ui::ShowMessageDialog("Изход без запис?", ui::mtConfirmation, "PELVA '98",
                                         {ui::mbYes, ui::mbNo}) == ui::mrYes;
    };
    auto answer = [](const char* button) {
        // The name is captured by value, since this inner function runs only when the question
        // appears, after answer() has returned.
        AnswerModal([button](QWidget* box) {
            QTest::mouseClick(box->findChild<QPushButton*>(QLatin1String(button)), Qt::LeftButton);
        });
    };
    bool stayed = false;
    AnswerModal([&](QWidget* window) {
        // Called from within the form's own modal run, so the question becomes a modal box inside
        // a modal form. It must be set up before the click, which does not return until the
        // question is answered.
        answer("No"); // the form stays open
        QTest::mouseClick(W(form->CancelBtn), Qt::LeftButton);
        // Read between the two clicks, as this is the only moment that shows whether the refused
        // close left the window open.
        stayed = window->isVisible();
        answer("Yes");
        QTest::mouseClick(W(form->CancelBtn), Qt::LeftButton);
    });
    // The first click's mrCancel was dropped when the close was refused, and the second one ended
    // the run. The handler was asked once for each click.
    EXPECT_EQ(form->ShowModal(), ui::mrCancel);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(asked, 2);
}

TEST_F(FrontEndTest, KeyPreviewGivesFunctionKeysToTheFormFirstAndHandlersMayConsumeThem) {
    auto form = ui::MakeForm<TEntryForm>();
    std::string log;
    // With key preview on, the form's OnKeyDown sees a key before the focused control does, which
    // is why "form:" comes before "edit:" in the log.
    form->SetKeyPreview(true);
    form->OnKeyDown = [&](ui::Component&, int& key, ui::ShiftState shift) {
        log += "form:" + std::to_string(key) + (shift & ui::ssCtrl ? "+ctrl" : "") + ";";
        // The key is passed by reference, and zero means it is used up. F2 is therefore logged by
        // the form alone, while F3 goes on to the edit.
        if (key == ui::VK_F2)
            key = 0;
    };
    form->NameEdit.OnKeyDown = [&](ui::Component&, int& key, ui::ShiftState) {
        log += "edit:" + std::to_string(key) + ";";
    };
    // Enter moves to the next control when the form asks for it (as EnterAsTab does).
    form->NameEdit.OnKeyPress = [&](ui::Component&, char32_t& ch) {
        // 13 is the character Enter sends. Setting it to zero uses it up before the focus moves
        // on.
        if (ch == 13) {
            ch = 0;
            form->SelectNext();
        }
    };
    form->Show();
    Pump();
    WaitActive(fe->WindowOf(*form));
    Pump();
    ASSERT_EQ(form->ActiveControl(), &form->NameEdit);
    QTest::keyClick(W(form->NameEdit), Qt::Key_F2);
    // QTest presses Ctrl by itself first, so two keys go down: 17 and then 114. Ctrl already
    // counts as held in its own event, hence "17+ctrl".
    QTest::keyClick(W(form->NameEdit), Qt::Key_F3, Qt::ControlModifier);
    // Ctrl itself is a key down too, as on the platform.
    EXPECT_EQ(log, "form:113;form:17+ctrl;edit:17;form:114+ctrl;edit:114;");
    QTest::keyClick(W(form->NameEdit), Qt::Key_Return);
    Pump();
    // The control that the form takes as active and the widget with Qt's focus are two separate
    // records; both must have moved.
    EXPECT_EQ(form->ActiveControl(), &form->CityEdit);
    EXPECT_TRUE(W(form->CityEdit)->hasFocus());
}

TEST_F(FrontEndTest, FocusMovesBothWaysWithExitAndEnterHandlers) {
    auto form = ui::MakeForm<TEntryForm>();
    std::string log;
    // Both handlers write to one string, so the check below also proves their order: the old field
    // is left before the new one is entered.
    form->NameEdit.OnExit = [&](ui::Component&) { log += "exit Name;"; };
    form->CityEdit.OnEnter = [&](ui::Component&) { log += "enter City;"; };
    form->Show();
    Pump();
    WaitActive(fe->WindowOf(*form));
    Pump();
    EXPECT_TRUE(W(form->NameEdit)->hasFocus());
    QTest::mouseClick(W(form->CityEdit), Qt::LeftButton);
    EXPECT_EQ(form->ActiveControl(), &form->CityEdit);
    EXPECT_EQ(log, "exit Name;enter City;");
    // The opposite direction: the program sets the focus on the control, and the widget has it
    // after the Pump().
    form->NameEdit.SetFocus();
    Pump();
    EXPECT_TRUE(W(form->NameEdit)->hasFocus());
    // Tab goes through the layer's tab order.
    QTest::keyClick(W(form->NameEdit), Qt::Key_Tab);
    Pump();
    EXPECT_TRUE(W(form->CityEdit)->hasFocus());
}

TEST_F(FrontEndTest, AButtonReachedByTabDrawsItsFocusFrame) {
    auto form = ui::MakeForm<TEntryForm>();
    form->Show();
    Pump();
    WaitActive(fe->WindowOf(*form));
    Pump();
    // OkBtn follows CityEdit in the tab order, so a single Tab from here reaches it.
    form->CityEdit.SetFocus();
    Pump();
    // The focus must come by a real key press. Setting it from the program would not show that Tab
    // marks the window as driven by the keyboard.
    QTest::keyClick(W(form->CityEdit), Qt::Key_Tab);
    Pump();
    ASSERT_EQ(form->ActiveControl(), &form->OkBtn);
    QWidget* button = W(form->OkBtn);
    EXPECT_TRUE(button->hasFocus());
    // The style draws a button's focus frame only after a keyboard focus change of its window.
    QStyleOption option;
    // initFrom() fills the state from the widget and its window as a style would see it, so the
    // frame is tested without comparing pixels.
    option.initFrom(button);
    EXPECT_TRUE(option.state & QStyle::State_HasFocus);
    EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange);
}

TEST_F(FrontEndTest, AnOnExitHandlerThatKeepsTheFocusStopsTheClick) {
    auto form = ui::MakeForm<TEntryForm>();
    int clicks = 0;
    form->OkBtn.SetModalResult(ui::mrNone);
    form->OkBtn.OnClick = [&](ui::Component&) { ++clicks; };
    form->NameEdit.OnExit = [&](ui::Component&) {
        // NameEdit starts empty, so the condition holds at the first attempt to leave it and the
        // handler takes the focus back.
        if (form->NameEdit.Text().empty())
            form->NameEdit.SetFocus();
    };
    form->Show();
    Pump();
    WaitActive(fe->WindowOf(*form));
    Pump();
    // Pressing the mouse on the button first moves the focus, which runs OnExit. As the focus
    // returns to the edit, the rest of the click must not reach OnClick.
    QTest::mouseClick(W(form->OkBtn), Qt::LeftButton);
    Pump();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(form->ActiveControl(), &form->NameEdit);
    EXPECT_TRUE(W(form->NameEdit)->hasFocus());
}

TEST_F(FrontEndTest, PageControlsAreTabsBothWays) {
    struct TForm : ui::Form {
        explicit TForm(ui::Component* o) : ui::Form(o, "Pages") {
            Pages.SetBounds(8, 8, 300, 200);
            First.SetCaption("Основни");
            Second.SetCaption("Допълнителни");
            // The form stays the owner of Note, while the sheet becomes its parent. The widget
            // must follow the parent, which the isAncestorOf() check proves.
            Note.SetParent(&Second);
            Note.SetBounds(8, 8, 100, 21);
        }
        // Pages must be declared before the sheets, because they take it in their initialisers and
        // members are built in the order of declaration.
        ui::PageControl Pages{this, "Pages"};
        ui::TabSheet First{this, "First", Pages};
        ui::TabSheet Second{this, "Second", Pages};
        ui::Edit Note{this, "Note"};
    };
    auto form = ui::MakeForm<TForm>();
    int changes = 0;
    form->Pages.OnChange = [&](ui::Component&) { ++changes; };
    form->Show();
    Pump();
    auto* tabs = As<QTabWidget>(W(form->Pages));
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), QString::fromUtf8("Допълнителни"));
    EXPECT_EQ(tabs->currentIndex(), 0);
    tabs->setCurrentIndex(1); // as the user's click on the tab
    EXPECT_EQ(form->Pages.ActivePage(), &form->Second);
    // One switch of the tab gives one OnChange; the front end must not report it a second time
    // when it brings control and widget into line.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(W(form->Second)->isAncestorOf(W(form->Note)));
    form->Pages.SetActivePage(&form->First);
    EXPECT_EQ(tabs->currentIndex(), 0);
    // The tab is hidden and not removed, so the second sheet keeps index 1.
    form->Second.SetTabVisible(false);
    EXPECT_FALSE(tabs->isTabVisible(1));
}

TEST_F(FrontEndTest, ControlsMadeAfterShowingAppearAndFreedOnesGo) {
    auto form = ui::MakeForm<TEntryForm>();
    form->Show();
    Pump();
    // Made on a form that is already on the screen, so no later Show() creates its widget; the
    // Pump() after the bounds are set must be enough.
    auto& extra = form->Make<ui::Button>("Extra");
    extra.SetCaption("Още");
    extra.SetBounds(260, 80, 80, 25);
    Pump();
    QWidget* w = W(extra);
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(fe->WindowOf(*form)->isAncestorOf(w));
    // The reference extra is dead after this call, and w may be too. The check below therefore
    // searches the window by name and uses neither.
    form->DestroyComponent(&extra);
    Pump();
    EXPECT_EQ(fe->WindowOf(*form)->findChild<QPushButton*>(QStringLiteral("Extra")), nullptr);
}

TEST_F(FrontEndTest, TimersPostedMessagesAndWorkFromOtherThreadsRunInTheEventLoop) {
    auto form = ui::MakeForm<TEntryForm>();
    int ticks = 0;
    std::string messages;
    auto& timer = form->Make<ui::Timer>("Tick");
    timer.SetInterval(10);
    timer.OnTimer = [&](ui::Component&) { ++ticks; };
    form->OnMessage = [&](ui::Form&, ui::Message& m) { messages += std::to_string(m.Msg) + ";"; };
    form->Show();
    // Posting only queues the message, so OnMessage runs in the wait below and not inside this
    // call.
    ui::App().PostMessage(*form, 2015, 805, 888);
    std::atomic<bool> ran{false};
    // The worker is joined before the event loop runs, so the queued work has to outlive the
    // thread that handed it in. The flag is atomic because two threads are in play.
    std::thread worker([&] { ui::App().QueueFromThread([&] { ran = true; }); });
    worker.join();
    // Ends as soon as all three have happened and gives up after 5 seconds. Two ticks are asked
    // for because one would not show that the timer repeats.
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 2 && ran && !messages.empty(); }, 5000));
    EXPECT_EQ(messages, "2015;");
}

TEST_F(FrontEndTest, AProgressWindowPaintsItsStepsWhileAHandlerWorks) {
    // Counts the paint events of the widget it is installed on. Returning false lets every event
    // go on to the widget, so the painting itself is not disturbed.
    struct PaintCounter : QObject {
        int paints = 0;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint)
                ++paints;
            return false;
        }
    } counter;
    auto form = ui::MakeForm<TEntryForm>();
    form->OkBtn.SetModalResult(ui::mrNone);
    // Starts below zero, so a handler that never ran cannot be taken for one that saw some
    // painting.
    int paintsDuringWork = -1;
    std::vector<int> shown;
    // All the steps run inside one click handler, without a return to the main loop. Any paint
    // counted here must have been let through by the progress calls themselves.
    form->OkBtn.OnClick = [&](ui::Component&) {
        ui::ShowProgress("Преизчисляване", 4);
        auto* bar = As<QProgressBar>(W(ui::ProgressForm()->PrBar));
        bar->installEventFilter(&counter);
        for (int step = 0; step < 4; ++step) {
            // Four steps of 1 out of 4 give 1, 2 and 3. The fourth fills the bar and closes the
            // window, so ProgressForm() is null and bar must not be read any more; hence the check
            // before push_back().
            ui::StepProgress(4, 1);
            if (ui::ProgressForm())
                shown.push_back(bar->value());
        }
        // Taken before the handler returns, so paints that come later from the main loop are not
        // counted.
        paintsDuringWork = counter.paints;
    };
    form->Show();
    Pump();
    QTest::mouseClick(W(form->OkBtn), Qt::LeftButton);
    EXPECT_GT(paintsDuringWork, 0);
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ui::ProgressForm(), nullptr); // the full bar closed the window
}

TEST_F(FrontEndTest, TheMainLoopRunsUntilTheMainFormCloses) {
    auto& main = ui::CreateForm<TEntryForm>(ui::App());
    ui::App().SetMainForm(&main);
    main.Show();
    // Set up before Run(), which blocks. The window is closed from inside the loop, in the way the
    // user would close it.
    QTimer::singleShot(50, [&] { fe->WindowOf(main)->close(); });
    ui::App().Run(); // returns once closing the main form has terminated the application
    EXPECT_TRUE(ui::App().Terminated());
}

// A window opened from a modal dialog stands over it and is not blocked by its modality: it
// takes Esc, and closing it leaves the dialog running; nested modal dialogs end in order.
TEST_F(FrontEndTest, AWindowOpenedFromAModalDialogIsUsable) {
    auto dialog = ui::MakeForm<TEntryForm>();
    // The chooser is owned by the dialog, and both are the same class, so it gets a name and a
    // caption of its own.
    auto& chooser = ui::CreateForm<TEntryForm>(*dialog);
    chooser.SetName("Chooser");
    // The blanks are deliberate: the window title is compared below with the caption without them.
    chooser.SetCaption("  Избор  ");
    // The chooser is not shown modally, so a modal result alone has no run to end; the handler
    // closes it explicitly.
    chooser.CancelBtn.OnClick = [&](ui::Component&) { chooser.Close(); };
    bool chooserWasUsable = false;
    int nestedResult = -1;
    ui::Timer steps(nullptr, "Steps");
    steps.SetInterval(20);
    int tick = 0;
    // The script runs on a timer because ShowModal() holds the test's own code. Tick 2 opens the
    // chooser, tick 4 checks it and sends Esc, tick 6 runs the nested dialog. The ticks between
    // them give the event loop time to carry out each step.
    steps.OnTimer = [&](ui::Component&) {
        switch (++tick) {
        case 2:
            chooser.Show();
            break;
        case 4: {
            QWidget* window = fe->WindowOf(chooser);
            // The dialog's window as parent is what keeps the chooser above it.
            chooserWasUsable = window != nullptr &&
                               window->parentWidget() == fe->WindowOf(*dialog) &&
                               window->windowTitle() == QString::fromUtf8("Избор");
            QTest::keyClick(W(chooser.NameEdit), Qt::Key_Escape);
            break;
        }
        case 6: {
            // The nested dialog runs an event loop of its own, in which the timer would go on
            // ticking, so it is stopped first.
            steps.SetEnabled(false);
            auto nested = ui::MakeForm<TEntryForm>();
            nested->SetName("Nested");
            AnswerModal([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });
            nestedResult = nested->ShowModal();
            // Sent only after the nested run has ended, so the dialogs end from the inside out.
            QTest::keyClick(W(dialog->NameEdit), Qt::Key_Escape);
            break;
        }
        default:
            break;
        }
    };
    steps.SetEnabled(true);
    EXPECT_EQ(dialog->ShowModal(), ui::mrCancel);
    // Covers a dialog that ended before tick 6 could stop the timer.
    steps.SetEnabled(false);
    EXPECT_TRUE(chooserWasUsable);
    EXPECT_FALSE(chooser.Visible()); // Esc pressed its cancel button
    EXPECT_EQ(nestedResult, ui::mrCancel);
}

// A modal window opened by a timer's handler still gets the layer's timers while it runs.
TEST_F(FrontEndTest, TimersRunInAModalWindowOpenedByATimer) {
    auto dialog = ui::MakeForm<TEntryForm>();
    ui::Timer opener(nullptr, "Opener");
    ui::Timer closer(nullptr, "Closer");
    opener.SetInterval(20);
    closer.SetInterval(30);
    int result = -1;
    opener.OnTimer = [&](ui::Component&) {
        // Stopped first, since the handler does not return while the dialog is open and another
        // tick would try to open it again.
        opener.SetEnabled(false);
        // The closer must be started before ShowModal(): the next line waits for the very result
        // that the closer's handler sets.
        closer.SetEnabled(true);
        result = dialog->ShowModal();
    };
    closer.OnTimer = [&](ui::Component&) {
        closer.SetEnabled(false);
        dialog->SetModalResult(ui::mrOk);
    };
    opener.SetEnabled(true);
    // Waits at most 200 times 10 ms, that is 2 seconds. result stays -1 until ShowModal() has
    // returned inside the opener's handler.
    for (int i = 0; i < 200 && result < 0; ++i)
        QTest::qWait(10);
    EXPECT_EQ(result, ui::mrOk);
}

// A window that refuses to open (its OnShow or OnActivate handler says why and closes it, freed)
// never appears, and showing it does not touch it once it is gone.
TEST_F(FrontEndTest, AWindowThatClosesItselfWhileOpeningNeverAppears) {
    for (bool onActivate : {false, true}) {
        SCOPED_TRACE(onActivate ? "OnActivate" : "OnShow");
        // The application owns the form and the test holds a plain reference, since the form is to
        // be freed by its own closing.
        auto& form = ui::CreateForm<TEntryForm>(ui::App());
        // Tells whether the form still exists; after Show() the plain reference may no longer be
        // used for that.
        ui::Ref<ui::Form> ref(&form);
        form.OnClose = [](ui::Component&, ui::CloseAction& action) {
            action = ui::CloseAction::Free;
        };
        // The message comes after Close() on purpose: its modal loop runs events while the form is
        // on its way out. After Close() the handler uses neither the form nor anything else it
        // captured.
        auto refuse = [&form](ui::Component&) {
            form.Close();
            AnswerModal([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
            ui::ShowMessageDialog("Нямате право на достъп!", ui::mtError, "PELVA '98", {ui::mbOK});
        };
        if (onActivate)
            form.OnActivate = refuse;
        else
            form.OnShow = refuse;
        form.Show();
        Pump();
        EXPECT_FALSE(ref) << "the form is freed";
        // The form is gone and cannot be asked for its window, so all top-level windows are
        // searched for one that is visible under its caption.
        for (QWidget* w : QApplication::topLevelWidgets())
            EXPECT_FALSE(w->isVisible() && w->windowTitle() == QString::fromUtf8("Въвеждане"));
    }
}

} // namespace front_end_test
} // namespace qtfe::testing
