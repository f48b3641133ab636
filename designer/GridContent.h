// A designer grid's content as grid data and back, and the grid files a user loads into the
// designer: a grid text or an XLSX sheet.
#pragma once
#include <string>

#include "platform/report/GridFile.h"
#include "platform/ui/RichGrid.h"

namespace designer {

constexpr int kDesignerLineSize = 21;
constexpr int kDesignerColWidth = 128;

// Texts, rich texts, merges and sizes of the data into the grid; a grid data without columns
// and rows (a new report) keeps the window's 5 columns by 20 rows.
void ShowGrid(ui::RichGrid& grid, const report::Grid& data, bool numbered);
// The grid's texts, rich texts, merges, and the column widths and row heights other than the
// grid's defaults; the headers left out.
report::Grid GridContent(const ui::RichGrid& grid);

// A grid text or an XLSX sheet (texts only, each sheet cell (r, c) into grid cell (c + 1,
// r + 1)), bounded as the grid texts are. Throws core::Error ("Файлът не е във формат на
// справка: PATH") for anything else, or the reader's refusal of a sheet over a limit.
report::Grid ReadGridFile(const std::string& path);

} // namespace designer
