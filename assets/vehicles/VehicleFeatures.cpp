// The vehicle register's windows, each under its class name.
#include "assets/vehicles/VehicleFeatures.h"

#include "assets/vehicles/VehicleCards.h"

namespace assets {

void RegisterVehicleFeatures() {
    RegisterVehicleCards();
}

} // namespace assets
