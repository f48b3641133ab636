// The materials used for a customer order (3/363/363) and the packing materials used in a period
// (3/363/364), each on the server's template.
#pragma once
#include <string>

namespace trade {

void ReportMaterialsUsedByOrder();
void ReportPackingMaterialsUsed(const std::string& MenuCaption);

} // namespace trade
