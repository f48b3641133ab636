// The rest of the controls both ways: memos, radio groups, date fields, masked edits, pop-up
// menus, the clipboard, plain messages, accelerators, and exceptions of handlers going to the
// layer's hook.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>
#include <QTimer>

#include "QtTestSupport.h"
#include "platform/core/Error.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Form.h"
#include "platform/ui/Menus.h"
#include "platform/ui/MessageDialog.h"
#include "platform/ui/RichEdit.h"

namespace qtfe::testing {
namespace qt_controls_test {

class TNoteForm : public ui::Form {
public:
    explicit TNoteForm(ui::Component* owner) : ui::Form(owner, "NoteForm") {
        SetBounds(0, 0, 420, 300);
        Notes.SetBounds(8, 8, 200, 80);
        Kind.SetBounds(220, 8, 180, 80);
        Kind.Items().Assign({"В брой", "По банка", "С карта"});
        DocDate.SetBounds(8, 100, 100, 21);
        DocDate.SetDate(core::EncodeDate(2019, 6, 5));
        Period.SetBounds(120, 100, 100, 21);
        Period.SetEditMask("!99/99/0000;1;_");
        OkBtn.SetCaption("&Запис");
        OkBtn.SetDefault(true);
        OkBtn.SetBounds(8, 140, 80, 25);
    }
    ui::Memo Notes{this, "Notes"};
    ui::RadioGroup Kind{this, "Kind"};
    ui::DateTimePicker DocDate{this, "DocDate"};
    ui::MaskEdit Period{this, "Period"};
    ui::Button OkBtn{this, "OkBtn"};
};

TEST_F(FrontEndTest, MemosRadioGroupsDateFieldsAndMaskedEditsWorkBothWays) {
    auto form = ui::MakeForm<TNoteForm>();
    int saves = 0, kindClicks = 0, dateChanges = 0;
    form->OkBtn.OnClick = [&](ui::Component&) { ++saves; };
    form->Kind.OnClick = [&](ui::Component&) { ++kindClicks; };
    form->DocDate.OnChange = [&](ui::Component&) { ++dateChanges; };
    form->Show();
    Pump();
    QWidget* window = fe->WindowOf(*form);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));

