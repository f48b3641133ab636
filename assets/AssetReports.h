// The fixed-asset reports of menu 3/370 and the balance entries of 2/810/993: each asks its
// parameters one dialog at a time under the summary window titled with the menu caption, takes
// its rows from one server operation (in either mode) and previews its layout.
#pragma once
#include <string>

namespace assets {

void RunAssetInventoryBookReport(const std::string& Caption);
void RunSummaryDepreciationPlan(const std::string& Caption);
void RunSummaryDepreciationPlanAlt(const std::string& Caption);
void RunMonthlyDepreciationReport(const std::string& Caption);
void RunAssetInventoryListReport(const std::string& Caption);
void BuildAssetTransferPostingData(const std::string& Caption);
void RunAcquiredWrittenOffAssetsReport(const std::string& Caption);
void RunAccountingDepreciationPlanReport(const std::string& Caption);

// Registers the procedures under their feature targets.
void RegisterAssetReportFeatures();

} // namespace assets
