// Conversions between the ui layer's values and Qt's: UTF-8 texts, fonts (with a Cyrillic
// fallback), colours in the platform's numbering, dates, accelerators, the program's pictures.
// Internal to the Qt front end; declarations only, Qt stays in the sources.
#pragma once
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"
#include "platform/ui/Graphics.h"

class QString;
class QFont;
class QColor;
class QDate;
class QIcon;
class QWidget;

namespace qtfe {

QString ToQ(std::string_view s);
std::string FromQ(const QString& s);
// Line breaks as the ui layer keeps them (CRLF) and as Qt's text widgets do (LF).
QString ToQLines(std::string_view s);
std::string FromQLines(const QString& s);

// The font; a family that is not installed or has no Cyrillic is replaced by DejaVu (Serif for
// serif faces, Sans Mono for fixed ones, Sans otherwise). A pixel Height wins over Size.
QFont ToQFont(const ui::Font& f);
// The application's font (DejaVu Sans 9 points, the ui layer's default).
ui::Font DefaultFont();
// A colour in the platform's numbering (0x00BBGGRR, system colours from the palette).
QColor ToQColor(ui::Color c);
// Background and text colours of a widget; clDefault (and black text) leave the style's.
void ApplyColors(QWidget& w, ui::Color background, ui::Color text);
// Applies the control's font unless it is the default one, which the widget then inherits.
void ApplyFont(QWidget& w, const ui::Font& f);

QDate ToQDate(core::DateTime d);
// The day as a DateTime, with the time of day of `time` kept.
core::DateTime FromQDate(const QDate& d, core::DateTime time = core::DateTime());

// A caption without its accelerator marks ("&Да" -> "Да", "&&" -> "&").
std::string StripAccelerators(std::string_view caption);

// One of the program's pictures by name (message icons "Warning", "Error", "Information",
// "Confirmation"; button glyphs "Ok", "Cancel", "YES", "No", ...); an empty icon when unknown.
QIcon ProgramIcon(std::string_view name);

// Designed sizes of the forms were made for a smaller font; edits keep their designed widths
// times this factor as a minimum.
double DesignScale();

} // namespace qtfe
