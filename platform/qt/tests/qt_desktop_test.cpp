// The desktop of the MDI main window: its colour, picture (BMP and JPEG) and texts painted in
// the MDI area, repainted on change, and the area's size reaching the form with OnResize.
#include <QBuffer>
#include <QImage>
#include <QMainWindow>
#include <QMdiArea>
#include <QPixmap>

#include "QtTestSupport.h"
#include "platform/ui/Application.h"
#include "platform/ui/Form.h"

namespace qtfe::testing {
namespace qt_desktop_test {

constexpr ui::Color kBackground = 0x804000; // 0x00BBGGRR
const QColor kBackgroundQ(0x00, 0x40, 0x80);

std::vector<std::uint8_t> Encode(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format, 100)) << format;
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

// A red picture with a green square inside.
QImage Picture() {
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(QColor(255, 0, 0));
    for (int y = 30; y < 60; ++y)
        for (int x = 40; x < 80; ++x)
            image.setPixelColor(x, y, QColor(0, 255, 0));
    return image;
}

// The main form keeps its second text 160 x 40 pixels from the desktop's bottom-right corner.
class TDeskForm : public ui::Form {
public:
    explicit TDeskForm(ui::Component* owner) : ui::Form(owner, "DeskForm") {
        SetFormStyle(ui::FormStyle::MDIForm);
        SetCaption("Pelva");
        SetBounds(0, 0, 640, 480);
        OnResize = ui::Bind(this, &TDeskForm::FormResize);
    }
    void FormResize() {
        ++resizes;
        ui::Desktop d = GetDesktop();
        if (d.Texts.size() < 2)
            return;
        d.Texts[1].X = DesktopSize().Width - 160;
        d.Texts[1].Y = DesktopSize().Height - 40;
        SetDesktop(d);
    }
    int resizes = 0;
};

ui::Desktop SampleDesktop() {
    ui::Desktop d;
    d.Background = kBackground;
    d.Picture = Encode(Picture(), "BMP");
    ui::DesktopText title;
    title.X = 200;
    title.Y = 20;
    title.Text = "ПЕЛВА '98";
    title.Font.Name = "Arial"; // not installed: DejaVu Sans
    title.Font.Height = 40;
    title.Font.ExtraBold = true;
    title.Font.FontColor = ui::clYellow;
    title.BackColor = ui::clMaroon;
    ui::DesktopText corner;
    corner.Text = "Счетоводство";
    corner.Font.Size = 14;
    corner.Font.Bold = true;
    corner.Font.FontColor = ui::clWhite;
    corner.Transparent = true;
    d.Texts = {title, corner};
    return d;
}

int CountColour(const QImage& image, QRect r, QColor c) {
    int n = 0;
    r = r.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += image.pixelColor(x, y) == c;
    return n;
}

bool Near(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
           std::abs(a.blue() - b.blue()) < 12;
}

TEST_F(FrontEndTest, TheMainWindowPaintsTheDesktopAndRepaintsItOnChange) {
    auto& form = ui::CreateForm<TDeskForm>(ui::App());
    form.SetDesktop(SampleDesktop());
    form.Show();
    Pump();
    auto* window = qobject_cast<QMainWindow*>(fe->WindowOf(form));
    ASSERT_NE(window, nullptr);
    auto* area = window->findChild<QMdiArea*>();
    ASSERT_NE(area, nullptr);
    QSize size = area->viewport()->size();
    EXPECT_EQ(form.DesktopSize(), (ui::DesktopExtent{size.width(), size.height()}));
    EXPECT_GE(form.resizes, 1);

    QImage image = area->viewport()->grab().toImage();
    EXPECT_EQ(image.pixelColor(5, 5), QColor(255, 0, 0));     // the picture
    EXPECT_EQ(image.pixelColor(50, 40), QColor(0, 255, 0));   // inside it
    EXPECT_EQ(image.pixelColor(130, 100), kBackgroundQ);      // beyond it
    EXPECT_EQ(image.pixelColor(200, 20), QColor(0x80, 0, 0)); // the first text's box
    EXPECT_GT(CountColour(image, QRect(200, 20, 260, 50), QColor(255, 255, 0)), 100);
    const ui::DesktopText& corner = form.GetDesktop().Texts[1];
    EXPECT_EQ(corner.X, size.width() - 160);
    QRect cornerBox(corner.X, corner.Y, 160, 40);
    EXPECT_GT(CountColour(image, cornerBox, QColor(255, 255, 255)), 30);
    EXPECT_GT(CountColour(image, cornerBox, kBackgroundQ), 1000); // transparent: no box
    EXPECT_TRUE(window->grab().save(ShotPath("desktop.png"), "PNG"));

    // A larger window: the form hears the new size and moves its text.
    int before = form.resizes;
    window->resize(window->width() + 120, window->height() + 80);
    Pump();
    QSize larger = area->viewport()->size();
    EXPECT_EQ(larger, size + QSize(120, 80));
    EXPECT_EQ(form.DesktopSize(), (ui::DesktopExtent{larger.width(), larger.height()}));
    EXPECT_GT(form.resizes, before);
    EXPECT_EQ(form.GetDesktop().Texts[1].X, larger.width() - 160);

    // Another desktop: a JPEG picture, no texts, the style's colour.
    ui::Desktop plain;
    QImage blue(64, 64, QImage::Format_RGB32);
    blue.fill(QColor(0, 0, 255));
    plain.Picture = Encode(blue, "JPEG");
    form.SetDesktop(plain);
    Pump();
    image = area->viewport()->grab().toImage();
    EXPECT_TRUE(Near(image.pixelColor(30, 30), QColor(0, 0, 255)));
    EXPECT_EQ(image.pixel(200, 20), area->background().color().rgb());
}

} // namespace qt_desktop_test
} // namespace qtfe::testing
