// Settings as the layouts read them.
#include "printing/LayoutBuild.h"

#include <cmath>

#include "common/Settings.h"
#include "platform/data/Table.h"
#include "platform/report/PageRenderer.h"
#include "platform/ui/TProgressForm.h"

namespace printing {

namespace {

constexpr int kLineStep = 18;

// Rounded up, so that a box of this width is not a fraction narrower than its text.
int TextWidth(const report::QRCustomLabel& l) {
    return static_cast<int>(std::ceil(report::MeasureText(l.GetFont(), l.Caption(), 0).Width));
}

} // namespace

void FitText(report::QRCustomLabel& l, int lines) {
    l.SetShrinkFloor(kFitFloor);
    l.SetWordWrap(true);
    l.SetHeight(LinesHeight(lines));
}

void StretchText(report::QRCustomLabel& l) {
    l.SetAutoSize(false);
    l.SetShrinkFloor(kFitFloor);
    l.SetWordWrap(true);
    l.SetAutoStretch(true);
}

void ShrinkTexts(report::QRBand& band) {
    // Texts that wrap keep the floor they have, so those already set up by FitText, StretchText or
    // WrapInRow are left alone.
    for (report::QRPrintable* p : band.Printables())
        if (auto* l = dynamic_cast<report::QRCustomLabel*>(p); l && !l->WordWrap())
            l->SetShrinkFloor(kFitFloor);
}

void WrapInRow(report::QRCustomLabel& l) {
    l.SetAutoSize(false);
    l.SetWordWrap(true);
    l.SetAutoStretch(true);
}

// The caption needs its text, font and position before the call, because the value is placed from
// them, and right must lie beyond the caption's end. A caption at 10 with text 40 wide becomes 42
// wide; its value starts at 56 and, for right = 200, is 144 wide.
void ValueAfterCaption(report::QRCustomLabel& caption, report::QRCustomLabel& value, int right,
                       int lines) {
    const int w = TextWidth(caption) + 2;
    caption.SetWidth(w);
    value.SetTop(caption.Top());
    value.SetLeft(caption.Left() + w + 4);
    value.SetWidth(right - value.Left());
    FitText(value, lines);
}

void ShiftBelow(report::QRBand& band, int from, int by) {
    if (by == 0)
        return;
    // With from = 40 and by = 18 a component at 40 moves to 58, while one at 39 stays, even if it
    // reaches below 40. A negative by closes a gap and lowers the band's height.
    for (report::QRPrintable* p : band.Printables())
        if (p->Top() >= from)
            p->SetTop(p->Top() + by);
    band.SetHeight(band.Height() + by);
}

int PartyBlock(data::DataSet* ds, int x, int y, int width, int captionW,
               const std::vector<PartyLine>& lines) {
    for (const PartyLine& l : lines) {
        Cap(l.Caption, l.Text, x, y, captionW);
        // Four units are kept free between caption and value: in a column of 80, a text wider than
        // 76 sends its value to the next line.
        const bool under = TextWidth(l.Caption) > captionW - 4;
        if (under) {
            l.Caption.SetWidth(width);
            y += kLineStep;
            Fld(l.Value, ds, l.Field, x, y, width);
        } else {
            Fld(l.Value, ds, l.Field, x + captionW, y, width - captionW);
        }
        FitText(l.Value, l.Lines);
        // This is the value's share: 18 for one line, 32 for two. A caption with its value
        // underneath has already added kLineStep, so such a block is 18 taller than BlockHeight
        // tells for the same line counts.
        y += BlockHeight({l.Lines});
    }
    return y;
}

void Captions(ui::Component& form, report::QRBand& band, std::initializer_list<CaptionAt> captions,
              bool bold) {
    for (const CaptionAt& c : captions) {
        // The number is the count of components on the band just before this label is made, so the
        // names depend on the order in which the band is filled.
        auto& l = form.Make<report::QRLabel>(
            band.Name() + "_L" + std::to_string(band.Printables().size()), &band);
        Cap(l, c.Text, c.X, c.Y, c.W, 16, bold);
    }
}

void ColumnCaptions(ui::Component& form, report::QRBand& band, const int* edges,
                    std::initializer_list<const char*> captions, bool bold) {
    int i = 0;
    for (const char* text : captions) {
        auto& l = form.Make<report::QRLabel>(
            band.Name() + "_L" + std::to_string(band.Printables().size()), &band);
        // The edges array needs one entry more than there are captions. Edges 0 and 50 give a
        // caption at 1 that is 48 wide, clear of both column lines.
        Cap(l, text, edges[i] + 1, 2, edges[i + 1] - edges[i] - 2, 16, bold);
        ++i;
    }
}

void ColumnFields(data::DataSet* ds, const int* edges, int first,
                  std::initializer_list<std::pair<report::QRDBText*, const char*>> cells) {
    int i = first;
    for (const auto& [text, field] : cells) {
        // Edges 0 and 50 give a text at 2 that is 46 wide. Starting with first = 1 leaves column 0
        // to the caller, and the edge after the last cell must exist.
        Fld(*text, ds, field, edges[i] + 2, 2, edges[i + 1] - edges[i] - 4);
        ++i;
    }
}

// The choice is remembered so that the destructor closes the progress window just when this object
// opened it, also when an exception ends the print.
PrintProgress::PrintProgress(const std::string& title, bool show) : show_(show) {
    if (show_)
        ui::ShowProgress(title, 5);
}

PrintProgress::~PrintProgress() {
    if (show_)
        ui::CloseProgress();
}

void EnableNamed(report::Report& rep, std::initializer_list<std::string_view> names, bool on) {
    for (std::string_view n : names) {
        ui::Component* c = rep.Find(n);
        // Printables and bands are enabled through separate types, hence the two casts. A name
        // that is not found gives null, which fails both casts and is skipped.
        if (auto* p = dynamic_cast<report::QRPrintable*>(c))
            p->SetEnabled(on);
        else if (auto* b = dynamic_cast<report::QRBand*>(c))
            b->SetEnabled(on);
    }
}

void SetNamedCaption(report::Report& rep, std::string_view name, const std::string& text) {
    if (auto* l = rep.FindAs<report::QRCustomLabel>(name))
        l->SetCaption(text);
}

bool Flag(int a, int b, int c, int d) {
    try {
        return common::ReadBoolSetting(a, b, c, d);
    } catch (const std::exception&) {
        // Callers cannot tell a setting that is off from one that failed to read; either way the
        // print goes on.
        return false;
    }
}

std::string LocalText(int a, int b, int c, int d) {
    try {
        return common::GetNastrLocal(a, b, c, d);
    } catch (const std::exception&) {
        return {};
    }
}

std::string FirmSettingText(int a, int b, int c, int d) {
    try {
        return common::GetNastr(a, b, c, d);
    } catch (const std::exception&) {
        return {};
    }
}

std::string FieldTextOrEmpty(data::DataSet& ds, const char* field) {
    data::Field* f = ds.FindField(field);
    return f ? f->AsString() : std::string();
}

void ReopenPrintTables(data::Table& head, data::Table& rows, const std::string& headTable,
                       const std::string& rowsTable) {
    // Both tables are closed before either name changes, and the head opens before the rows. An
    // exception while opening the head leaves the rows closed.
    head.Close();
    rows.Close();
    head.SetTableName(headTable);
    rows.SetTableName(rowsTable);
    head.Open();
    rows.Open();
}

} // namespace printing
