// Conversions between ui values and Qt values.
#include "platform/qt/QtText.h"

#include <QApplication>
#include <QColor>
#include <QDate>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHash>
#include <QIcon>
#include <QPalette>
#include <QStyle>
#include <QWidget>
#include <cmath>

#include "platform/core/Text.h"

namespace qtfe {

// The length is passed explicitly, so s need not end in a zero byte and one inside it does not cut
// the text short.
QString ToQ(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The bytes are copied by length, so a zero character inside the text survives.
std::string FromQ(const QString& s) {
    QByteArray utf8 = s.toUtf8();
    return std::string(utf8.constData(), static_cast<size_t>(utf8.size()));
}

// Lone CR and CRLF both end as LF, so "a\r\nb\rc" gives "a\nb\nc".
QString ToQLines(std::string_view s) {
    QString q = ToQ(s);
    // Pairs go first; if the lone CR were replaced before them, each CRLF would turn into two line
    // breaks.
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return q;
}

// Expects breaks as LF alone, as ToQLines leaves them: a CRLF already in s would come out as CR CR
// LF.
std::string FromQLines(const QString& s) {
    QString q = s;
    q.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return FromQ(q);
}

namespace {

// Answers from a cache keyed by the requested name, so the font database is asked once per name
// and a font installed later goes unnoticed for names already looked up.
QString UsableFamily(const std::string& name) {
    static QHash<QString, QString> cache;
    QString family = ToQ(name);
    auto it = cache.find(family);
    if (it != cache.end())
        return *it;
    QString usable = family;
    // Being installed is not enough: a family without Cyrillic is replaced too.
    bool ok = QFontDatabase::hasFamily(family) &&
              QFontDatabase::writingSystems(family).contains(QFontDatabase::Cyrillic);
    if (!ok) {
        QString lower = family.toLower();
        if (lower.contains(QLatin1String("courier")) || lower.contains(QLatin1String("mono")) ||
            lower.contains(QLatin1String("fixed")))
            usable = QStringLiteral("DejaVu Sans Mono");
        else if (lower.contains(QLatin1String("times")) || lower.contains(QLatin1String("serif")))
            usable = QStringLiteral("DejaVu Serif");
        else
            usable = QStringLiteral("DejaVu Sans");
        // Corrects the serif test above, which also matches sans faces: "MS Sans Serif" contains
        // "serif" and would stay DejaVu Serif. Names with "mono" are left out so that a fixed sans
        // face keeps its fixed width.
        if (lower.contains(QLatin1String("sans")) && !lower.contains(QLatin1String("mono")))
            usable = QStringLiteral("DejaVu Sans");
    }
    cache.insert(family, usable);
    return usable;
}

} // namespace

QFont ToQFont(const ui::Font& f) {
    QFont font(UsableFamily(f.Name));
    // A zero or negative Height falls through to Size in points, and a Size that is not positive
    // becomes 9.
    if (f.Height > 0)
        font.setPixelSize(f.Height);
    else
        font.setPointSize(f.Size > 0 ? f.Size : 9);
    font.setBold(f.Bold);
    // Must follow setBold, which sets the weight as well and would overwrite this one.
    if (f.ExtraBold)
        font.setWeight(QFont::ExtraBold);
    font.setItalic(f.Italic);
    return font;
}

ui::Font DefaultFont() {
    return ui::Font{};
}

// The top bit marks a system colour, whose low byte picks the case: 0x8000000F gives 15, the
// button face. Without that bit the bytes are blue, green, red from high to low, so 0x000080FF
// gives red 255, green 128, blue 0. The palette is read at each call, so a stored result does not
// follow a later palette change.
QColor ToQColor(ui::Color c) {
    if (c & 0x80000000u) {
        // The platform's system colours: the palette's role where Qt has one, else the colour
        // of the classic desktop scheme, never a background colour for a text.
        QPalette p = QApplication::palette();
        switch (c & 0xFFu) {
        case 0:  // scroll bar
        case 15: // button face
            return p.color(QPalette::Button);
        case 1: // desktop
            return QColor(0x00, 0x80, 0x80);
        case 2: // active caption
            return QColor(0x00, 0x00, 0x80);
        case 3:  // inactive caption
        case 12: // application workspace
        case 17: // grey text
            return QColor(0x80, 0x80, 0x80);
        case 5: // window background
            return p.color(QPalette::Base);
        case 6: // window frame
        case 7: // menu text
            return p.color(QPalette::WindowText);
        case 8:  // window text
        case 18: // button text
            return p.color(QPalette::Text);
        case 9:  // caption text
        case 19: // inactive caption text
            return QColor(0xFF, 0xFF, 0xFF);
        case 13:
        case 29: // menu highlight
            return p.color(QPalette::Highlight);
        case 14:
            return p.color(QPalette::HighlightedText);
        case 16: // button shadow
            return p.color(QPalette::Dark);
        case 20: // button highlight
            return p.color(QPalette::Light);
        case 21: // 3-D dark shadow
            return p.color(QPalette::Shadow);
        case 22: // 3-D light
            return p.color(QPalette::Midlight);
        case 23: // tool tip text
            return p.color(QPalette::ToolTipText);
        case 24: // tool tip background
            return p.color(QPalette::ToolTipBase);
        case 26: // hot light
            return p.color(QPalette::Link);
        case 27: // gradient of the active caption
            return QColor(0x10, 0x84, 0xD0);
        case 28: // gradient of the inactive caption
            return QColor(0xB5, 0xB5, 0xB5);
        default: // menu, borders, menu bar
            return p.color(QPalette::Window);
        }
    }
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>((c >> 16) & 0xFF));
}

// Can be called again on the same widget: a colour set earlier and now back to default is undone.
void ApplyColors(QWidget& w, ui::Color background, ui::Color text) {
    bool paintBack = background != ui::clDefault;
    bool paintText = text != ui::clDefault && text != ui::clBlack;
    // WA_SetPalette tells that the widget has a palette of its own, perhaps from an earlier call.
    // Only without one is there nothing to undo, and the style is left untouched.
    if (!paintBack && !paintText && !w.testAttribute(Qt::WA_SetPalette))
        return;
    // Starts from the parent's palette, not the widget's own, which may still hold colours of an
    // earlier call. If only the text colour is set now, an old background does not linger.
    QPalette p = w.parentWidget() ? w.parentWidget()->palette() : QApplication::palette();
    if (paintBack) {
        QColor c = ToQColor(background);
        // Widgets differ in the role they paint their background from (entry fields use Base, push
        // buttons Button), so all three get the colour.
        p.setColor(QPalette::Window, c);
        p.setColor(QPalette::Base, c);
        p.setColor(QPalette::Button, c);
    }
    if (paintText) {
        QColor c = ToQColor(text);
        p.setColor(QPalette::WindowText, c);
        p.setColor(QPalette::Text, c);
        p.setColor(QPalette::ButtonText, c);
    }
    w.setAutoFillBackground(paintBack);
    if (paintBack || paintText)
        w.setPalette(p);
    else
        w.setPalette(QPalette()); // back to the inherited palette
}

// A default font is never set on the widget, since an explicit font would stop it from following
// its parent's. The WA_SetFont test spares widgets without a font of their own a needless change.
void ApplyFont(QWidget& w, const ui::Font& f) {
    if (f == DefaultFont()) {
        if (w.testAttribute(Qt::WA_SetFont))
            w.setFont(QFont());
        return;
    }
    w.setFont(ToQFont(f));
}

QDate ToQDate(core::DateTime d) {
    // Day 0 is 30 December 1899. Rounding down instead of towards zero keeps times before it on
    // their own day: 1.75 gives 31 December, and -0.25 gives 29 December 1899.
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::floor(d.value)));
}

