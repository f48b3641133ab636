// What the imports of document lines share: a goods line request for an imported code and
// quantity, and the closing message with the counts.
#pragma once
#include <string>

#include "documents/TAFOtsStoki.h"

namespace exchange {

// The request of an imported line: appended, sign 22, ordinary entry, the code and quantity.
documents::GoodsLineRequest ImportedGoodsLine(const std::string& code, double quantity,
                                              data::DataSet* lines, core::DateTime date);

// "Импорирането завърши" with the problems and the lines imported.
void ShowLinesImported(int problems, int imported);

} // namespace exchange
