// The feature targets of the prints: the reprints of posted documents by number.
#pragma once

namespace printing {

void RegisterPrintingFeatures();

} // namespace printing
