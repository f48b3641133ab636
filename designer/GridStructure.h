// Shape changes of a designer's four grids at once (token, Bulgarian, English, alternative):
// rows and columns inserted or deleted with the borders and every cell name in the formulas
// moved along, blocks merged and split.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "designer/posting/ReportDefinition.h"
#include "platform/ui/RichGrid.h"

namespace designer {

struct DesignerGrids {
    ui::RichGrid& Opz; // tokens of the formula cells; empty for every other cell
    ui::RichGrid& Bg;
    ui::RichGrid& Gb;
    ui::RichGrid& Alt;
    std::vector<BorderRow>& Borders;
};

// Every cell name "col:row" in text whose row (or column) is at `at` or beyond moves by delta.
std::string ShiftCellNames(std::string_view text, bool rows, int at, int delta);

void InsertGridRow(DesignerGrids g, int at);
void InsertGridCol(DesignerGrids g, int at);
// Refused with core::Error ("Клетка 1:5 се използва във формулата на клетка 2:7!") when a formula
// outside the line refers to a cell of it; then nothing changes.
void DeleteGridRow(DesignerGrids g, int at);
void DeleteGridCol(DesignerGrids g, int at);

// Merges the block counted from the first selected cell of the active grid: as many cells to
// the right and down as are selected without a gap; one selected cell that is a merged block is
// split instead, any other single cell is left alone.
void MergeOrSplitCells(DesignerGrids g, const ui::RichGrid& active);

} // namespace designer
