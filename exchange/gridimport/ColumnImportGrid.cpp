// The column-assignment grid of the import windows and the reading of their files.
#include "exchange/gridimport/ColumnImportGrid.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <utility>

#include "catalogs/KartImport.h"
#include "common/Settings.h"
#include "common/SpreadsheetReader.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace exchange {

namespace fs = std::filesystem;

namespace {

constexpr const char* kWidthSection = "ColSizes";

std::string WidthName(const std::string& window, int c) {
    return window + ".Col" + std::to_string(c);
}

} // namespace

ColumnImportGrid::ColumnImportGrid(ui::RichGrid& grid, ui::CheckBox& mark, ui::ComboBox& meaning,
                                   std::vector<std::string> meanings, std::string notImported)
    : grid_(grid), mark_(mark), meaning_(meaning), meanings_(std::move(meanings)),
      notImported_(std::move(notImported)) {
    meaning_.SetStyle(ui::ComboStyle::DropDownList);
    for (const std::string& m : meanings_)
        meaning_.Items().Add(m);
    // Row 0 (the marks) is the heading; row 1 (the meanings) a row of its own, sky blue and bold.
    grid_.SetFixedRows(1);
    grid_.SetFixedCols(1);
    grid_.SetColCount(2);
    grid_.SetRowCount(kControlRows + 1);
    // Wide enough for the longest meaning in the column's heading.
    int longest = 0;
    for (const std::string& m : meanings_)
        longest = std::max(longest, core::Length(m));
    grid_.SetDefaultColWidth(std::max(110, longest * 7 + 16));
    grid_.SetColWidth(0, 48); // the row numbers
}

void ColumnImportGrid::Load(const std::vector<std::vector<std::string>>& rows,
                            bool meaningByColumn) {
    std::size_t width = 1;
    for (const auto& r : rows)
        width = std::max(width, r.size());
    grid_.ClearCells();
    grid_.SetColCount(static_cast<int>(width) + 1);
    grid_.SetRowCount(kControlRows + std::max<int>(1, static_cast<int>(rows.size())));
    for (int c = 1; c < grid_.ColCount(); ++c) {
        const std::size_t i = static_cast<std::size_t>(c - 1);
        SetColumn(c, false, meaningByColumn && i < meanings_.size() ? meanings_[i] : notImported_);
    }
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = kControlRows + static_cast<int>(r);
        grid_.SetCells(0, row, std::to_string(row));
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            grid_.SetCells(static_cast<int>(c) + 1, row, rows[r][c]);
    }
    if (!widthKey_.empty())
        for (int c = 0; c < grid_.ColCount(); ++c) {
            const auto w =
                core::TryStrToInt(common::ReadRegSetting(WidthName(widthKey_, c), kWidthSection));
            if (w && *w > 0)
                grid_.SetColWidth(c, *w);
        }
    if (startRow_ >= 0) {
        const int row = startRow_;
        startRow_ = -1;
        MarkStartRow(row);
    }
    grid_.SetCol(1);
    grid_.SetRow(kControlRows);
    ShowCurrent();
}

void ColumnImportGrid::KeepWidths(std::string window) {
    widthKey_ = std::move(window);
}

void ColumnImportGrid::SaveWidths() const {
    if (widthKey_.empty())
        return;
    for (int c = 0; c < grid_.ColCount(); ++c)
        common::WriteRegSetting(WidthName(widthKey_, c), std::to_string(grid_.ColWidth(c)),
                                kWidthSection);
}

void ColumnImportGrid::MarkStartRow(int row) {
    if (row == startRow_)
        return;
    if (startRow_ >= 0)
        grid_.SetRowColor(startRow_, std::nullopt);
    startRow_ = row;
    grid_.SetRowColor(row, ui::clYellow);
}

void ColumnImportGrid::SetColumn(int c, bool marked, const std::string& meaning) {
    if (c < 1 || c >= grid_.ColCount())
        return;
    grid_.SetCells(c, 0, marked ? kColumnMarked : "");
    ui::TextRun run;
    run.Text = meaning;
    run.Bold = true;
    grid_.SetRich(c, 1, ui::RichText{{run}});
    grid_.SetRowColor(1, ui::clSkyBlue);
}

void ColumnImportGrid::ShowCurrent() {
    const int c = grid_.Col();
    const auto click = mark_.OnClick;
    mark_.OnClick = nullptr;
    mark_.SetChecked(grid_.Cells(c, 0) == kColumnMarked);
    mark_.OnClick = click;
    int index = -1;
    for (std::size_t i = 0; i < meanings_.size(); ++i)
        if (grid_.Cells(c, 1) == meanings_[i])
            index = static_cast<int>(i);
    meaning_.SetItemIndex(index);
}

void ColumnImportGrid::MarkChanged() {
    const int c = grid_.Col();
    SetColumn(c, mark_.Checked(), grid_.Cells(c, 1));
}

void ColumnImportGrid::MeaningChanged() {
    const int i = meaning_.ItemIndex();
    if (i < 0)
        return;
    const int c = grid_.Col();
    // Choosing a meaning marks the column; the meaning "not imported" takes the mark off.
    const bool marked = notImported_.empty() ? true : meanings_[i] != notImported_;
    SetColumn(c, marked, meanings_[i]);
    const auto click = mark_.OnClick;
    mark_.OnClick = nullptr;
    mark_.SetChecked(marked);
    mark_.OnClick = click;
}

std::vector<int> ColumnImportGrid::MeaningColumns() const {
    std::vector<int> column(meanings_.size(), -1);
    for (int c = 1; c < grid_.ColCount(); ++c) {
        if (grid_.Cells(c, 0) != kColumnMarked)
            continue;
        for (std::size_t i = 0; i < meanings_.size(); ++i)
            if (grid_.Cells(c, 1) == meanings_[i] && meanings_[i] != notImported_ && column[i] < 0)
                column[i] = c;
    }
    return column;
}

char FindTextDelimiter(const std::string& head) {
    const char candidates[] = {';', '\t', ','};
    char best = ';';
    long most = 0;
    for (char d : candidates) {
        const long n = static_cast<long>(std::count(head.begin(), head.end(), d));
        if (n > most) {
            most = n;
            best = d;
        }
    }
    return best;
}

std::vector<std::vector<std::string>> ReadColumnImportFile(const std::string& path) {
    const std::string ext = core::LowerCase(fs::path(path).extension().string());
    if (ext == ".xls" || ext == ".xlsx")
        return common::ReadSpreadsheet(path);
    if (ext != ".csv" && ext != ".txt")
        return {};
    const common::SheetLimits limits;
    std::error_code ec;
    const auto size = fs::file_size(path, ec);
    if (ec)
        throw core::Error("Файлът " + path + " не може да бъде прочетен");
    if (size > limits.MaxFileBytes)
        throw common::SheetTooLarge("Файлът " + path +
                                    " е твърде голям за импортиране (най-много " +
                                    std::to_string(limits.MaxFileBytes / (1024 * 1024)) + " MB)");
    std::string head(4096, '\0');
    {
        std::ifstream in(path, std::ios::binary);
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<std::size_t>(in.gcount()));
    }
    auto rows = catalogs::ReadCsvRows(path, FindTextDelimiter(head));
    std::size_t cells = 0;
    for (const auto& r : rows)
        if (r.size() > limits.MaxColumns || (cells += r.size()) > limits.MaxCells)
            throw common::SheetTooLarge("Файлът " + path + " има твърде много колони или клетки");
    return rows;
}

} // namespace exchange
