// The month-end runs that prepare monthly posting records on the server: the reversal of the
// sales accounts' quantity lines (kind 146) and the depreciation differences (kind 1021).
#pragma once
namespace ledger {

// Feature 2/810/605.
void ProcessSalesAccounts146();

// Feature 2/893/895: kind 1021 of December of a year, from the fixed assets' depreciation, which
// is not built yet: the run says so and writes nothing.
void GenerateDepreciationDifferences();

} // namespace ledger
