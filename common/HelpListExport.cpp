// A pick list as an XLSX sheet: the rows laid out as texts on one prepared page, which the
// report layer's XLSX output turns into cells.
#include "common/HelpListExport.h"

#include <algorithm>

#include "common/ClientSession.h"
#include "platform/data/MemTable.h"
#include "platform/report/Output.h"
#include "platform/report/PreparedPages.h"

namespace common {

namespace {

// Lays a pick list out as text items on a single page and hands that page to the XLSX output. One
// pass over the columns fixes each left edge, the titles take the first row, and the cells of
// every data row reuse the same edges, so titles and values line up. Numeric cells carry their
// number beside the text.
constexpr double kRowHeight = 20; // layout pixels a row
constexpr double kColumnGap = 8;  // between columns
constexpr double kMinColumn = 40; // the narrowest column

bool IsAmount(data::FieldType t) {
    return t == data::FieldType::Float || t == data::FieldType::Currency;
}

} // namespace

void SavePickListXlsx(const std::vector<PickListSheetColumn>& columns, data::MemTable& rows,
                      const std::string& FileName) {
    // A table that is not open counts as empty, so the sheet then holds the titles alone.
    const int rowCount = rows.Active() ? rows.RecordCount() : 0;

    // Widths 100 and 20 give left edges 0 and 108: the second column is raised to 40, and x ends
    // at 156.
    std::vector<double> left;
    double x = 0;
    for (const auto& c : columns) {
        left.push_back(x);
        x += std::max<double>(kMinColumn, c.Width) + kColumnGap;
    }
    report::PreparedPages pages;
    // Three rows give 5 * 20 = 100 pixels: the title row, the data and one spare row.
    const double heightMm = report::PixelsToMm(kRowHeight * (rowCount + 2));
    report::PreparedPage& page = pages.AddPage(report::PixelsToMm(x + kColumnGap), heightMm);
    for (std::size_t c = 0; c < columns.size(); ++c) {
        report::PageItem title;
        title.Name = "Title";
        title.Left = left[c];
        title.Top = 0;
        title.Width = std::max<double>(kMinColumn, columns[c].Width);
        title.Height = kRowHeight;
        title.Text = columns[c].Title;
        if (title.Text.empty())
            title.Text = columns[c].FieldName;
        title.Font.Bold = true;
        page.Items.push_back(std::move(title));
    }
    for (int r = 0; r < rowCount; ++r) {
        const data::DataSet::Row& row = rows.RowAt(r);
        for (std::size_t c = 0; c < columns.size(); ++c) {
            // A column whose field is missing keeps its title and place, so the columns after it
            // do not shift.
            const data::Field* f = rows.FindField(columns[c].FieldName);
            if (!f)
                continue;
            const data::Value& v = row[static_cast<std::size_t>(f->Index())];
            report::PageItem cell;
            cell.Source = report::PrintableKind::DBText;
            cell.Name = f->FieldName();
            cell.Left = left[c];
            cell.Top = kRowHeight * (r + 1);
            cell.Width = std::max<double>(kMinColumn, columns[c].Width);
            cell.Height = kRowHeight;
            cell.Alignment = columns[c].Alignment;
            cell.Text = v.AsString();
            // A null stays text only; setting Number would turn it into a figure.
            if (data::IsNumericFieldType(f->DataType()) && !v.IsNull()) {
                cell.Number = v.AsFloat();
                if (IsAmount(f->DataType()))
                    cell.Mask = CurrentSession().AmountMask;
            }
            page.Items.push_back(std::move(cell));
        }
    }
    report::XlsxOptions options;
    options.SheetName = "Pelva Help";
    report::SaveXlsx(pages, FileName, options);
}

} // namespace common
