// The feature targets of the prints: the reprints of posted documents by number and the fiscal
// printer's reports.
#pragma once

namespace printing {

void RegisterPrintingFeatures();

} // namespace printing
