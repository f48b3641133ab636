// The packaging customer's menu reports: the packing lists (3/313/807), the production
// operations (3/338/3893), the printing cylinders (3/363/358), the buyer's period data to a
// spreadsheet (3/363/366) and the reserved entry (3/313/819); registered with the import of
// technology operations (1/805/845) from one table.
#pragma once

namespace custom {

void RunPackingListsReport();
void RunProductionOperationsReport();
void RunPrintingCylindersReport();
void ExportBuyerPeriodDataToXls();
void EmptyFeatureProcedure();

// The rows of the customer's reports and of the import under their targets.
void RegisterPackagingFeatures();

} // namespace custom
