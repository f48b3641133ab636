// The print of a designer grid: each cell (a merged block as one box) at its place, with its text
// wrapped inside and the print borders of the border table as lines.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "designer/posting/ReportDefinition.h"
#include "platform/report/Report.h"
#include "platform/ui/Component.h"
#include "platform/ui/RichGrid.h"

namespace designer {

// The page of a grid's print as its set-up dialog leaves it: margins in millimetres, and a title,
// the date and the page number on every page when asked.
struct GridPrintSetup {
    bool Landscape = true;
    int TopMargin = 10, BottomMargin = 10, LeftMargin = 10, RightMargin = 10;
    std::string Title;
    bool PrintDate = false;
    bool PageNumbers = false;
};

// The print set-ups of the reports by number, kept while the program runs.
using ReportPrintSetups = std::map<int, GridPrintSetup>;

// Column width x 3 and row height x 2 - 5 in layout pixels, on a landscape page; a grid wider
// than the page is scaled down to its width, texts with it. The fixed row and column
// are left out. Border_Prn bits: 1 bottom, 2 right, 4 left, 8 top.
// Heading lines print above the grid, centred across it, the first in bold.
ui::Owned<report::Report> BuildGridPrint(const ui::RichGrid& grid,
                                         const std::vector<BorderRow>& borders,
                                         const GridPrintSetup& setup = {},
                                         const std::vector<std::string>& heading = {});

} // namespace designer