    // Enter in a memo is a new line, not the default button.
    auto* memo = qobject_cast<QPlainTextEdit*>(W(form->Notes));
    QTest::mouseClick(memo->viewport(), Qt::LeftButton);
    QTest::keyClicks(memo, QStringLiteral("ab"));
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, QStringLiteral("c"));
    EXPECT_EQ(form->Notes.Text(), "ab\r\nc");
    EXPECT_EQ(form->Notes.Lines().Count(), 2);
    EXPECT_EQ(saves, 0);
    form->Notes.Lines().Add("ред");
    EXPECT_EQ(memo->toPlainText(), QString::fromUtf8("ab\nc\nред"));

    // A radio item chosen by the user is the group's index; one set by the program is checked.
    QList<QRadioButton*> radios = W(form->Kind)->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 3);
    QTest::mouseClick(radios[1], Qt::LeftButton);
    EXPECT_EQ(form->Kind.ItemIndex(), 1);
    EXPECT_EQ(kindClicks, 1);
    form->Kind.SetItemIndex(2);
    EXPECT_TRUE(radios[2]->isChecked());
    EXPECT_FALSE(radios[1]->isChecked());
    // The arrows move the choice along the group, round from the last item to the first.
    const int clicksBefore = kindClicks;
    QTest::keyClick(radios[2], Qt::Key_Right);
    EXPECT_EQ(form->Kind.ItemIndex(), 0);
    EXPECT_TRUE(radios[0]->isChecked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    EXPECT_EQ(form->Kind.ItemIndex(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(form->Kind.ItemIndex(), 0);
    EXPECT_EQ(kindClicks, clicksBefore + 3);
    EXPECT_EQ(QApplication::focusWidget(), radios[0]);

    // The date field shows "dd.MM.yyyy"; the user's date fires OnChange, the program's does not.
    auto* date = qobject_cast<QDateEdit*>(W(form->DocDate));
    EXPECT_EQ(date->text(), QStringLiteral("05.06.2019"));
    date->setDate(QDate(2019, 7, 1));
    EXPECT_EQ(form->DocDate.Date(), core::EncodeDate(2019, 7, 1));
    EXPECT_EQ(dateChanges, 1);
    form->DocDate.SetDate(core::EncodeDate(2020, 1, 31));
    EXPECT_EQ(date->text(), QStringLiteral("31.01.2020"));
    EXPECT_EQ(dateChanges, 1);

    // Typed with or without the dots, from the day on: the same date.
    for (const char* typed : {"05.03.2012", "05032012", "5.3.2012", "1.1.2012"}) {
        form->DocDate.SetDate(core::EncodeDate(2026, 12, 15));
        date->setSelectedSection(QDateTimeEdit::DaySection);
        QTest::keyClicks(date, QString::fromUtf8(typed));
        const QDate want = std::string(typed) == "1.1.2012" ? QDate(2012, 1, 1) : QDate(2012, 3, 5);
        EXPECT_EQ(date->date(), want) << typed;
    }

    // The masked edit shows the mask with the process's date separator and gives its text.
    auto* period = qobject_cast<QLineEdit*>(W(form->Period));
    EXPECT_EQ(period->displayText(), QStringLiteral("__.__.____"));
    QTest::mouseClick(period, Qt::LeftButton);
    period->home(false);
    QTest::keyClicks(period, QStringLiteral("15032019"));
    EXPECT_EQ(form->Period.Text(), "15.03.2019");
    form->Period.SetText("01.12.2018");
    EXPECT_EQ(period->displayText(), QStringLiteral("01.12.2018"));

    // A masked field the program focuses (as a dialog's first field or after Enter) takes the
    // digits typed from its first position, empty or filled.
    for (const char* before : {"", "01.12.2018"}) {
        form->Period.SetText(before);
        form->Notes.SetFocus();
        Pump();
        form->Period.SetFocus();
        Pump();
        ASSERT_EQ(QApplication::focusWidget(), period);
        QTest::keyClicks(period, QStringLiteral("24062020"));
        EXPECT_EQ(form->Period.Text(), "24.06.2020") << before;
    }
    form->Period.SetText("01.12.2018");
    // Also when the window gives it the focus back on activation.
    form->Period.SetText("");
    period->clearFocus();
    period->setFocus(Qt::ActiveWindowFocusReason);
    QTest::keyClicks(period, QStringLiteral("24062020"));
    EXPECT_EQ(form->Period.Text(), "24.06.2020");
    // A check that empties the focused field (after its message) lets the date be typed again.
    QTest::keyClick(period, Qt::Key_End);
    form->Period.SetText("");
    Pump();
    QTest::keyClicks(period, QStringLiteral("15122026"));
    EXPECT_EQ(form->Period.Text(), "15.12.2026");
    form->Period.SetText("01.12.2018");

    // The button's accelerator (Alt+З) clicks it.
    auto ze = static_cast<Qt::Key>(0x0417);
    QTest::sendKeyEvent(QTest::Press, period, ze, QString::fromUtf8("з"), Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Release, period, ze, QString::fromUtf8("з"), Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return saves == 1; }, 2000));
}

TEST_F(FrontEndTest, PopupMenusAndPlainMessagesShowAndAnswer) {
    auto form = ui::MakeForm<TNoteForm>();
    auto& menu = form->Make<ui::PopupMenu>("Popup");
    auto& copy = form->Make<ui::MenuItem>("CopyItem", "Копирай");
    auto& hidden = form->Make<ui::MenuItem>("HiddenItem", "Скрит");
    menu.Items().Add(copy);
    menu.Items().Add(hidden);
    hidden.SetVisible(false);
    int copies = 0;
    copy.OnClick = [&](ui::Component&) { ++copies; };
    form->Show();
    Pump();
    QStringList shown;
    QTimer::singleShot(50, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        for (QAction* a : popup->actions())
            if (a->isVisible())
                shown << a->text();
        popup->actions().at(0)->trigger();
        popup->close();
    });
    menu.Popup(100, 100);
    EXPECT_EQ(shown, QStringList{QString::fromUtf8("Копирай")});
    EXPECT_EQ(copies, 1);

    QString text;
    AnswerModal([&](QWidget* box) {
        auto* message = qobject_cast<QMessageBox*>(box);
        ASSERT_NE(message, nullptr);
        text = message->text();
        message->accept();
    });
    ui::ShowPlainMessage("Невалидна парола!");
    EXPECT_EQ(text, QString::fromUtf8("Невалидна парола!"));
}

