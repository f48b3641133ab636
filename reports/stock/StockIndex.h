// The alphabetical stock index: the month-end stock of a subject by article name within each
// article group.
#pragma once
#include <string>

namespace stock {

void ReportStockIndex(const std::string& Title);

// Builds and prints the index; subject 1..3 (materials, goods, finished products).
void BuildStockIndex(int Year, int Month, const std::string& Warehouse, int Subject,
                     const std::string& SubjectText);

} // namespace stock
