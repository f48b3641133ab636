// The print of a designer grid.
#include "designer/GridPrint.h"

#include <algorithm>
#include <string>

#include "platform/report/Printables.h"

namespace designer {

namespace {

// Turns a grid into a report whose single title band holds the whole grid, with an optional page
// header above it. The column and row edges are summed first, shrunk if the grid is too wide, and
// moved down past the heading lines. Each cell then takes its box from those edges, so text,
// borders and merged blocks line up without positions of their own. The border table is looked up
// by grid column and row, while fonts come from the cell's rich text and follow the same scale as
// the edges.
int PrintBorderOf(const std::vector<BorderRow>& borders, int col, int row) {
    // The first matching entry wins, and a cell without an entry gets 0, so no lines are drawn for
    // it.
    for (const BorderRow& b : borders)
        if (b.C == col && b.R == row)
            return b.Border_Prn;
    return 0;
}

// A cell's text in the look of its first run.
ui::Font CellFont(const ui::RichText* rich) {
    ui::Font font;
    // A cell without rich text prints in the default font; below, an empty name, a size of 0 or an
    // unreadable colour likewise keeps that one default.
    if (rich == nullptr || rich->Runs.empty())
        return font;
    const ui::TextRun& run = rich->Runs.front();
    if (!run.Font.empty())
        font.Name = run.Font;
    if (run.Size > 0)
        font.Size = run.Size;
    font.Bold = run.Bold;
    font.Italic = run.Italic;
    if (const auto color = ui::ColorOfHex(run.Color))
        font.FontColor = *color;
    return font;
}

} // namespace

ui::Owned<report::Report> BuildGridPrint(const ui::RichGrid& grid,
                                         const std::vector<BorderRow>& borders,
                                         const GridPrintSetup& setup,
                                         const std::vector<std::string>& heading) {
    auto rep = ui::MakeOwned<report::Report>("GridPrint");
    rep->PrintIfEmpty = true;
    rep->Page.PageOrientation =
        setup.Landscape ? report::Orientation::Landscape : report::Orientation::Portrait;
    rep->Page.TopMargin = setup.TopMargin;
    rep->Page.BottomMargin = setup.BottomMargin;
    rep->Page.LeftMargin = setup.LeftMargin;
    rep->Page.RightMargin = setup.RightMargin;
    rep->ReportTitle = setup.Title;
    // The header band is made only when something goes into it, so a plain print does not lose 24
    // pixels on every page.
    if (!setup.Title.empty() || setup.PrintDate || setup.PageNumbers) {
        auto& head = rep->Make<report::QRBand>("HeadBand", rep.get(), report::BandType::PageHeader);
        head.SetHeight(24);
        const int width = rep->PrintableWidth();
        if (!setup.Title.empty()) {
            auto& t = rep->Make<report::QRLabel>("TitleLabel", &head);
            t.SetCaption(setup.Title);
            ui::Font bold;
            bold.Bold = true;
            t.SetFont(bold);
            t.SetAutoSize(false);
            t.SetAlignment(ui::TextAlignment::Center);
            // The title box spans the full width, so the title is centred on the page and not on
            // the space left between date and page number.
            t.SetBounds(0, 0, width, 20);
        }
        if (setup.PrintDate) {
            auto& d = rep->Make<report::QRSysData>("DateData", &head);
            d.SetData(report::SysDataKind::Date);
            d.SetBounds(0, 0, 120, 20);
        }
        if (setup.PageNumbers) {
            auto& p = rep->Make<report::QRSysData>("PageData", &head);
            p.SetData(report::SysDataKind::PageNumber);
            p.SetText("page ");
            p.SetAutoSize(false);
            p.SetAlignment(ui::TextAlignment::Right);
            p.SetBounds(width - 120, 0, 120, 20);
        }
    }
    auto& band = rep->Make<report::QRBand>("GridBand", rep.get(), report::BandType::Title);
    const int fc = grid.FixedCols(), fr = grid.FixedRows();
    // One entry more than there are columns: left[c] is the left edge of column c and left[c + 1]
    // its right edge. Fixed columns stay at 0, so the first printed column starts at the band's
    // edge. A width of 128 takes 384 pixels.
    std::vector<int> left(static_cast<size_t>(grid.ColCount()) + 1, 0);
    std::vector<int> top(static_cast<size_t>(grid.RowCount()) + 1, 0);
    for (int c = fc; c < grid.ColCount(); ++c)
        left[static_cast<size_t>(c) + 1] = left[static_cast<size_t>(c)] + grid.ColWidth(c) * 3;
    // A row height of 21 gives 37 pixels. A height of 0 would give -5, so it is held at 0 to keep
    // the edges from running backwards.
    for (int r = fr; r < grid.RowCount(); ++r)
        top[static_cast<size_t>(r) + 1] =
            top[static_cast<size_t>(r)] + std::max(0, grid.RowHeight(r) * 2 - 5);
    // A grid wider than the page is scaled down to the page's width as a whole, texts too.
    const int wide = left[static_cast<size_t>(grid.ColCount())];
    double scale = 1;
    if (wide > rep->PrintableWidth()) {
        const double f = static_cast<double>(rep->PrintableWidth()) / wide;
        scale = f;
        // The summed edges are scaled, not the single widths, so neighbours still share an edge
        // after rounding down. With a grid of 2000 on a page of 1000, an edge at 384 moves to 192.
        for (std::vector<int>* edges : {&left, &top})
            for (int& e : *edges)
                e = static_cast<int>(e * f);
    }
    constexpr int kHeadingLine = 20;
    const int headed = static_cast<int>(heading.size()) * kHeadingLine;
    // Added after scaling, so heading lines keep their 20 pixels however small the grid gets; two
    // lines move the first row to 40.
    for (int& t : top)
        t += headed;
    band.SetHeight(top[static_cast<size_t>(grid.RowCount())]);
    int n = 0;
    const int gridWidth = std::max(1, left[static_cast<size_t>(grid.ColCount())]);
    for (std::size_t i = 0; i < heading.size(); ++i) {
        auto& h = rep->Make<report::QRLabel>("Heading" + std::to_string(i + 1), &band);
        h.SetCaption(heading[i]);
        ui::Font font;
        font.Bold = i == 0;
        h.SetFont(font);
        h.SetAutoSize(false);
        h.SetAlignment(ui::TextAlignment::Center);
        h.SetBounds(0, static_cast<int>(i) * kHeadingLine, gridWidth, kHeadingLine - 2);
    }
    auto line = [&](report::ShapeKind kind, int x, int y, int w, int h) {
        auto& s = rep->Make<report::QRShape>("Line" + std::to_string(++n), &band);
        s.SetShape(kind);
        s.SetBounds(x, y, w, h);
    };
    for (int r = fr; r < grid.RowCount(); ++r)
        for (int c = fc; c < grid.ColCount(); ++c) {
            if (grid.BaseCell(c, r) != std::pair<int, int>{c, r})
                continue; // inside a block printed from its base
            // A span counts the further cells, so 0 is a single cell. The end is held to the last
            // column and row before it is used as an index.
            const int c2 = std::min(grid.ColCount() - 1, c + grid.CellSpanX(c, r));
            const int r2 = std::min(grid.RowCount() - 1, r + grid.CellSpanY(c, r));
            const int x = left[static_cast<size_t>(c)], y = top[static_cast<size_t>(r)];
            const int w = left[static_cast<size_t>(c2) + 1] - x;
            const int h = top[static_cast<size_t>(r2) + 1] - y;
            // A box without area, such as a row of height 0, prints neither text nor borders.
            if (w <= 0 || h <= 0)
                continue;
            const std::string& text = grid.Cells(c, r);
            if (!text.empty()) {
                const ui::RichText* rich = grid.Rich(c, r);
                auto& l = rep->Make<report::QRLabel>("Cell" + std::to_string(++n), &band);
                l.SetCaption(text);
                ui::Font font = CellFont(rich);
                // Rounded to the nearest size but never under 4: at scale 0.5 a size of 10 becomes
                // 5, while 5 would become 3 and is raised to 4.
                font.Size = std::max(4, static_cast<int>(font.Size * scale + 0.5));
                l.SetFont(font);
                if (rich != nullptr)
                    l.SetAlignment(rich->Align);
                l.SetAutoSize(false);
                l.SetWordWrap(true);
                l.SetBounds(x + 2, y + 1, std::max(1, w - 4), std::max(1, h - 2));
            }
            // Looked up for the base cell only, so a merged block is framed by its base's bits
            // along the whole box. Bits add up: 9 draws bottom and top.
            const int bits = PrintBorderOf(borders, c, r);
            if (bits & 1)
                line(report::ShapeKind::HorLine, x, y + h - 1, w, 1);
            if (bits & 2)
                line(report::ShapeKind::VertLine, x + w - 1, y, 1, h);
            if (bits & 4)
                line(report::ShapeKind::VertLine, x, y, 1, h);
            if (bits & 8)
                line(report::ShapeKind::HorLine, x, y, w, 1);
        }
    return rep;
}

} // namespace designer
