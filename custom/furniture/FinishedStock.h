// The finished-goods stock of the loading-order window, apart from the window: the pieces read
// from the server, the stock grid rebuilt from them over the local SQL with bound filters and
// without the pieces already taken, a piece moved into the loading order, and the order's rows.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class LocalSql;
class MemTable;
} // namespace data

namespace custom {

// The pieces of the warehouse at the day into rows (replaced); false with msg when the server
// refuses (an unknown warehouse) or the answer does not load.
bool LoadFinishedStock(const std::string& warehouse, core::DateTime day, data::MemTable& rows,
                       std::string& msg);

// The grid's filters as typed; an empty one does not filter.
struct StockFilter {
    std::string CustId, City, OrderNo;
};

// The city's LIKE pattern: in upper case, everything up to its first "." dropped, the
// wildcards and the escape character escaped with "\", between "%" ("гр. Пловдив" gives
// "% ПЛОВДИВ%").
std::string CityPattern(const std::string& city);

// The stock rows registered in sql as "NalTb" filtered and ordered into grid (replaced), the
// rows whose nine index values equal those of a row of taken left out.
void RebuildStockGrid(data::LocalSql& sql, const StockFilter& filter, const data::MemTable& taken,
                      data::MemTable& grid);

// The stock row under the cursor into the loading order with a quantity of 1: a row of one
// piece leaves the grid, a row of more keeps the rest unmarked. Returns the warning shown for
// such a row, or "".
std::string MovePiece(data::MemTable& grid, data::MemTable& order);

struct LoadingOrderHead {
    std::string Day; // "dd.MM.yyyy"
    std::int64_t Number = 0;
    std::string Cust, CustName, Branch, BranchName;
};

// The screen-document rows of the loading order: the head, then one row per taken piece.
std::unique_ptr<data::MemTable> LoadingOrderRecords(const LoadingOrderHead& head,
                                                    data::MemTable& order);

} // namespace custom
