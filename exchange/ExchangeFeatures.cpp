// The data exchange's procedures: the catalogue export as XML and the import on the server;
// the export of report definitions.
#include "exchange/ExchangeFeatures.h"

#include "exchange/CatalogueExport.h"
#include "exchange/TFGS_Export.h"
#include "features/FeatureRegistry.h"

namespace exchange {

void RegisterExchangeFeatures() {
    using features::FeatureCall;
    features::RegisterFeatureProcedure("ExportCataloguesXml", [](FeatureCall& call) {
        ExportCataloguesXml(features::TextArg(call, 0), nullptr, features::TextArg(call, 2));
    });
    features::RegisterFeatureProcedure("ImportCataloguesOnServer",
                                       [](FeatureCall&) { ImportCataloguesOnServer(); });
    RegisterReportExportWindow();
}

} // namespace exchange
