// The save of the transfer between warehouses: the screen-document rows of the window, the lines
// the stock check looks at, and the window's "Запис" (TPrem_form::BitBtn1Click).
#pragma once
#include <set>

namespace data {
class DataSet;
}

namespace warehouse {

class TPrem_form;

// Appends the header row (No 1, kind 3011) and each line of TempCDS in grid order (No 2, 3, ...):
// a free-text line as 3013, a low-value line as 3015, any other as 3014, or 3012 with redMovement
// when its conversion account is empty.
void AppendTransferRecords(const TPrem_form& f, data::DataSet& records, bool redMovement);

// The kinds of line (0 materials, 1 goods, 2 products) whose stock is not checked: those whose
// setting 1/703/788 101, 102 or 103 reads "True".
std::set<int> StockCheckExemptKinds();

// Appends to `checked` the rows of `records` the stock check looks at: the stock lines (3012,
// 3014) of kinds not exempt.
void AppendStockCheckedRows(data::DataSet& records, const std::set<int>& exempt,
                            data::DataSet& checked);

} // namespace warehouse
