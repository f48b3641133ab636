// The sales of goods and products by warehouse with net profit (3/313/810): its steps, the
// server's rows and the layout TPoSkladRUF.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace trade {

struct WarehouseSalesParams {
    core::DateTime From{}, To{};
    std::string Warehouse, Article;
    int Sort = 3; // 1 by quantity, 2 by net profit, 3 by code
};

// The report of the answered steps: "Няма  данни" in a box when there are no rows.
bool BuildWarehouseSalesProfit(const WarehouseSalesParams& P);

void ReportSalesByWarehouse(const std::string& Title);

} // namespace trade
