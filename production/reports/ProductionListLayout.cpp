// The production list layouts: groups, columns and signatures placed from their definition.
#include "production/reports/ProductionListLayout.h"

#include "platform/report/Printables.h"
#include "platform/ui/MessageDialog.h"
#include "production/ReportLayoutParts.h"
#include "reporting/TPreview_form.h"

namespace production {

namespace {

constexpr int kCaptionWidth = 120;

// Numbers end further from the next column than texts do.
int Gap(const ListColumn& c) {
    // The gap is taken off the column's width for both the caption and the field. In a column 110
    // wide a quantity is 96 wide and a text 106.
    return c.Tag != 0 ? 14 : 4;
}

report::QRDBText& ListField(ui::Form& form, data::MemTable& rows, const std::string& name,
                            const std::string& field, report::QRBand& band, int left, int top,
                            int width, int tag) {
    auto& t = form.Make<report::QRDBText>(name, &band);
    t.SetDataSet(&rows);
    t.SetDataField(field);
    t.SetBounds(left, top, width, kLayoutRow);
    // Texts may wrap within their column, while a quantity stays on one line at the right edge.
    t.SetWordWrap(tag == 0);
    if (tag != 0) {
        t.SetTag(tag);
        t.SetAlignment(ui::TextAlignment::Right);
    }
    return t;
}

} // namespace

// Component names are built from the field names, with "Cap" for group captions and "Head" for
// column captions. A definition that lists one field twice, say as a group line and as a column,
// would ask for two components of the same name.
ProductionListLayout::ProductionListLayout(ui::Component* owner, const std::string& name,
                                           const ListLayoutDef& def)
    : ui::Form(owner, name) {
    Rows.Name = "Rows";
    SetA4Layout(QRep, Rows);
    const int w = QRep.PrintableWidth();
    TitleUpL = AddLayoutPageHeader(*this, QRep, "TitleUpL", def.Code, "Стр.");

    auto& title = Make<report::QRBand>("TitleBand", &QRep, report::BandType::Title);
    // Room for the title is 30, each subtitle adds kLayoutRow + 2, and 6 remain below. The step
    // must match the one that places the subtitles in the loop further down.
    title.SetHeight(30 + def.Subtitles * (kLayoutRow + 2) + 6);
    ui::Font big;
    big.Size = 14;
    big.Bold = true;
    TitleL = AddLayoutLabel(*this, "TitleL", title, def.Title, 0, 2, w);
    TitleL->SetFont(big);
    TitleL->SetAlignment(ui::TextAlignment::Center);
    for (int i = 0; i < def.Subtitles; ++i) {
        auto* l = AddLayoutLabel(*this, "SubL" + std::to_string(i + 1), title, "", 0,
                                 30 + i * (kLayoutRow + 2), w);
        l->SetAlignment(ui::TextAlignment::Center);
        // Kept in order, so SubL[0] is the label named SubL1. The labels start empty and the
        // caller writes their text before the preview.
        SubL.push_back(l);
    }

    // Sums the set widths; a column of width 0 adds nothing and later takes w - fixed. With widths
    // 90, 0 and 110 and a w of 700, fixed is 200 and the middle column gets 500. Two columns of
    // width 0 would each get the full remainder, so a definition should have one at most.
    int fixed = 0;
    for (const ListColumn& c : def.Columns)
        fixed += c.Width;
    std::size_t g = 0;
    for (const ListGroup& group : def.Groups) {
        // g is raised before the comparison, so bands are named from Group1 and the last group
        // counts as innermost. A definition without groups never enters this loop and prints its
        // columns without captions.
        const bool innermost = ++g == def.Groups.size();
        auto& band = Make<report::QRGroup>("Group" + std::to_string(g), &QRep);
        // The prefix is the name given to the Rows table at the start of the constructor. The rows
        // must arrive sorted by the group fields, outermost first, or a group would start again
        // for a value already printed.
        band.SetExpression("Rows." + group.Field);
        int top = 4;
        for (const ListCaption& line : group.Lines) {
            AddLayoutLabel(*this, line.Field + "Cap", band, line.Caption, 0, top, kCaptionWidth);
            ListField(*this, Rows, line.Field, line.Field, band, kCaptionWidth + 4, top,
                      w - kCaptionWidth - 4, 0);
            top += kLayoutRow + 2;
        }
        if (innermost) {
            int left = 0;
            for (const ListColumn& c : def.Columns) {
                const int width = c.Width > 0 ? c.Width : w - fixed;
                auto* cap = AddLayoutLabel(*this, c.Field + "Head", band, c.Caption, left, top + 4,
                                           width - Gap(c));
                if (c.Tag != 0)
                    cap->SetAlignment(ui::TextAlignment::Right);
                left += width;
            }
            top += kLayoutRow + 6;
        }
        // Set last, because top has by now grown with the number of caption lines and, in the
        // innermost group, with the row of column captions.
        band.SetHeight(top + 2);
    }
    auto& detail = Make<report::QRBand>("Detail", &QRep, report::BandType::Detail);
    detail.SetHeight(kLayoutRow + 4);
    int left = 0;
    for (const ListColumn& c : def.Columns) {
        // Repeats the width rule of the caption loop. The two must change together, or the fields
        // drift away from their captions.
        const int width = c.Width > 0 ? c.Width : w - fixed;
        ListField(*this, Rows, c.Field, c.Field, detail, left, 2, width - Gap(c), c.Tag);
        left += width;
    }
    if (!def.Signatures.empty()) {
        auto& summary = Make<report::QRBand>("Summary", &QRep, report::BandType::Summary);
        // Matches the placement below: 16 units of space first, then kLayoutRow + 8 for each
        // signature. Without signatures no summary band is made.
        summary.SetHeight(static_cast<int>(def.Signatures.size()) * (kLayoutRow + 8) + 16);
        int top = 16;
        int i = 0;
        for (const std::string& s : def.Signatures) {
            AddLayoutLabel(*this, "SignL" + std::to_string(++i), summary, s, w / 2, top, w / 2);
            top += kLayoutRow + 8;
        }
    }
    AddLayoutPageFooter(*this, QRep);
}

// Expects a layout whose subtitles are already filled. The empty check comes before the copy, so
// on false the layout's table is left untouched; true says that the preview was run, not that
// anything was printed.
bool PreviewListLayout(ProductionListLayout& layout, const data::DataSet& rows,
                       const std::string& title) {
    if (rows.RecordCount() == 0) {
        ui::ShowPlainMessage("Няма  данни за справката!");
        return false;
    }
    layout.Rows.CopyDataSet(rows, true);
    ApplySessionMasks(layout);
    layout.Rows.First();
    // The handler works on the report it is handed and keeps its own copy of the title, so it
    // holds no reference to the layout or to the caller's string.
    layout.QRep.OnPreview = [title](report::Report& r) { reporting::ShowPreviewModal(r, title); };
    layout.QRep.Preview();
    return true;
}

} // namespace production
