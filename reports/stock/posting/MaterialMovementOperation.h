// The movement of a stock account over a month or a range of months: each warehouse's (or the
// summed) opening, receipts, issues and closing balance of every article, in quantity and value,
// from the yearly balance arrays, for the operation DvijMat.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/data/DataForward.h"

namespace server {
class TServerMethods1Registry;
}

namespace stock {

// The order of the movement's rows (the operation's Filtyr): a choice, never SQL text.
enum class MovementOrder : std::int32_t {
    WarehouseGroupArticle = 0, // warehouse, group, subgroup, kind, article
};

struct MovementRequest {
    int Year = 0, MonthFrom = 1, MonthTo = 1;
    int BalanceFilter = 1;   // 1 all, 2 without old zero balances, 3 without zero balances
    std::string Warehouse;   // empty: every warehouse
    std::string Account;     // the stock account
    bool ByWarehouse = true; // false: summed over the warehouses (AnSklad holds Warehouse)
    bool MergeLots = false;  // "code.lot" counts as "code"
    std::string Group, Subgroup;
};

// The rows, one per warehouse and article (columns Godina, Smetka, AnSklad, Sklad, AnMat, Mat,
// Miarka1, Mqrka2, KolMr2, Koef, IdGr, MatGr, IdGrCh, MatGrCh, IdGrChCh, MatGrChCh and DtK1 ..
// KtS4: 1 the balance at the start of MonthFrom, 2 the turnover from January, 3 the turnover of
// the months, 4 the balance at the end of MonthTo), in the order of MovementOrder. Throws
// core::Error for months out of order or more rows than a call may return.
std::unique_ptr<data::MemTable> BuildMaterialMovementRows(data::Session& db,
                                                          const MovementRequest& r);

void RegisterMaterialMovementOperation(server::TServerMethods1Registry& registry);

} // namespace stock
