// The desktop behind the MDI sub-windows: the colour over the whole client area, the picture
// at the top-left corner in its own size, then each text at its place.
#include "platform/qt/DesktopArea.h"

#include <QEvent>
#include <QFontMetrics>
#include <QImage>
#include <QMdiArea>
#include <QPaintEvent>
#include <QPainter>

#include "platform/qt/QtText.h"
#include "platform/ui/Desktop.h"

namespace qtfe {

namespace {

// Paints a stored copy of a form's desktop on the viewport of an MDI area and calls back when that
// viewport changes size. Callers hold a plain QMdiArea; the free functions below cast it back and
// do nothing for another kind of area. The callback must be detached before its window goes,
// because the area itself can live a little longer.
class DesktopArea final : public QMdiArea {
public:
    DesktopArea(QWidget* parent, std::function<void()> onResize)
        : QMdiArea(parent), onResize_(std::move(onResize)) {}

    void SetDesktop(const ui::Desktop& desktop) {
        desktop_ = desktop;
        const auto& bytes = desktop_.Picture;
        // The picture is decoded once here, not on each paint; no bytes, or bytes QImage cannot
        // read, give a null image that paintEvent skips.
        picture_ = bytes.empty() ? QImage()
                                 : QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()),
                                                    static_cast<int>(bytes.size()));
        viewport()->update();
    }
    void Detach() { onResize_ = nullptr; }

protected:
    void paintEvent(QPaintEvent* e) override {
        // With clDefault the style's own background is painted; with a colour the fill replaces
        // it.
        if (desktop_.Background == ui::clDefault)
            QMdiArea::paintEvent(e);
        QPainter p(viewport());
        if (desktop_.Background != ui::clDefault)
            p.fillRect(e->rect(), ToQColor(desktop_.Background));
        if (!picture_.isNull())
            p.drawImage(0, 0, picture_);
        for (const ui::DesktopText& t : desktop_.Texts) {
            QFont font = ToQFont(t.Font);
            QFontMetrics fm(font);
            QString text = ToQ(t.Text);
            if (!t.Transparent)
                p.fillRect(t.X, t.Y, fm.horizontalAdvance(text), fm.height(),
                           ToQColor(t.BackColor));
            p.setFont(font);
            p.setPen(ToQColor(t.Font.FontColor));
            // drawText takes the baseline, so the ascent is added to make Y the top of the text: Y
            // 10 with an ascent of 12 draws at 22.
            p.drawText(t.X, t.Y + fm.ascent(), text);
        }
    }

    bool viewportEvent(QEvent* e) override {
        bool done = QMdiArea::viewportEvent(e);
        if (e->type() == QEvent::Resize && onResize_)
            onResize_();
        return done;
    }

private:
    std::function<void()> onResize_;
    ui::Desktop desktop_;
    QImage picture_;
};

} // namespace

QMdiArea* CreateDesktopArea(QWidget* parent, std::function<void()> onResize) {
    return new DesktopArea(parent, std::move(onResize));
}

void SetDesktop(QMdiArea& area, const ui::Desktop& desktop) {
    if (auto* d = dynamic_cast<DesktopArea*>(&area))
        d->SetDesktop(desktop);
}

void DetachDesktopArea(QMdiArea& area) {
    if (auto* d = dynamic_cast<DesktopArea*>(&area))
        d->Detach();
}

} // namespace qtfe
