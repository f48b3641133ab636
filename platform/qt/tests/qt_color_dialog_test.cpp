// The colour dialog answering ui::ColorDialog: the proposed colour shown first, the chosen one
// in the platform's numbering, cancel.
#include <QColorDialog>

#include "QtTestSupport.h"
#include "platform/ui/ColorDialog.h"

namespace qtfe::testing {
namespace qt_color_dialog_test {

TEST_F(FrontEndTest, TheColourDialogProposesAndGivesColoursInThePlatformsNumbering) {
    QColor shown;
    AnswerModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QColorDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        shown = dialog->currentColor();
        dialog->setCurrentColor(QColor(0x11, 0x22, 0x33));
        dialog->accept();
    });
    ui::Color c = 0xC0DCC0; // money green: red C0, green DC, blue C0
    ASSERT_TRUE(ui::ColorDialog(c));
    EXPECT_EQ(shown, QColor(0xC0, 0xDC, 0xC0));
    EXPECT_EQ(c, 0x332211u);

    AnswerModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_FALSE(ui::ColorDialog(c));
    EXPECT_EQ(c, 0x332211u);
}

} // namespace qt_color_dialog_test
} // namespace qtfe::testing
