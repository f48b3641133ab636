// The catalogue subsystem's card files, registered with the feature dispatcher.
#pragma once

namespace catalogs {

void RegisterCatalogFeatures();

} // namespace catalogs
