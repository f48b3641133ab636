// Small helpers that lay out the components of the document layouts.
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/report/Printables.h"
#include "platform/report/Report.h"

namespace data {
class DataSet;
class Table;
} // namespace data

namespace printing {

inline void Cap(report::QRCustomLabel& l, std::string caption, int x, int y, int w, int h = 16,
                bool bold = false) {
    l.SetCaption(std::move(caption));
    l.SetBounds(x, y, w, h);
    if (bold)
        l.FontRef().Bold = true;
}

inline void Fld(report::QRDBText& d, data::DataSet* ds, std::string field, int x, int y, int w,
                int h = 16) {
    d.SetDataSet(ds);
    d.SetDataField(std::move(field));
    d.SetBounds(x, y, w, h);
}

inline void Expr(report::QRExpr& e, std::string text, int x, int y, int w, int h = 16) {
    e.SetExpression(std::move(text));
    e.SetBounds(x, y, w, h);
}

inline void RightAligned(report::QRCustomLabel& l) {
    l.SetAlignment(ui::TextAlignment::Right);
}

// The smallest size in points a value shrinks to before it wraps.
constexpr int kFitFloor = 7;
// Height of a text box of that many lines of the usual 9-point font.
constexpr int LinesHeight(int lines) {
    return 16 + 14 * (lines - 1);
}

// The text shrinks to kFitFloor when it does not fit, then wraps within `lines` lines.
void FitText(report::QRCustomLabel& l, int lines = 1);

// The text shrinks to kFitFloor when it does not fit, then wraps at its width, its band growing
// with the lines: a row's height follows its longest cell.
void StretchText(report::QRCustomLabel& l);

// Every text of the band that does not wrap shrinks to kFitFloor when it does not fit.
void ShrinkTexts(report::QRBand& band);

// The text of a row's cell wraps within its column and the row grows with its longest cell.
void WrapInRow(report::QRCustomLabel& l);

// Puts the value on its caption's line from where the caption's text ends to `right`, fitted
// within `lines` lines.
void ValueAfterCaption(report::QRCustomLabel& caption, report::QRCustomLabel& value, int right,
                       int lines = 1);

// One line of a party's block (recipient, supplier): the caption, the value with its field, and
// how many lines the value may take.
struct PartyLine {
    report::QRLabel& Caption;
    report::QRDBText& Value;
    const char* Field;
    const char* Text;
    int Lines = 1;
};
// Lays the lines out from (x, y) over width: captions in a column captionW wide, values beside
// them, fitted; a caption wider than its column has its value on the line under it, across the
// whole width. Returns the top of the line after the block.
int PartyBlock(data::DataSet* ds, int x, int y, int width, int captionW,
               const std::vector<PartyLine>& lines);

// The height PartyBlock takes for lines of these line counts, each beside its caption.
constexpr int BlockHeight(std::initializer_list<int> lines) {
    int h = 0;
    for (int n : lines)
        h += 18 + 14 * (n - 1);
    return h;
}

// Moves every component of the band whose top is at or below `from` down by `by`; the band
// grows as much.
void ShiftBelow(report::QRBand& band, int from, int by);

// Fixed captions of a band, owned by the form: named after the band and their place on it.
struct CaptionAt {
    const char* Text;
    int X, Y, W;
};
void Captions(ui::Component& form, report::QRBand& band, std::initializer_list<CaptionAt> captions,
              bool bold = false);

// The captions of the columns between the edges (caption i between edge i and edge i + 1), at
// the band's top, named as Captions names them.
void ColumnCaptions(ui::Component& form, report::QRBand& band, const int* edges,
                    std::initializer_list<const char*> captions, bool bold = false);
// The data texts of the columns between the edges, the first in column `first`.
void ColumnFields(data::DataSet* ds, const int* edges, int first,
                  std::initializer_list<std::pair<report::QRDBText*, const char*>> cells);

// The layout's components (or bands) of these names on or off; names it lacks are passed over.
void EnableNamed(report::Report& rep, std::initializer_list<std::string_view> names, bool on);
// The caption of the layout's label of that name; passed over when it has none.
void SetNamedCaption(report::Report& rep, std::string_view name, const std::string& text);

// The progress window for the life of a print; none when show is false.
class PrintProgress {
public:
    explicit PrintProgress(const std::string& title, bool show = true);
    ~PrintProgress();
    PrintProgress(const PrintProgress&) = delete;
    PrintProgress& operator=(const PrintProgress&) = delete;

private:
    bool show_;
};

// A boolean setting; false when it cannot be read.
bool Flag(int a, int b, int c, int d);
// A text setting, local to the workstation; "" when it cannot be read.
std::string LocalText(int a, int b, int c, int d);
// A text setting of the firm; "" when it cannot be read.
std::string FirmSettingText(int a, int b, int c, int d);

// The text of the dataset's field; "" when it has no such field.
std::string FieldTextOrEmpty(data::DataSet& ds, const char* field);
// Points the head and rows print tables at the tables named and opens them again.
void ReopenPrintTables(data::Table& head, data::Table& rows, const std::string& headTable,
                       const std::string& rowsTable);

} // namespace printing
