// The open-file dialog: the platform's filters as Qt's, and the dialog answering
// ui::OpenFileDialog.
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>

#include "QtTestSupport.h"
#include "platform/qt/QtFileDialog.h"
#include "platform/qt/QtText.h"
#include "platform/ui/FileDialog.h"

namespace qtfe::testing {
namespace qt_file_dialog_test {

TEST(FileDialogTest, FiltersBecomeQtNameFilters) {
    struct Case {
        const char* filter;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"BMP|*.bmp|JPG|*.jpg|All Files|*.*", {"BMP (*.bmp)", "JPG (*.jpg)", "All Files (*)"}},
        {"Картини|*.bmp;*.jpg;*.jpeg", {"Картини (*.bmp *.jpg *.jpeg)"}},
        {"Всички|", {"Всички (*)"}},
        {"Без шаблон", {}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(NameFilters(c.filter), c.expected) << c.filter;
}

TEST_F(FrontEndTest, TheDialogChoosesAnExistingFileOrIsCancelled) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QString path = dir.filePath(QStringLiteral("logo.bmp"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("BM");
    }
    QString title, mode;
    QStringList filters;
    AnswerModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        mode = dialog->fileMode() == QFileDialog::ExistingFile ? "existing" : "any";
        dialog->selectFile(path);
        static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it
    });
    std::string name = FromQ(dir.filePath(QStringLiteral("old.bmp")));
    ASSERT_TRUE(ui::OpenFileDialog("Картина", "BMP|*.bmp|All Files|*.*", true, name));
    EXPECT_EQ(name, FromQ(path));
    EXPECT_EQ(title, QStringLiteral("Картина"));
    EXPECT_EQ(filters, (QStringList{"BMP (*.bmp)", "All Files (*)"}));
    EXPECT_EQ(mode, "existing");

    AnswerModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(ui::OpenFileDialog("Картина", "BMP|*.bmp", false, name));
    EXPECT_EQ(name, FromQ(path));
}

} // namespace qt_file_dialog_test
} // namespace qtfe::testing
