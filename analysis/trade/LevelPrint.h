// The print of a level of a trade analysis: the print-fields dialog offers every column but the
// three money columns, the chosen columns are placed line by line left of the money columns in
// the level's print layout, and the preview opens with the window's title.
#pragma once
#include <string>
#include <vector>

namespace data {
class DataSet;
}
namespace ui {
class DBGrid;
}

namespace analysis {

class TIntrProd;

// Where a chosen column prints: its line (from 1), left edge and width in layout pixels.
struct PrintColumnPlace {
    int Line = 1;
    int Left = 0;
    int Width = 0;
};

struct LevelPrintPlan {
    int LineWidth = 718; // 718 portrait, 1048 landscape
    int Lines = 1;       // the lines a record takes; the money columns sit on the last
    std::vector<PrintColumnPlace> Places;
};

// The lines and places of the chosen widths on the page.
LevelPrintPlan PlanLevelPrint(const std::vector<int>& widths, bool landscape);

struct LevelPrintTitles {
    std::string Title, Period, Level, Filter;
    std::string PreFilter; // empty: no pre-filter line, the title band shorter
    // The fixed block of "Сума", "ДДС" and "Общо" on the last line; without it every column
    // prints as a chosen one.
    bool MoneyBlock = true;
};

// Fills the layout: titles, the chosen fields (indexes of the level's fields) with their widths,
// and the landscape shift. The layout prints the level's rows in the level's order; the level
// must outlive the layout's runs.
void FillLevelLayout(TIntrProd& layout, data::DataSet& level, const std::vector<int>& fields,
                     const std::vector<int>& widths, bool landscape,
                     const LevelPrintTitles& titles);

// "Печат": the dialog (widths from the grid's columns), then the layout in the preview captioned
// with the title. False when the dialog was left.
bool PrintLevel(data::DataSet& level, const ui::DBGrid& grid, const LevelPrintTitles& titles);

} // namespace analysis