// Takes the time of day as the distance above the floor, so it lies from 0 up to 1 even for
// negative values: -1.25 gives 0.75. ToQDate of the result therefore gives d again. An invalid d
// counts as day 0, as daysTo returns 0 for it.
core::DateTime FromQDate(const QDate& d, core::DateTime time) {
    double days = static_cast<double>(QDate(1899, 12, 30).daysTo(d));
    double fraction = time.value - std::floor(time.value);
    return core::DateTime(days + fraction);
}

// Works byte by byte, which suits UTF-8 because '&' never occurs inside a multi-byte character. A
// single '&' at the very end is dropped.
std::string StripAccelerators(std::string_view caption) {
    std::string out;
    out.reserve(caption.size());
    for (size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                // Steps over the second '&' of a pair, which would otherwise be taken as a mark of
                // its own: "A && B" gives "A & B".
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

// The pictures come from the application's current style, so a QApplication must exist. The first
// entry whose name matches wins.
QIcon ProgramIcon(std::string_view name) {
    struct Entry {
        const char* name;
        QStyle::StandardPixmap pixmap;
    };
    static const Entry kIcons[] = {
        {"Warning", QStyle::SP_MessageBoxWarning},
        {"Error", QStyle::SP_MessageBoxCritical},
        {"Information", QStyle::SP_MessageBoxInformation},
        {"Confirmation", QStyle::SP_MessageBoxQuestion},
        {"Progress", QStyle::SP_BrowserReload},
        {"Ok", QStyle::SP_DialogOkButton},
        {"Cancel", QStyle::SP_DialogCancelButton},
        {"YES", QStyle::SP_DialogYesButton},
        {"No", QStyle::SP_DialogNoButton},
        {"Help", QStyle::SP_DialogHelpButton},
        {"Abort", QStyle::SP_DialogAbortButton},
        {"Retry", QStyle::SP_DialogRetryButton},
        {"Ignore", QStyle::SP_DialogIgnoreButton},
        {"AllYes", QStyle::SP_DialogYesToAllButton},
        {"AllNo", QStyle::SP_DialogNoToAllButton},
    };
    for (const Entry& e : kIcons)
        if (core::SameText(name, e.name))
            return QApplication::style()->standardIcon(e.pixmap);
    return QIcon();
}

// Computed at the first call and kept, so a later change of the application's font has no effect,
// and the QApplication must exist by then. An average character width of 9 gives 1.5; 5 is raised
// to 1.0 and 12 is cut to 1.6.
double DesignScale() {
    static double scale = [] {
        QFontMetrics fm(QApplication::font());
        double s = fm.averageCharWidth() / 6.0;
        return std::clamp(s, 1.0, 1.6);
    }();
    return scale;
}

} // namespace qtfe
