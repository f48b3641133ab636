// Registers the shop's windows once.
#include "shop/ShopFeatures.h"

#include "features/FeatureForms.h"
#include "features/FeatureRegistry.h"
#include "shop/MarkupTableWindow.h"
#include "shop/TMag_BackForm.h"
#include "shop/TMag_DostForm.h"
#include "shop/TMag_OTCForm.h"
#include "shop/TMag_PREMForm.h"
#include "shop/TResto_Frm.h"
#include "shop/TfmMAG_Preoc.h"
#include "shop/reports/ReportedCashReport.h"
#include "shop/reports/ShopStockReports.h"

namespace shop {

namespace {

// The shop's reports and procedures under their feature targets.
constexpr features::ProcedureEntry kShopProcedures[] = {
    {"ReportShopStock", [](features::FeatureCall&) { ShowShopStockReport(); }},
    {"PrintShopInventoryList", [](features::FeatureCall&) { ShowShopInventoryList(); }},
    {"ReportShopStockFull", [](features::FeatureCall&) { ShowShopStockDetailReport(); }},
    {"ReportShopAccounts",
     [](features::FeatureCall& c) { ShowReportedCashReport(features::TextArg(c, 0)); }},
    // 3/314/319 reprints a delivery by its number.
    {"ReprintShopRevaluationAct",
     [](features::FeatureCall& c) { PrintShopDeliveryByNumber(features::TextArg(c, 0)); }},
    {"ReprintShopReport",
     [](features::FeatureCall& c) { PrintShopSalesReportByNumber(features::TextArg(c, 0)); }},
    {"RunShopRevaluation",
     [](features::FeatureCall& c) { StartShopRevaluation(features::TextArg(c, 0)); }},
};

} // namespace

// Connects feature targets to code in three ways: procedures from the table above, windows opened
// as MDI children, and plain windows. The procedures that need a number or other text take it from
// the call's first argument.
void RegisterShopFeatures() {
    features::RegisterFeatureProcedures(kShopProcedures);
    // The string is the name a feature is looked up by and the template argument is the class that
    // gets created. The compiler does not compare them, so a renamed class needs both checked.
    features::RegisterFeatureMdiWindow<TMag_DostForm>("TMag_DostForm");
    features::RegisterFeatureMdiWindow<TMag_BackForm>("TMag_BackForm");
    features::RegisterFeatureMdiWindow<TMag_PREMForm>("TMag_PREMForm");
    features::RegisterFeatureMdiWindow<TMag_OTCForm>("TMag_OTCForm");
    // The two markup windows are registered without MDI, unlike the four documents above.
    features::RegisterFeatureWindow<TMagProcentiForm>("TMagProcentiForm");
    features::RegisterFeatureWindow<TMagProcentiGRForm>("TMagProcentiGRForm");
    // Not a feature target: the change calculator is installed by its own call, so it depends on
    // this function having run.
    InstallChangeCalculator();
}

} // namespace shop
