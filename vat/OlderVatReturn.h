// The older VAT return (years up to 2006): its cells computed from the working ledgers DnProd and
// DnPok into the work table R_DDSSpr, the closed-period cells from DDSFINISH, and its build.
#pragma once
#include <string>

namespace data {
class DataSet;
}

namespace vat {

// Fills the current row of R (in edit state) from Temp.DnProd and Temp.DnPok as they stand:
// the period's cells, or for the annual return (kWholeYear) also the year's payable K_51 and
// refundable K_61 summed month by month; K_52 and K_62 start at 0.
void ComputeOlderVatReturn(int Period, data::DataSet& R, const std::string& Mask);

// K_71 and K_72 of a closed period from DDSFINISH; false when the period is not closed (the
// cells stay as they are). Throws core::Error when DDSFINISH cannot be read.
bool ApplyClosedVatPeriod(int Year, int Period, data::DataSet& R, const std::string& Mask);

// The build: the working ledgers, R_DDSSpr in Temp, its cells and the warning of a period not
// closed.
void BuildVatReturnBefore2007(int Year, int Period, const std::string& FromDate, bool OnlyCounter1,
                              const std::string& ToDate);

} // namespace vat
