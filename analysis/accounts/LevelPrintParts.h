// The parts the level prints of the account analyses share: pixel rounding, the level's field
// definitions and captions, and the framed columns they add to a layout at run time.
#pragma once
#include <string>
#include <vector>

#include "analysis/accounts/shared/ExpenseAnalysisLayouts.h"
#include "platform/data/DataSet.h"

namespace analysis {

// The nearest whole pixel, halves to the even one.
int Nearest(double v);
// Millimetres of the layout's page as its pixels (96 to the inch).
int Mm(double mm);
const data::FieldDef* DefOf(const data::DataSet& rows, const std::string& name);
// The field's caption, its name when the rows lack it.
std::string CaptionOf(const data::DataSet& rows, const std::string& name);
// A framed column added at run time: its box and caption in the header band (in the font of the
// layout's caption `like`), its value in the detail band.
void AddColumn(AccountLayoutFrame& l, const std::string& n, int left, int width, int boxHeight,
               const char* like, const std::string& caption, const std::string& field,
               const data::FieldDef* def);
// The first analytic level's code and name in the boxes QRShape1 and QRShape2 and one code and
// one name column for each further level, all left of `edge`.
void AnalyticColumns(AccountLayoutFrame& l, const std::vector<int>& levels, int h, int edge);

} // namespace analysis
