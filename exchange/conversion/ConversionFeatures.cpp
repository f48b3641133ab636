// The conversion family's feature rows and text import kinds.
#include "exchange/conversion/ConversionFeatures.h"

#include "exchange/conversion/MonthlyDataFiles.h"
#include "exchange/conversion/TSheet2Mes_frm.h"
#include "features/FeatureForms.h"
#include "features/FeatureRegistry.h"

namespace exchange {

namespace conversion_features {

constexpr features::ProcedureEntry kConversionProcedures[] = {
    {"ImportMesdanFile", [](features::FeatureCall&) { ImportMesdanFile(); }},
    {"ImportCostNormsFile", [](features::FeatureCall&) { ImportCostNormsFile(); }},
};

} // namespace conversion_features

void RegisterConversionFeatures() {
    features::RegisterFeatureProcedures(conversion_features::kConversionProcedures);
    features::RegisterFeatureMdiWindow<TSheet2Mes_frm>("TSheet2Mes_frm");
}

} // namespace exchange
