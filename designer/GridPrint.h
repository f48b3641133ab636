// The print of a designer grid: each cell (a merged block as one box) at its place, with its text
// wrapped inside and the print borders of the border table as lines.
#pragma once
#include <vector>

#include "designer/posting/ReportDefinition.h"
#include "platform/report/Report.h"
#include "platform/ui/Component.h"
#include "platform/ui/RichGrid.h"

namespace designer {

// Column width x 3 and row height x 2 - 5 in layout pixels, on a landscape page; a grid wider
// than the page is scaled down to its width, texts with it. The fixed row and column
// are left out. Border_Prn bits: 1 bottom, 2 right, 4 left, 8 top.
ui::Owned<report::Report> BuildGridPrint(const ui::RichGrid& grid,
                                         const std::vector<BorderRow>& borders);

} // namespace designer
