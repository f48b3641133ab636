// The open-file dialog: the platform's filters as Qt's, and the dialog answering
// ui::OpenFileDialog.
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "QtTestSupport.h"
#include "platform/qt/QtFileDialog.h"
#include "platform/qt/QtText.h"
#include "platform/ui/Controls.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Form.h"

namespace qtfe::testing {
namespace qt_file_dialog_test {

// Each filter string holds captions and patterns in turn, split by bars, and becomes one Qt filter
// for each pair. The patterns of one type are split by semicolons on the way in and by spaces on
// the way out: "*.bmp;*.jpg;*.jpeg" gives "(*.bmp *.jpg *.jpeg)".
TEST(FileDialogTest, FiltersBecomeQtNameFilters) {
    struct Case {
        const char* filter;
        std::vector<std::string> expected;
    };
    // The edge cases are in the rows: "*.*" and an empty pattern after the bar both become "*",
    // and a caption with no bar after it gives no filter. A caption that already shows its
    // pattern, as "HTML File (*.HTM)", is kept as it is, while "(xls)" is not the pattern "*.xls",
    // so that one is appended.
    const Case cases[] = {
        {"BMP|*.bmp|JPG|*.jpg|All Files|*.*", {"BMP (*.bmp)", "JPG (*.jpg)", "All Files (*)"}},
        {"Картини|*.bmp;*.jpg;*.jpeg", {"Картини (*.bmp *.jpg *.jpeg)"}},
        {"Всички|", {"Всички (*)"}},
        {"HTML File (*.HTM)|*.HTM|Excel File (1) (xls)|*.xls",
         {"HTML File (*.HTM)", "Excel File (1) (xls) (*.xls)"}},
        {"Без шаблон", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameFilters(c.filter), c.expected) << c.filter;
}

// Typed into the name box, not selectFile(): that leaves a focused box as it was and selects in
// the list only what the dialog's model has read, which a busy machine may not have yet.
void TypeFileName(QFileDialog& dialog, const QString& path) {
    // The name box is found by the object name Qt's own widget dialog gives it. A failed assertion
    // below leaves only this function, so the caller's handler still goes on to close the dialog.
    auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    edit->setText(path);
}

TEST_F(FrontEndTest, TheDialogChoosesAnExistingFileOrIsCancelled) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString path = dir.filePath(QStringLiteral("logo.bmp"));
    {
        // The inner block closes the file, so its bytes are on disk before the dialog opens.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("BM");
    }
    QString title, mode, cancel;
    QStringList filters;
    // The answer has to be set up before the dialog is opened: the call that opens it returns only
    // once the dialog is closed, and the handler runs meanwhile. What it sees is kept in the
    // locals above and checked afterwards.
    AnswerModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        if (auto* box = dialog->findChild<QDialogButtonBox*>())
            if (QPushButton* b = box->button(QDialogButtonBox::Cancel))
                cancel = b->text();
        filters = dialog->nameFilters();
        mode = dialog->fileMode() == QFileDialog::ExistingFile ? "existing" : "any";
        TypeFileName(*dialog, path);
        // Not accept(): it checks the file through the dialog's model, which a busy machine may
        // not have filled yet, and then asks in a box of its own that nobody answers.
        static_cast<QDialog*>(dialog)->done(QDialog::Accepted);
    });
    // The name goes in as a different file, so finding logo.bmp in it afterwards shows that the
    // dialog's choice replaced it.
    std::string name = FromQ(dir.filePath(QStringLiteral("old.bmp")));
    ASSERT_TRUE(ui::OpenFileDialog("Картина", "BMP|*.bmp|All Files|*.*", true, name));
    EXPECT_EQ(name, FromQ(path));
    EXPECT_EQ(title, QStringLiteral("Картина"));
    EXPECT_EQ(filters, (QStringList{"BMP (*.bmp)", "All Files (*)"}));
    EXPECT_EQ(mode, "existing");
    EXPECT_EQ(cancel, QString::fromUtf8("Отказ")); // Qt's own buttons in Bulgarian

    // A cancelled dialog gives false and leaves the name from the first round untouched.
    AnswerModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(ui::OpenFileDialog("Картина", "BMP|*.bmp", false, name));
    EXPECT_EQ(name, FromQ(path));
}

// A test answers the open dialog as a user does: the file under the type that shows it.
TEST_F(FrontEndTest, AnOpenDialogIsAnsweredWithTheFileUnderItsType) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("rows.csv"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("A;1");
    }
    bool answered = false;
    QString filter;
    AnswerModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        answered = fe->AnswerOpenFileDialog(FromQ(path), "");
        filter = dialog->selectedNameFilter();
    });
    std::string name;
    // The first type, Excel, does not cover rows.csv, so the answer has to switch to the second,
    // whose patterns include *.csv.
    ASSERT_TRUE(ui::OpenFileDialog("Файл", "Excel|*.xls;*.xlsx|Текст|*.csv;*.txt", true, name));
    EXPECT_TRUE(answered);
    EXPECT_EQ(name, FromQ(path));
    EXPECT_EQ(filter, QString::fromUtf8("Текст (*.csv *.txt)"));
}

