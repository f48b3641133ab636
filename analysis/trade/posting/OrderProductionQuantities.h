// The production quantities of one customer order: per warehouse and article, what is left to
// deliver, what is in production and what is free of it.
#pragma once
#include <memory>
#include <string>

#include "platform/data/MemTable.h"

namespace data {
class Session;
}

namespace analysis {

struct OrderProductionRequest {
    int God = 0, Mes = 0;
    std::string Cust, NDoc;
};

// One row per line of the order (SKL, St, Mat_Name, NdKol = ZKol - DKol, ZaProizvodstvo,
// NalKol 0, FreeKol = ZaProizvodstvo - NdKol), the largest quantity left first. Throws
// core::Error for a year, month, customer or number out of range.
std::unique_ptr<data::MemTable> OrderProductionQuantities(data::Session& db,
                                                          const OrderProductionRequest& r);

} // namespace analysis
