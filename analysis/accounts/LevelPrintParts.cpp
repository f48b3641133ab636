// The shared parts of the account analyses' level prints.
#include "analysis/accounts/LevelPrintParts.h"

#include <cmath>
#include <tuple>

#include "analysis/accounts/TurnoverPrint.h"
#include "analysis/accounts/shared/FieldCaptions.h"
#include "common/Tokens.h"
#include "platform/core/Text.h"
#include "platform/report/Printables.h"

namespace analysis {

namespace {

// Font of the value cells that AddColumn creates; their header captions take the font of an
// existing caption instead.
ui::Font ColumnFont() {
    ui::Font f;
    f.Name = "Times New Roman";
    f.Size = 8;
    return f;
}

// A null definition, meaning the field is absent from the rows, falls back to left alignment.
ui::TextAlignment AlignmentOf(const data::FieldDef* d) {
    return d && data::IsNumericFieldType(d->Type) ? ui::TextAlignment::Right
                                                  : ui::TextAlignment::Left;
}

} // namespace

// The 1e-9 added before the floor makes a value a hair below a whole number count as that number.
// A fraction within 1e-9 of one half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4;
// other values go through floor(v + 0.5), so 2.6 gives 3.
int Nearest(double v) {
    const double f = std::floor(v + 1e-9);
    const double rest = v - f;
    if (std::abs(rest - 0.5) < 1e-9)
        return static_cast<int>(std::fmod(f, 2.0) == 0 ? f : f + 1);
    return static_cast<int>(std::floor(v + 0.5));
}

// Mm(87.1) is 87.1 * 96 / 25.4 = 329.2, which becomes 329 pixels.
int Mm(double mm) {
    return Nearest(mm * 96 / 25.4);
}

// The pointer refers to a definition held by the rows, so it must not outlive them. Null tells the
// caller that the field is absent.
const data::FieldDef* DefOf(const data::DataSet& rows, const std::string& name) {
    for (const data::FieldDef& d : rows.FieldDefs())
        if (core::SameText(d.Name, name))
            return &d;
    return nullptr;
}

std::string CaptionOf(const data::DataSet& rows, const std::string& name) {
    const data::FieldDef* d = DefOf(rows, name);
    return d ? FieldCaption(*d) : name;
}

// The suffix `n` is joined to ColBox, ColLabel and ColData, so it has to be unique within one
// layout. Label and value are inset by one pixel on each side to leave the frame visible: left 100
// and width 60 put both at 101 with width 58. `like` must name a text the layout already has, and
// `def` may be null, which gives left alignment and tag 0.
void AddColumn(AccountLayoutFrame& l, const std::string& n, int left, int width, int boxHeight,
               const char* like, const std::string& caption, const std::string& field,
               const data::FieldDef* def) {
    const int captionTop = 2;
    auto& box = l.Make<report::QRShape>("ColBox" + n, &l.ColumnHeaderBand1);
    box.SetShape(report::ShapeKind::Rectangle);
    box.SetBounds(left, 1, width, boxHeight);
    auto& label = l.Make<report::QRLabel>("ColLabel" + n, &l.ColumnHeaderBand1);
    label.SetBounds(left + 1, captionTop, width - 2, boxHeight - 2);
    label.SetAutoSize(false);
    label.SetAutoStretch(true);
    label.SetWordWrap(true);
    label.SetAlignment(ui::TextAlignment::Center);
    label.SetFont(l.Text(like).GetFont());
    label.SetCaption(caption);
    auto& value = l.Make<report::QRDBText>("ColData" + n, &l.DetailBand1);
    value.SetDataSet(&l.CDS_QR);
    value.SetDataField(field);
    value.SetBounds(left + 1, 1, width - 2, 15);
    value.SetAutoSize(false);
    value.SetTransparent(true);
    value.SetFont(ColumnFont());
    value.SetAlignment(AlignmentOf(def));
    value.SetTag(def ? def->Tag : 0);
}

// AnalyticPairs divides the space left of `edge` into one code and name pair per level. The first
// pair reuses the layout's own controls and the others are created. Captions and definitions are
// read from l.CDS_QR, so the rows must be copied there before this call.
void AnalyticColumns(AccountLayoutFrame& l, const std::vector<int>& levels, int h, int edge) {
    const std::vector<AnalyticPair> pairs = AnalyticPairs(edge, static_cast<int>(levels.size()));
    if (pairs.empty())
        return;
    const AnalyticPair& first = pairs.front();
    l.Item("QRShape1").SetBounds(0, 1, first.Code, h);
    // The second box starts exactly where the first ends, so the two frames meet without a gap.
    l.Item("QRShape2").SetBounds(first.Code, 1, first.Name, h);
    for (const auto& [box, label, text] : {std::tuple{"QRShape1", "QRLabel1", "QRDBText1"},
                                           std::tuple{"QRShape2", "QRLabel4", "QRDBText2"}}) {
        const report::QRPrintable& b = l.Item(box);
        report::QRPrintable& c = l.Item(label);
        c.SetBounds(b.Left() + 1, b.Top() + 1, b.Width() - 2, b.Height() - 2);
        report::QRPrintable& t = l.Item(text);
        // Just the horizontal position follows the box; top and height of the value stay as the
        // layout has them.
        t.SetLeft(c.Left());
        t.SetWidth(c.Width());
    }
    // Index 0 is skipped because the existing boxes hold it. The level number names the controls
    // and the fields: level 3 gives ColBox3Code over field NevRAn3 and ColBox3Name over ImeAn3.
    // The code column takes its caption from An3, not from the field it prints.
    for (std::size_t i = 1; i < pairs.size() && i < levels.size(); ++i) {
        const AnalyticPair& p = pairs[i];
        const std::string k = std::to_string(levels[i]);
        const data::FieldDef* code = DefOf(l.CDS_QR, "An" + k);
        const data::FieldDef* name = DefOf(l.CDS_QR, "ImeAn" + k);
        AddColumn(l, k + "Code", p.Left, p.Code, h, "QRLabel1", CaptionOf(l.CDS_QR, "An" + k),
                  "NevRAn" + k, code);
        AddColumn(l, k + "Name", p.Left + p.Code, p.Name, h, "QRLabel4",
                  CaptionOf(l.CDS_QR, "ImeAn" + k), "ImeAn" + k, name);
    }
}

// For "6111" the line is "по сметка: 6111 - " with the text of ms_text, then "/" and token 0 of
// `old`. A list such as "6111,6112" gets no name, because ms_text of one row would describe a
// single account.
std::string ReportAccountLine(const std::string& selSm, const std::string& old,
                              data::DataSet& rows) {
    if (selSm.empty())
        return {};
    std::string line = "по сметка: " + selSm;
    if (selSm.find(',') == std::string::npos)
        if (const data::Field* f = rows.RecordCount() > 0 ? rows.FindField("ms_text") : nullptr)
            line += " - " + f->AsString();
    return line + "/" + common::StrTokenByString(old, "@", 0);
}

} // namespace analysis
