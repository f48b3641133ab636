// The VAT returns of a year side by side (3/308/902): one row per cell of the return with its
// value in each month and the year's sum; cells that are zero all year are left out.
#pragma once

namespace vat {

void ReportYearVatReturns();
// The year's print without its step; false when the returns could not be read.
bool BuildYearVatReturns(int Year);

} // namespace vat
