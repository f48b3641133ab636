// The file shown in a grid whose columns the user marks and gives a meaning: row 0 the mark,
// row 1 the meaning, the file's rows below, the first column their numbers. The import windows
// (document rows, sale prices) share it with the mark and meaning controls they place.
#pragma once
#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "platform/ui/RichGrid.h"

namespace exchange {

// The grid's rows of marks and meanings above the file's rows.
inline constexpr int kControlRows = 2;
// The mark of a column that is imported (row 0 of the grid).
inline constexpr const char* kColumnMarked = "✓";

class ColumnImportGrid {
public:
    // notImported: the meaning that takes a column's mark off (empty when every meaning marks).
    ColumnImportGrid(ui::RichGrid& grid, ui::CheckBox& mark, ui::ComboBox& meaning,
                     std::vector<std::string> meanings, std::string notImported = {});

    // The file's rows under the two control rows, none marked; column c (from 1) starts with
    // the meaning startMeaning(c) gives.
    void Load(const std::vector<std::vector<std::string>>& rows, bool meaningByColumn);
    // Column c (1 = the file's first) marked or not, with its meaning.
    void SetColumn(int c, bool marked, const std::string& meaning);
    // The mark and meaning controls show the current column.
    void ShowCurrent();
    void MarkChanged();
    void MeaningChanged();
    // The first marked column of each meaning (the index of the meanings), -1 when none.
    std::vector<int> MeaningColumns() const;

    // The column widths kept for the user under `window` (section "ColSizes"): taken on every
    // load, written by SaveWidths.
    void KeepWidths(std::string window);
    void SaveWidths() const;
    // The row painted as the start row, the one before it plain again.
    void MarkStartRow(int row);

    ui::RichGrid& Grid() const { return grid_; }

private:
    ui::RichGrid& grid_;
    ui::CheckBox& mark_;
    ui::ComboBox& meaning_;
    std::vector<std::string> meanings_;
    std::string notImported_;
    std::string widthKey_;
    int startRow_ = -1;
};

// The file's rows: ".xls" and ".xlsx" their first sheet, ".csv" and ".txt" split at the
// delimiter their content shows (";", tab or ","), any other file none. Throws
// common::SheetTooLarge over the reader's limits, core::Error when it cannot be read.
std::vector<std::vector<std::string>> ReadColumnImportFile(const std::string& path);

// The delimiter of a text file's first lines: the one of ";", tab and "," found most, ";" when
// none is.
char FindTextDelimiter(const std::string& head);

} // namespace exchange
