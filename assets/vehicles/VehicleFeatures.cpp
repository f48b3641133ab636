// The vehicle register's windows, each under its class name.
#include "assets/vehicles/VehicleFeatures.h"

#include "assets/vehicles/FuelReport.h"
#include "assets/vehicles/TFuellBack.h"
#include "assets/vehicles/TInteraktivMPS_Kart_frm.h"
#include "assets/vehicles/TSptMPS_Podrajka.h"
#include "assets/vehicles/TTr_Protokol_Frm.h"
#include "assets/vehicles/TVTransNFrm.h"
#include "assets/vehicles/TValTransNastr_Frm.h"
#include "assets/vehicles/VehicleCards.h"
#include "features/FeatureForms.h"

namespace assets {

void RegisterVehicleFeatures() {
    RegisterVehicleCards();
    RegisterFuelFeatures();
    features::RegisterFeatureMdiWindow<TTr_Protokol_Frm>("TTr_Protokol_Frm");
    features::RegisterFeatureMdiWindow<TSptMPS_Podrajka>("TSptMPS_Podrajka");
    features::RegisterFeatureMdiWindow<TFuellBack>("TFuellBack");
    features::RegisterFeatureWindow<TVTransNFrm>("TVTransNFrm");
    features::RegisterFeatureMdiWindow<TValTransNastr_Frm>("TValTransNastr_Frm");
    features::RegisterFeatureMdiWindow<TInteraktivMPS_Kart_frm>("TInteraktivMPS_Kart_frm");
}

} // namespace assets
