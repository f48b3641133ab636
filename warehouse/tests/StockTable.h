// Stock for the transfer windows' tests: quantity and value by the register path the window asks
// for; a path not in the table has none.
#pragma once
#include <map>
#include <string>
#include <utility>

#include "platform/core/DateTime.h"
#include "warehouse/transfers/TPremFormRed.h"

namespace warehouse::test_stock {

using StockTable = std::map<std::string, std::pair<double, double>>;

// The windows read their stock from `table`; a change to the table is seen at once.
inline void ReadStockFrom(const StockTable& table) {
    TransferStock() = [&table](const std::string& path, core::DateTime, double& q, double& v,
                               double& p) {
        const auto it = table.find(path);
        q = it == table.end() ? 0 : it->second.first;
        v = it == table.end() ? 0 : it->second.second;
        p = q == 0 ? 0 : v / q;
    };
}

} // namespace warehouse::test_stock
