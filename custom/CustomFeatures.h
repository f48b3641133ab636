// The customer-specific features' registration on the workstation: their windows under their
// feature targets and the article-code composer of the materials card file.
#pragma once

namespace custom {

void RegisterCustomFeatures();

} // namespace custom
