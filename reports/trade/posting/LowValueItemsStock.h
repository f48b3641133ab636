// The stock of the low-value items at a date (the accounts of kind "MMP"): per responsible person
// (or warehouse), unit and item, read by the stock-at-date reader with the names of the person,
// the warehouse, the unit and the item.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
class Session;
} // namespace data

namespace trade {

struct LowValueItemsQuery {
    std::string Holders; // one code or several separated by ","; empty: every one
    std::string Item;    // empty: every item
    std::string Unit;    // empty: every unit
    core::DateTime Date{};
};

// Smetka, Mol, Sklad (both the first level), Zveno, NoMat, MatName, Measure_name, NalKol, NalSum,
// Mol_NAME, SKLD_NAME, Zv_Name; only rows whose quantity or value is not 0. Throws core::Error
// (Bulgarian) for an argument out of its bounds.
std::unique_ptr<data::MemTable> LowValueItemsStock(data::Session& db, const LowValueItemsQuery& q);

} // namespace trade