// Right-clicks the widget (or presses the context-menu key over it) and returns the captions of
// the popup that shows, "" for an item of Qt's own menu; closes it after triggering `trigger`.
QStringList RightClick(QWidget* w, QContextMenuEvent::Reason reason, const QString& trigger = {}) {
    QStringList shown;
    QTimer::singleShot(50, [&] {
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!popup)
            return;
        for (QAction* a : popup->actions())
            if (a->isVisible() && !a->isSeparator())
                shown << a->text();
        for (QAction* a : popup->actions())
            if (!trigger.isEmpty() && a->text() == trigger)
                a->trigger();
        popup->close();
    });
    QContextMenuEvent e(reason, QPoint(5, 5), w->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(w, &e);
    QTest::qWait(100);
    return shown;
}

TEST_F(FrontEndTest, ARightClickShowsThePopupMenuOfTheControlOrOfItsForm) {
    auto form = ui::MakeForm<TNoteForm>();
    auto& menu = form->Make<ui::PopupMenu>("NotesMenu");
    auto& copy = form->Make<ui::MenuItem>("CopyItem", "Копирай");
    menu.Items().Add(copy);
    int copies = 0, popups = 0;
    copy.OnClick = [&](ui::Component&) { ++copies; };
    menu.OnPopup = [&](ui::Component&) { copy.SetCaption("Копирай " + std::to_string(++popups)); };
    form->Notes.SetPopupMenu(&menu);
    form->Show();
    Pump();
    auto* notes = qobject_cast<QPlainTextEdit*>(W(form->Notes));
    ASSERT_NE(notes, nullptr);

    // The memo's menu replaces Qt's own; its OnPopup ran before it showed.
    EXPECT_EQ(
        RightClick(notes->viewport(), QContextMenuEvent::Mouse, QString::fromUtf8("Копирай 1")),
        QStringList{QString::fromUtf8("Копирай 1")});
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(RightClick(notes->viewport(), QContextMenuEvent::Keyboard),
              QStringList{QString::fromUtf8("Копирай 2")});

    // A button without a menu shows the form's; an edit keeps Qt's own menu.
    form->Notes.SetPopupMenu(nullptr);
    form->SetPopupMenu(&menu);
    EXPECT_EQ(RightClick(W(form->OkBtn), QContextMenuEvent::Mouse),
              QStringList{QString::fromUtf8("Копирай 3")});
    const QStringList own = RightClick(W(form->Period), QContextMenuEvent::Mouse);
    EXPECT_FALSE(own.isEmpty());
    EXPECT_FALSE(own.contains(QString::fromUtf8("Копирай 4")));
    EXPECT_EQ(popups, 3);
}