TEST_F(FrontEndTest, TheSaveDialogGivesTheNameWithItsTypesExtensionAndTheTypeChosen) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The request counts these types from 1 and Qt's list from 0: PDF is FilterIndex 3 but
    // nameFilters().at(2).
    const char* filter = "QuickReport file(*.QRP)|*.QRP|HTML File (*.HTM)|*.HTM|"
                         "Portable Document Format (*.PDF)|*.PDF|All|*.*";
    QString initial, suffix, title;
    AnswerModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        initial = dialog->selectedNameFilter();
        suffix = dialog->defaultSuffix();
        // Typed without an extension: the pdf suffix of the chosen type makes it otchet.pdf.
        TypeFileName(*dialog, dir.filePath(QStringLiteral("otchet")));
        // QFileDialog makes accept() protected, so it is called through QDialog, where it is
        // public; being virtual, the file dialog's own version still runs.
        static_cast<QDialog*>(dialog)->accept();
    });
    ui::SaveFileRequest request{"Запис на справката", filter, 3, "QRP", "Справка"};
    ASSERT_TRUE(ui::SaveFileDialog(request));
    EXPECT_EQ(title, QStringLiteral("Запис на справката"));
    EXPECT_EQ(initial, QStringLiteral("Portable Document Format (*.PDF)")) << "not repeated";
    EXPECT_EQ(suffix, QStringLiteral("pdf"));
    EXPECT_EQ(request.FileName, FromQ(dir.filePath(QStringLiteral("otchet.pdf"))));
    EXPECT_EQ(request.FilterIndex, 3);

    // Another type chosen: its extension; a type without one: the default extension.
    AnswerModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        const QString html = dialog->nameFilters().at(1);
        dialog->selectNameFilter(html);
        // selectNameFilter() does not emit filterSelected, which Qt sends when the user picks a
        // type, so the test emits it for whatever updates the suffix.
        Q_EMIT dialog->filterSelected(html);
        // Read between the two switches, so it holds the suffix of the HTML type and not that of
        // the last one chosen.
        suffix = dialog->defaultSuffix();
        const QString all = dialog->nameFilters().at(3);
        dialog->selectNameFilter(all);
        Q_EMIT dialog->filterSelected(all);
        static_cast<QDialog*>(dialog)->accept();
    });
    // Nothing is typed in this round: the proposed name is accepted as it stands. The last type
    // chosen is "*.*", which has no extension, so "x" takes the request's default "QRP" and comes
    // back as x.qrp with index 4.
    request.FileName = FromQ(dir.filePath(QStringLiteral("x")));
    ASSERT_TRUE(ui::SaveFileDialog(request));
    EXPECT_EQ(suffix, QStringLiteral("htm"));
    EXPECT_EQ(request.FilterIndex, 4);
    EXPECT_EQ(request.FileName, FromQ(dir.filePath(QStringLiteral("x.qrp"))));

    AnswerModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(ui::SaveFileDialog(request));
    EXPECT_EQ(request.FilterIndex, 4);
}

// Keys typed in Qt's own dialog opened over a form are the dialog's: Enter saves.
TEST_F(FrontEndTest, EnterInTheSaveDialogOverAFormSaves) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto form = ui::MakeForm<ui::Form>();
    form->SetCaption("Преглед");
    form->SetBounds(10, 10, 300, 200);
    // Declared after the form that owns it, the button is destroyed first.
    ui::Button ok(form.get(), "OkBtn");
    ok.SetCaption("OK");
    ok.SetBounds(10, 10, 80, 25);
    // The default button is the one Enter would click if the key reached the form, which the click
    // counter would show.
    ok.SetDefault(true);
    int okClicks = 0;
    ok.OnClick = [&](ui::Component&) { ++okClicks; };
    form->Show();
    Pump();
    QWidget* top = fe->WindowOf(*form);
    ASSERT_NE(top, nullptr);
    top->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(top));
    bool stillOpen = false, parented = false;
    AnswerModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        auto* edit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        parented = dialog->parentWidget() != nullptr;
        edit->setFocus();
        edit->setText(dir.filePath(QStringLiteral("otchet")));
        QTest::keyClick(edit, Qt::Key_Return);
        stillOpen = dialog->isVisible();
        // If Enter did not close the dialog, it is cancelled here, so that the test fails on its
        // checks instead of waiting for an answer that never comes.
        if (stillOpen)
            static_cast<QDialog*>(dialog)->reject();
    });
    // The only type is PDF, so its extension is used and not the default "QRP".
    ui::SaveFileRequest request{"Запис на справката", "PDF|*.PDF", 1, "QRP", "Справка"};
    EXPECT_TRUE(ui::SaveFileDialog(request));
    EXPECT_TRUE(parented) << "the dialog is opened over the form";
    EXPECT_FALSE(stillOpen);
    EXPECT_EQ(okClicks, 0) << "the form's default button is not the dialog's";
    EXPECT_EQ(request.FileName, FromQ(dir.filePath(QStringLiteral("otchet.pdf"))));
}

} // namespace qt_file_dialog_test
} // namespace qtfe::testing
