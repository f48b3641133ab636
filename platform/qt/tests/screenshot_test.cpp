// Screenshots of the demonstration under the build directory (screenshots/*.png): the MDI main
// window with its child window, the same with the three levels of the menu open, and the
// program message box. Each picture must hold more than a blank window.
#include <QAction>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSet>
#include <QTest>

#include "QtTestSupport.h"
#include "platform/qt/Demo.h"
#include "platform/ui/MessageDialog.h"

namespace qtfe::testing {
namespace screenshot_test {

// Distinct colours in a picture: a blank or unpainted window has one or two.
int Colours(const QImage& image) {
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            seen.insert(image.pixel(x, y));
    return seen.size();
}

void Save(const QPixmap& pixmap, const char* name) {
    QImage image = pixmap.toImage();
    EXPECT_GT(Colours(image), 20) << name;
    EXPECT_TRUE(image.save(ShotPath(name), "PNG")) << name;
}

TEST_F(FrontEndTest, ScreenshotsOfTheMainWindowItsMenusAndTheMessageBox) {
    TDemoMainForm& main = ShowDemo();
    Pump();
    auto* window = qobject_cast<QMainWindow*>(fe->WindowOf(main));
    ASSERT_NE(window, nullptr);
    QTest::qWait(50);
    Pump();
    Save(window->grab(), "main_window.png");

    // The three levels of the menu, open over the window.
    QMenuBar* bar = window->menuBar();
    QAction* documents = bar->actions().at(0);
    QMenu* level2 = documents->menu();
    QAction* stock = level2->actions().at(0);
    QMenu* level3 = stock->menu();
    level2->popup(bar->mapToGlobal(bar->actionGeometry(documents).bottomLeft()));
    level2->setActiveAction(stock);
    level3->popup(level2->mapToGlobal(level2->actionGeometry(stock).topRight()));
    level3->setActiveAction(level3->actions().at(1));
    QTest::qWait(50);
    QPixmap open = window->grab();
    {
        QPainter p(&open);
        for (QMenu* m : {level2, level3})
            p.drawPixmap(window->mapFromGlobal(m->mapToGlobal(QPoint(0, 0))), m->grab());
    }
    Save(open, "main_window_menu.png");
    Save(level3->grab(), "menu_level3.png");
    level3->hide();
    level2->hide();

    // The program message box.
    AnswerModal([](QWidget* box) {
        Save(box->grab(), "message_box.png");
        QTest::mouseClick(box->findChild<QPushButton*>(QStringLiteral("No")), Qt::LeftButton);
    });
    int answer = ui::ShowMessageDialog(
        "Документът не е осчетоводен. Да се осчетоводи ли сега с днешна дата?", ui::mtConfirmation,
        "PELVA '98", {ui::mbYes, ui::mbNo, ui::mbCancel});
    EXPECT_EQ(answer, ui::mrNo);
}

} // namespace screenshot_test
} // namespace qtfe::testing
