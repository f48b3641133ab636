// The print of a level of the receivables and payables analysis: the print-fields dialog offers
// every column of the level, the chosen columns wrap onto further header and detail lines when
// they do not fit the page width, the last one stretches to the line's end, and the preview
// opens with the window's title.
#pragma once
#include <string>
#include <vector>

#include "analysis/trade/LevelPrint.h"

namespace analysis {

class TIntrZad;

// The lines and places of the chosen widths: 718 portrait, 1048 landscape.
LevelPrintPlan PlanDebtPrint(const std::vector<int>& widths, bool landscape);

struct DebtPrintTitles {
    std::string Title, Level, Period, Filter;
    std::string Days; // the days filter item; "*" prints no overdue line
};

// "Просрочения >30 и <=60 дни" for ">30 & <=60"; empty for "*".
std::string DebtDaysText(const std::string& item);

// Fills the layout over the level's rows in the level's order.
void FillDebtLayout(TIntrZad& layout, data::DataSet& level, const std::vector<int>& fields,
                    const std::vector<int>& widths, bool landscape, const DebtPrintTitles& titles);

// "Печат": the dialog (widths from the grid's columns), then the preview. False when the dialog
// was left; `orientation` takes the choice (0 portrait, 1 landscape).
bool PrintDebtLevel(data::DataSet& level, const ui::DBGrid& grid, const DebtPrintTitles& titles,
                    int& orientation);

} // namespace analysis
