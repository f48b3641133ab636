// The catalogue windows with more than a plain card (groups, prices, rates, grounds, eco-tax),
// registered with the feature dispatcher.
#pragma once

namespace catalogs {

void RegisterCatalogFormFeatures();

} // namespace catalogs
