// The program's registration of the retail shop: the delivery into a shop (1/706/306), the
// markup tables by material and by group (4/803/804, 805) and the change calculator.
#pragma once

namespace shop {

void RegisterShopFeatures();

} // namespace shop
