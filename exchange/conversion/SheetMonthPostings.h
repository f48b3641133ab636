// The monthly postings of a spreadsheet's grid: the nineteen column meanings, each row from the
// start row read into one MesO row (defaults, "0" levels, amounts rounded up to the amount mask,
// the equalising of quantities and values) and checked before anything is sent; the first
// failing row's message names its grid row.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "exchange/posting/MonthRowsImport.h"

namespace exchange {

// The meanings of the columns; a meaning's number is its position.
const std::vector<std::string>& SheetMonthMeanings();
// "Не се импортира".
inline constexpr int kSheetNotImported = 0;
inline constexpr int kSheetOperationText = 17;
inline constexpr int kSheetGroup = 18;

// What the window's head gives the rows.
struct SheetMonthHead {
    int Godina = 0, Mesec = 0;
    std::string NInf;
    std::string SmDt, SmKt; // the default accounts
    bool Akolst = false;    // equalise quantities and values
    std::string AmountMask;
};

struct SheetMonthResult {
    std::vector<MonthRow> Rows; // NStat from 0, each row's Line its grid row
    int Problems = 0;           // data-type problems
    std::string Failure;        // the failing row's message; empty when none failed
};

// Cell(meaning, gridRow): the text of the meaning's column in that row ("" without a column);
// InChart(account): whether the chart of accounts holds it. Rows firstRow .. lastRow.
SheetMonthResult SheetMonthRows(const SheetMonthHead& head, int firstRow, int lastRow,
                                const std::function<std::string(int meaning, int row)>& Cell,
                                const std::function<bool(const std::string& account)>& InChart);

} // namespace exchange
