// The price-change history (3/313/3142): the changes of PricesMat_History in a period, for one
// price list and one material or all, with their authors (users, or the suppliers of the delivery
// price list), printed on TPrnPriceHron_Frm.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace trade {

struct PriceHistoryQuery {
    core::DateTime From{}, To{}; // the end date inclusive
    std::string PriceList;       // empty: all
    std::string Material;        // empty: all
    int Sort = 1;                // 1 by date of change, 2 by article; a material orders by list
};

// Rows ChDate, Id, PrcName, IdMat, MatName, Price, FromDate, Usr, PotrName, read through the
// server in one bound read. Suppliers is set when the list is the delivery price list.
std::unique_ptr<data::MemTable> PriceHistoryRows(const PriceHistoryQuery& q, bool& Suppliers);

void ReportPriceChangeHistory(const std::string& Title);

} // namespace trade
