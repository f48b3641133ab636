// The sales of goods and products by warehouse and article with their cost and net profit, from
// the posted sales invoices (788, 727, 789) of a period.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace trade {

struct WarehouseSalesQuery {
    core::DateTime From{}, To{};
    std::string Warehouse; // empty: all
    std::string Article;   // empty: all
    int Sort = 3; // 1 by quantity, 2 by net profit (each descending per warehouse), 3 by code
};

// Rows NSklad, SkladName, Nmat, MatName, MrkName, Kol, Stojn, DDS, SebStojnIzp, Profit, one per
// warehouse and article sold; value and VAT in the local currency at the invoice's rate, the
// cost value as the line keeps it. Reversed invoices and kinds 3 and 6 are left out.
std::unique_ptr<data::MemTable> WarehouseSales(data::Session& db, const WarehouseSalesQuery& q);

} // namespace trade
