// The proforma's lines from a size grid in a spreadsheet: one row per model and colour, one
// column per size, one goods line per quantity above 0.
#pragma once
#include <string>
#include <vector>

#include "platform/data/DataForward.h"

namespace exchange {

// The code's ending of size i (1..14): "01".."05", then 40, 42, .. 56.
std::string SizeSuffix(int size);

struct SizeGridLine {
    std::string Code;
    double Quantity = 0;
};

// The lines of the sheet's rows: from row 3, the model in column 1 (a row without one skipped),
// the colour in column 3, the sizes 1..14 in columns 6..19; a cell that is no number above 0
// gives none.
std::vector<SizeGridLine> SizeGridLines(const std::vector<std::vector<std::string>>& rows);

// The file, the warehouse and the price list asked, each line through the goods line dialog;
// an article missing from the catalogue said and counted as a problem.
void ImportProformaRowsFromXls(const std::string& priceList, const std::string& currency, bool vat,
                               const std::string& date, data::DataSet& lines);

} // namespace exchange
