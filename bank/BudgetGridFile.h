// The budget grid saved to a file of the save dialog's four types: a spreadsheet (written as
// XLSX), a word-processor document (RTF), HTML or CSV, with the grid's shown columns and texts.
#pragma once
#include <string>

namespace ui {
class DBGrid;
}

namespace bank {

// The filter of the save dialog ("Excel file (*.xls)|*.xls|...").
extern const char* const kBudgetGridFilter;

// Writes the grid's rows as the type numbered FilterIndex (1..4) of the filter; a spreadsheet
// named ".xls" gets ".xlsx". The name written; throws core::Error when it cannot be written.
std::string SaveBudgetGrid(ui::DBGrid& Grid, int FilterIndex, std::string FileName);

} // namespace bank
