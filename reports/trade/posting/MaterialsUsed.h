// The materials used for a customer order and the packing materials used in a period, read from
// the stored documents of both arrays through their row views.
#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
class Session;
} // namespace data

namespace trade {

inline constexpr std::size_t kMaxMaterialsUsedRows = 2000000;

// The kinds of what an order used: the materials of the production reports made for it and the
// packaging materials of its packing lists.
inline constexpr int kUsedInProduction = 1;
inline constexpr int kUsedInPacking = 2;

// Tip, Vid, IdMat, NVid, ImeMat, ImeMqrka, Kol, Suma: one row per kind, expense kind and
// material, ordered by Vid, Tip, IdMat. The production reports count with the material lines of
// their product lines for the order (matched exactly); the packing lists with their materials;
// reversed documents and those posted before the order's date are left out. Throws core::Error
// for an order number out of its bounds or too many stored rows.
std::unique_ptr<data::MemTable> MaterialsUsedByOrder(data::Session& db, const std::string& order,
                                                     core::DateTime orderDate);

struct PackingMaterialsQuery {
    core::DateTime From{}, To{}; // the accounting dates, both included
    bool ByWarehouse = true;
    std::string Group; // the products' group (Mat.Gr); empty: every product
};

// Skl, NMat, kol, St, ImeMat: the packaging materials of the packing lists (615) and the
// components of the breakdowns (315) of the period, equal rows counted each, reversed documents
// left out; per warehouse and material, or per material with its smallest warehouse; materials
// whose quantity sums to 0 left out.
std::unique_ptr<data::MemTable> PackingMaterialsUsed(data::Session& db,
                                                     const PackingMaterialsQuery& q);

} // namespace trade
