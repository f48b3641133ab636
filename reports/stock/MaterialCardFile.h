// The card file of the articles (materials, goods and products), optionally of some kinds, a
// group, subgroup and kind, without blocked articles or without lot rows.
#pragma once
#include <string>

namespace stock {

// The steps: language, filters, group, subgroup, kind, confirmation. The title is not used.
void ReportMaterialCardFile(const std::string& Title);

void BuildMaterialCardFile(int Language, const std::string& Group, const std::string& Subgroup,
                           const std::string& Kind, bool Materials, bool Goods, bool Products,
                           bool NoBlocked, bool NoLots);

} // namespace stock
