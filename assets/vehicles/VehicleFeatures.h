// The vehicle register's windows under their class names: the card files of menu 4/910, the
// vehicle protocol (1/910/9101) and the maintenance due report (3/910/9102).
#pragma once

namespace assets {

void RegisterVehicleFeatures();

} // namespace assets
