// The production subsystem's windows: each registers here under its feature target; the recipe
// document's kind with its reprint through the recipe's preview.
#include "production/ProductionFeatures.h"

#include "documents/DocumentKinds.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "printing/ProductionAndPurchasePrints.h"
#include "production/ProductionCards.h"
#include "production/contracts/ProductionContractReports.h"
#include "production/contracts/TDogovorForm.h"
#include "production/costs/CostPricePrint.h"
#include "production/costs/MonthlyPostingRuns.h"
#include "production/costs/ProductCostRuns.h"
#include "production/costs/TCS1RUF.h"
#include "production/costs/TFmKartDbl_StCalc.h"
#include "production/costs/TFmKart_Uk60MSM.h"
#include "production/costs/TMesRUF.h"
#include "production/costs/TProNasForm.h"
#include "production/kits/TKomplekt_Frm.h"
#include "production/norms/LedgerNormRuns.h"
#include "production/norms/TNKart_NRazhF.h"
#include "production/norms/TNormiFRM.h"
#include "production/orders/ProductionOrderSheet.h"
#include "production/orders/TKorekciaNaZapoved_Frm.h"
#include "production/packing/TPackEdit_Frm.h"
#include "production/packing/TPackingOrder_Frm.h"
#include "production/papers/LimitCardPrint.h"
#include "production/papers/ProductionPaperPrints.h"
#include "production/papers/TOPLForm.h"
#include "production/papers/TZGPForm.h"
#include "production/plans/MaterialNeedsPlan.h"
#include "production/plans/TPlanForm.h"
#include "production/plans/TPrPlanProiz.h"
#include "production/posting/ProductionOrderPosting.h"
#include "production/quality/TMeasurements_Frm.h"
#include "production/quality/TQualityCheck_Frm.h"
#include "production/quality/TQualityMark_Frm.h"
#include "production/recipes/TPrnRecepta.h"
#include "production/recipes/TRecepForm.h"
#include "production/recipes/TreplaceRecMat_Frm.h"
#include "production/reports/LimitCardReport.h"
#include "production/reports/PlanReport.h"
#include "production/reports/ProducedByUnitPrint.h"
#include "production/reports/ProducedItemsPrint.h"
#include "production/reports/ProductionReportPrint.h"
#include "production/reports/RecipesReport.h"

namespace production {

void RegisterProductionFeatures() {
    RegisterProductionCards();
    RegisterNormsPerProductCard();
    RegisterFinishedGoodsReceiptWindow();
    RegisterProductionPlanWindow();
    RegisterProductionContractsWindow();
    RegisterContractReports();
    RegisterLimitCardReport();
    RegisterRecipesReport();
    RegisterPlanReports();
    RegisterPreliminaryPlanWindow();
    RegisterMaterialNeedsPlan();
    RegisterProductCostRuns();
    RegisterMonthlyPostingRuns();
    RegisterLedgerNormRuns();
    RegisterMonthlyPostingReport();
    RegisterCostCalculationReport();
    RegisterCostPricePrint();
    RegisterProducedItemsReport();
    RegisterProducedByUnitReports();
    RegisterProductionReportPrint();
    RegisterLimitCardPrints();
    RegisterProductionOrderSheet();
    RegisterProductionPaperPrints();
    RegisterReplaceRecMatForm();
    RegisterProductionReportWindow();
    RegisterPackEditWindow();
    RegisterPackingOrderWindow();
    RegisterKitAssemblyWindow();
    RegisterQualityCheckWindow();
    RegisterQualityMarkWindow();
    RegisterMeasurementsWindow();
    features::RegisterFeatureProcedure(
        "OpenProductionPostingSettings", [](features::FeatureCall& call) {
            OpenProductionPostingSettings(features::TextArg(call, 0));
        });
    features::RegisterFeatureProcedure(
        "OpenExpenseKindAccountsCard", [](features::FeatureCall& call) {
            OpenExpenseKindAccountsCard(features::TextArg(call, 0), features::TextArg(call, 1));
        });
    features::RegisterFeatureProcedure("OpenCalcItemsCard", [](features::FeatureCall& call) {
        OpenCalcItemsCard(features::TextArg(call, 0));
    });
    features::RegisterFeatureProcedure("OpenConsumptionNormsCard", [](features::FeatureCall& call) {
        OpenConsumptionNormsCard(features::TextArg(call, 0));
    });
    features::RegisterFeatureProcedure("OpenUnitCoefficientsCard", [](features::FeatureCall& call) {
        OpenUnitCoefficientsCard(features::TextArg(call, 0));
    });
    features::RegisterFeatureProcedure("OpenRecipesForm", [](features::FeatureCall& call) {
        OpenRecipesForm(core::TryStrToInt(features::TextArg(call, 0)).value_or(333));
    });
    features::RegisterFeatureProcedure(
        "OpenProductionOrderCorrection", [](features::FeatureCall& call) {
            OpenProductionOrderCorrection(
                core::TryStrToInt(features::TextArg(call, 0)).value_or(kOrderCorrectionNed),
                features::TextArg(call, 1));
        });
    documents::RegisterDocumentKind(
        {.Ned = 333, .Name = "рецепта", .Print = [](const documents::PostedDocument& d) {
             if (const auto recipe = printing::ReadRecipe(d))
                 PreviewStoredRecipe(recipe->First, recipe->Third);
         }});
}

} // namespace production
