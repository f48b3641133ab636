// The tax reports of the fixed assets: the tax depreciation plan (3/370/383) and the differences
// between the accounting and the tax depreciation (3/370/385), whose rows the ledger's
// generation of the differences (2/893/895) takes through the depreciation hooks.
#pragma once
#include <memory>
#include <string>

namespace data {
class MemTable;
}

namespace assets {

inline constexpr const char* kReportNotAvailable = "Справката не е налична.";
inline constexpr const char* kProcessingNotAvailable = "Обработката не е налична.";
inline constexpr const char* kBadCorrectionMonthSetting =
    "Невалидна настройка 4.901.779.3 - приема се 0.";

// Mode 0 and UpToYear 0: the plan from its steps. Mode 1 (3/370/384) and UpToYear 2008
// (2/894/896) have nothing to present: they ask nothing, write nothing and say so.
void RunTaxDepreciationPlanReport(const std::string& Caption, int Mode, int UpToYear);

// The year, the tolerance and the confirmation, then the rows; with Show the report. The year
// asked, or 0 when a step was cancelled or the rows were refused (nothing built).
int BuildDepreciationDifferences(const std::string& Caption, bool Show);
// The same, with the rows (the fields of DanSchAmort and the card's accounts) handed back.
int BuildDepreciationDifferences(const std::string& Caption, bool Show,
                                 std::unique_ptr<data::MemTable>& rows);

// The ledger's depreciation hooks: Build over BuildDepreciationDifferences without the report,
// the card's accounts from the built rows, and Choose the dialog TCorectAmort_Frm.
void RegisterAssetDepreciationDifferenceHooks();

// Registers the two procedures under their feature targets.
void RegisterAssetTaxReportFeatures();

} // namespace assets