// A rich text box's menu copies what the user selected in the widget to the system's clipboard
// and pastes what another program put there at the user's cursor; typing keeps the cursor.
TEST_F(FrontEndTest, ARichTextBoxsMenuCopiesAndPastesThroughTheSystemsClipboard) {
    auto form = ui::MakeForm<ui::Form>("MailForm");
    auto& text = form->Make<ui::RichEdit>("MailText");
    text.SetBounds(8, 8, 300, 120);
    auto& menu = form->Make<ui::PopupMenu>("MailMenu");
    auto& copy = form->Make<ui::MenuItem>("CopyItem", "&Copy");
    auto& paste = form->Make<ui::MenuItem>("PasteItem", "&Paste");
    menu.Items().Add(copy);
    menu.Items().Add(paste);
    copy.OnClick = [&](ui::Component&) { text.CopyToClipboard(); };
    paste.OnClick = [&](ui::Component&) { text.PasteFromClipboard(); };
    text.SetPopupMenu(&menu);
    text.SetText("Здравейте,\r\nизпращаме фактурата");
    form->Show();
    Pump();
    auto* box = qobject_cast<QPlainTextEdit*>(W(text));
    ASSERT_NE(box, nullptr);
    box->setFocus();

    // "изпращаме" selected by the user on the second line.
    QTextCursor cursor = box->textCursor();
    cursor.setPosition(11);
    cursor.setPosition(20, QTextCursor::KeepAnchor);
    box->setTextCursor(cursor);
    Pump();
    EXPECT_EQ(text.SelText(), "изпращаме");
    RightClick(box->viewport(), QContextMenuEvent::Mouse, QStringLiteral("&Copy"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("изпращаме"));
    EXPECT_EQ(ui::App().GetFrontEnd().ClipboardText(), "изпращаме");

    // Two lines copied by another program, pasted after "Здравейте,".
    QGuiApplication::clipboard()->setText(QString::fromUtf8("\r\nУважаеми клиенти,"));
    cursor.setPosition(10);
    box->setTextCursor(cursor);
    Pump();
    RightClick(box->viewport(), QContextMenuEvent::Mouse, QStringLiteral("&Paste"));
    EXPECT_EQ(text.Text(), "Здравейте,\r\nУважаеми клиенти,\r\nизпращаме фактурата");
    EXPECT_EQ(box->toPlainText(),
              QString::fromUtf8("Здравейте,\nУважаеми клиенти,\nизпращаме фактурата"));
    EXPECT_EQ(box->textCursor().position(), 28);

    // Typing goes on at the cursor and reaches the box with the cursor after it.
    TypeText(box, " и");
    Pump();
    EXPECT_EQ(text.Text(), "Здравейте,\r\nУважаеми клиенти, и\r\nизпращаме фактурата");
    EXPECT_EQ(text.SelStart(),
              static_cast<int>(std::string("Здравейте,\r\nУважаеми клиенти, и").size()));
    EXPECT_EQ(text.SelLength(), 0);
}

TEST_F(FrontEndTest, ALabelThatStartsWithATagShowsAsRichTextWithoutItsMarkup) {
    auto form = ui::MakeForm<TNoteForm>();
    auto& label = form->Make<ui::Label>("Maker");
    label.SetBounds(8, 180, 400, 20);
    form->Show();
    Pump();
    auto* q = qobject_cast<QLabel*>(fe->WidgetOf(label));
    ASSERT_NE(q, nullptr);
    const std::string link = "mailto:support@pelva.bg?body=" + std::string(3000, 'x');
    const struct {
        std::string caption;
        Qt::TextFormat format;
    } cases[] = {
        {"<b>Пелва</b> &nbsp; <a href=\"" + link + "\">support@pelva.bg</a>", Qt::RichText},
        {"<няма>", Qt::PlainText},
        {"a < b", Qt::PlainText},
    };
    for (const auto& c : cases) {
        label.SetCaption(c.caption);
        Pump();
        EXPECT_EQ(q->textFormat(), c.format) << c.caption;
    }
    // The link's target is not shown, so the label is no wider than its words.
    label.SetCaption(cases[0].caption);
    Pump();
    EXPECT_LT(q->sizeHint().width(), 400);
}

TEST_F(FrontEndTest, ALabelThatGetsALongerCaptionShowsItWhole) {
    auto form = ui::MakeForm<TNoteForm>();
    auto& caption = form->Make<ui::Label>("TotalCaption");
    auto& total = form->Make<ui::Label>("Total");
    caption.SetCaption("Разход за деня:");
    caption.SetBounds(8, 180, 120, 16);
    total.SetCaption("0.00");
    total.SetBounds(130, 180, 120, 16);
    form->Show();
    Pump();
    auto* q = qobject_cast<QLabel*>(fe->WidgetOf(total));
    ASSERT_NE(q, nullptr);
    total.SetCaption("-1 240 000.00");
    Pump();
    EXPECT_EQ(q->text(), QString::fromUtf8("-1 240 000.00"));
    EXPECT_GE(q->width(), q->sizeHint().width());
}

TEST_F(FrontEndTest, AnExceptionOfAHandlerGoesToTheApplicationsHook) {
    auto form = ui::MakeForm<TNoteForm>();
    std::vector<std::string> errors;
    ui::App().OnException = [&](ui::Component* sender, const std::exception& e) {
        errors.push_back((sender ? sender->Name() : std::string("-")) + ": " + e.what());
    };
    form->OkBtn.OnClick = [](ui::Component&) { throw core::Error("Няма връзка със сървъра"); };
    form->Show();
    Pump();
    QTest::mouseClick(W(form->OkBtn), Qt::LeftButton);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "OkBtn: Няма връзка със сървъра");
    EXPECT_TRUE(fe->WindowOf(*form)->isVisible());
}

} // namespace qt_controls_test
} // namespace qtfe::testing
