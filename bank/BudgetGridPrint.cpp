// The budget grid's print: the title, the heading rows with their merged cells, and a detail
// line per grid row painted and sized as the grid paints that row.
#include "bank/BudgetGridPrint.h"

#include <algorithm>

#include "platform/ui/DBGrid.h"
#include "printing/LayoutPatterns.h"

namespace bank {

// Turns the budget grid into a printable report and previews it. PreviewBudgetGrid makes a fresh
// form, has Build lay it out and then starts the preview. Build first fixes the printed columns
// and their edges, then makes the title, heading and detail bands from them and copies the grid's
// rows into Rows, which this constructor has already made the report's data set. While printing,
// the detail band goes back to the grid for the style of each row, so the grid must still exist
// and hold its rows in the same order.
TBudgetGridPrint::TBudgetGridPrint(ui::Component* owner) : ui::Form(owner, "BudgetGridPrint") {
    QRep.Page.Paper = report::PaperSize::A4;
    QRep.ReportUnits = report::Units::MM;
    QRep.Page.TopMargin = QRep.Page.BottomMargin = 10;
    QRep.Page.LeftMargin = QRep.Page.RightMargin = 10;
    QRep.Options.FirstPageHeader = true;
    QRep.PrintIfEmpty = true;
    Rows.Name = "Rows";
    QRep.SetDataSet(&Rows);
}

// The grid must have a data set, since it is dereferenced when the rows are copied;
// PreviewBudgetGrid checks this beforehand.
void TBudgetGridPrint::Build(ui::DBGrid& Grid, const BudgetGridPrintSettings& Settings) {
    QRep.Page.PageOrientation =
        Settings.Landscape ? report::Orientation::Landscape : report::Orientation::Portrait;
    const int pageWidth = QRep.PrintableWidth();
    const auto cols = Grid.ShownColumns();
    int total = 0;
    for (const auto& c : cols)
        total += std::max(c.Width, 1);
    // Widths below 1 count as 1, here and in the loop, so the sum and the single columns agree.
    // Widths 100 and 200 on a page of 1000 give a scale of 3.33 and columns of 333 and 666.
    const double scale = Settings.FitToWidth && total > 0 ? double(pageWidth) / total : 1.0;
    printed_.clear();
    int x = 0;
    for (const auto& c : cols) {
        const int w = std::max(1, static_cast<int>(std::max(c.Width, 1) * scale));
        // Stops at the first column that does not fit instead of trying narrower ones after it. So
        // printed_ is always a leading part of cols, and the loops below may use one index for
        // both.
        if (x + w > pageWidth + 1)
            break;
        printed_.push_back({c.FieldName, x, w});
        x += w;
    }

    auto& title = Make<report::QRBand>("TitleBand", &QRep, report::BandType::Title);
    title.SetHeight(34);
    auto& t = Make<report::QRLabel>("Title", &title);
    t.SetCaption(Settings.Title);
    t.SetBounds(0, 4, pageWidth, 24);
    t.SetAlignment(ui::TextAlignment::Center);
    ui::Font big;
    big.Size = 14;
    big.Bold = true;
    t.SetFont(big);

    // The heading: the upper row's merged cells over their titles, other titles on both rows.
    const bool bands = Grid.HasHeadingBands();
    const int row = 40;
    auto& head = Make<report::QRBand>("ColumnHeader", &QRep, report::BandType::ColumnHeader);
    head.SetHeight(bands ? row * 2 : row);
    ui::Font bold;
    bold.Bold = true;
    // Makes a text and a frame with the same bounds. The name has to differ per call, which the
    // callers ensure with the column's index.
    const auto caption = [&](const std::string& name, const std::string& text, int left, int top,
                             int width, int height) {
        auto& l = Make<report::QRLabel>(name, &head);
        l.SetCaption(text);
        l.SetBounds(left, top, width, height);
        l.SetWordWrap(true);
        l.SetShrinkFloor(5);
        l.SetAlignment(ui::TextAlignment::Center);
        l.SetFont(bold);
        auto& box = Make<report::QRShape>(name + "Box", &head);
        box.SetBounds(left, top, width, height);
    };
    for (std::size_t i = 0; i < printed_.size(); ++i) {
        const auto& c = cols[i];
        const auto& p = printed_[i];
        const std::string n = std::to_string(i);
        if (!bands || c.Band.empty()) {
            caption("Cap" + n, c.Title, p.Left, 0, p.Width, head.Height());
            continue;
        }
        caption("Cap" + n, c.Title, p.Left, row, p.Width, row);
        // Only neighbours are compared, so the same band text on both sides of another column
        // gives two cells.
        if (i > 0 && cols[i - 1].Band == c.Band)
            continue; // merged into the band cell of the first column
        // The cell widens over the following columns with the same band, but not past the last
        // printed one. With bands "", "Q", "Q", "", column 1 gets a cell as wide as columns 1 and
        // 2, and column 2 is skipped above.
        int width = p.Width;
        for (std::size_t j = i + 1; j < printed_.size() && cols[j].Band == c.Band; ++j)
            width += printed_[j].Width;
        caption("Band" + n, c.Band, p.Left, 0, width, row);
    }

    // The report steps through this copy, so the grid's own cursor is not moved by printing.
    Rows.CopyDataSet(*Grid.GetDataSet(), true);
    auto& detail = Make<report::QRBand>("Detail", &QRep, report::BandType::Detail);
    detail.SetHeight(22);
    std::vector<report::QRDBText*> texts;
    for (std::size_t i = 0; i < printed_.size(); ++i) {
        auto& f = Make<report::QRDBText>("Fld" + std::to_string(i), &detail);
        f.SetDataSet(&Rows);
        f.SetDataField(printed_[i].FieldName);
        f.SetBounds(printed_[i].Left + 2, 2, printed_[i].Width - 4, 18);
        f.SetMask(cols[i].DisplayFormat);
        // A column with a display format is taken as numeric and set to the right.
        f.SetAlignment(cols[i].DisplayFormat.empty() ? ui::TextAlignment::Left
                                                     : ui::TextAlignment::Right);
        texts.push_back(&f);
    }
    // The field pointers are captured by value because the local vector ends with Build, while the
    // fields stay with the form.
    detail.BeforePrint = [this, &Grid, &detail, texts](report::QRBand&, bool&) {
        // RecNo counts from 1 and the grid's rows from 0. The style of the first column then
        // serves the whole line.
        const int r = Rows.RecNo() - 1;
        const ui::DBGridCellStyle s = Grid.CellStyle(r, 0);
        detail.SetColor(s.BackColor != ui::clDefault ? s.BackColor : ui::clWhite);
        ui::Font font;
        if (s.FontSize > 0)
            font.Size = s.FontSize;
        font.Bold = s.Bold;
        // The band grows with the font but not below 22: size 14 gives 32, size 8 stays at 22. The
        // fields follow with 4 less, which keeps the gap of 2 above and below.
        detail.SetHeight(std::max(22, font.Size * 2 + 4));
        for (auto* f : texts) {
            f->SetFont(font);
            f->SetHeight(detail.Height() - 4);
        }
    };
    Rows.First();
}

void PreviewBudgetGrid(ui::DBGrid& Grid, const BudgetGridPrintSettings& Settings) {
    if (Grid.GetDataSet() == nullptr)
        return;
    auto l = ui::MakeForm<TBudgetGridPrint>();
    l->Build(Grid, Settings);
    // The handler holds a reference to the local form, so it is good only while this function
    // runs.
    l->QRep.OnPreview = [&l](report::Report&) {
        printing::ShowPreview(*l, l->QRep, printing::PreviewForm::Created);
    };
    l->QRep.Preview();
}

} // namespace bank
