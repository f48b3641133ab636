// The conversion family's feature rows and text import kinds.
#include "exchange/conversion/ConversionFeatures.h"

#include "exchange/conversion/MonthlyDataFiles.h"
#include "exchange/conversion/TExcel2mes_frm.h"
#include "exchange/conversion/TYoskImport_Frm.h"
#include "exchange/textimport/SalesImport.h"
#include "exchange/textimport/TextImport.h"
#include "features/FeatureForms.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Text.h"

namespace exchange {

namespace conversion_features {

constexpr features::ProcedureEntry kConversionProcedures[] = {
    {"ImportMesdanFile", [](features::FeatureCall&) { ImportMesdanFile(); }},
    {"ImportCostNormsFile", [](features::FeatureCall&) { ImportCostNormsFile(); }},
    // 3/312/7174 passes 1 (the comparison), 5/50/559 passes 2 (the stock with prices).
    {"ShowStockPanelImport",
     [](features::FeatureCall& c) {
         ShowStockGridImport(core::Trim(features::TextArg(c, 0)) == "2" ? 2 : 1);
     }},
};

// Kind 5: the device's stock file stored from the stock panel; everything is done before the
// text import's own pass.
TextImportHandler DeviceStockHandler() {
    TextImportHandler h;
    h.Prepare = [](TextImportRun& run) {
        ImportDeviceStockFile(run.FileName, run.Interactive || run.HasTitle);
        return false;
    };
    return h;
}

// Kinds 4 and 8: the sales file of the window's FileType (3 or 8) converted in the window, then
// imported as kind 3 reads its lines (the run keeps its kind, which takes the discount scheme of
// cash documents and the closing step of (262, 0, 1, 15)).
TextImportHandler ConvertedSalesHandler(int fileType) {
    TextImportHandler h = SalesInvoiceHandler();
    h.Prepare = [prepare = h.Prepare, fileType](TextImportRun& run) {
        std::string converted;
        if (!ConvertSalesFile(run.FileName, fileType, run.Interactive || run.HasTitle,
                              run.Interactive, converted))
            return false;
        run.FileName = converted;
        return !prepare || prepare(run);
    };
    return h;
}

} // namespace conversion_features

void RegisterConversionTextImportKinds() {
    RegisterTextImportHandler(4, conversion_features::ConvertedSalesHandler(3));
    RegisterTextImportHandler(5, conversion_features::DeviceStockHandler());
    RegisterTextImportHandler(8, conversion_features::ConvertedSalesHandler(8));
}

void RegisterConversionFeatures() {
    features::RegisterFeatureProcedures(conversion_features::kConversionProcedures);
    features::RegisterFeatureMdiWindow<TExcel2mes_frm>("TExcel2mes_frm");
    RegisterConversionTextImportKinds();
}

} // namespace exchange
