// The production subsystem's windows: each registers here under its feature target; the recipe
// document's kind with its reprint through the recipe's preview.
#include "production/ProductionFeatures.h"

#include "documents/DocumentKinds.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "printing/ProductionAndPurchasePrints.h"
#include "production/CostPricePrint.h"
#include "production/LedgerNormRuns.h"
#include "production/LimitCardPrint.h"
#include "production/LimitCardReport.h"
#include "production/MaterialNeedsPlan.h"
#include "production/MonthlyPostingRuns.h"
#include "production/PlanReport.h"
#include "production/ProducedByUnitPrint.h"
#include "production/ProducedItemsPrint.h"
#include "production/ProductCostRuns.h"
#include "production/ProductionCards.h"
#include "production/ProductionContractReports.h"
#include "production/ProductionOrderSheet.h"
#include "production/ProductionPaperPrints.h"
#include "production/ProductionReportPrint.h"
#include "production/RecipesReport.h"
#include "production/TCS1RUF.h"
#include "production/TDogovorForm.h"
#include "production/TFmKartDbl_StCalc.h"
#include "production/TFmKart_Uk60MSM.h"
#include "production/TKomplekt_Frm.h"
#include "production/TKorekciaNaZapoved_Frm.h"
#include "production/TMeasurements_Frm.h"
#include "production/TMesRUF.h"
#include "production/TNKart_NRazhF.h"
#include "production/TNormiFRM.h"
#include "production/TOPLForm.h"
#include "production/TPackEdit_Frm.h"
#include "production/TPackingOrder_Frm.h"
#include "production/TPlanForm.h"
#include "production/TPrPlanProiz.h"
#include "production/TPrnRecepta.h"
#include "production/TProNasForm.h"
#include "production/TQualityCheck_Frm.h"
#include "production/TQualityMark_Frm.h"
#include "production/TRecepForm.h"
#include "production/TZGPForm.h"
#include "production/TreplaceRecMat_Frm.h"
#include "production/posting/ProductionOrderPosting.h"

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
