// The reprint of a posted production document chosen by month (features 3/333/3370 and
// 3/338/3370): the document picked from the month's production documents, printed at cost or
// by a price list, as a limit card and else as a production report.
#pragma once
#include <cstdint>
#include <functional>
#include <string>

#include "platform/core/DateTime.h"

namespace ledger {

// The print of production's documents, lent by production: the document of type Ned (3912 the
// limit card, 3712 the production report) with the date and archive numbers, priced by the price
// list (empty: at cost); with NotFoundMessage a document not found is reported. True when found.
using ProductionReportPrint =
    std::function<bool(int Ned, core::DateTime Date, std::int64_t Sar1, std::int64_t Sar2,
                       const std::string& PriceList, bool NotFoundMessage)>;
void SetProductionReportPrint(ProductionReportPrint print);

void ReprintProductionReport(const std::string& Caption);

} // namespace ledger
