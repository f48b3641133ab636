// The material rows of the shop windows' grids: the fields the delivery, the return and the
// transfer share, read and written one way.
#pragma once
#include "platform/data/RowView.h"
#include "shop/TMag_DostFormRed.h"
#include "shop/posting/ShopAnalytics.h"

namespace data {
class MemTable;
}

namespace shop {

// The material, the amounts, the levels AN1..AN5, Sm4532 and RegDDS of the current row; the
// account Smetka too when `withAccount`.
void ReadGridRow(data::MemTable& t, DeliveryRowValues& r, bool withAccount = true);
void WriteGridRow(data::MemTable& t, const DeliveryRowValues& r, bool withAccount = true);
// The shop's levels AN1_60..AN5_60 of the current row.
ShopLevels ReadShopLevels(data::MemTable& t);
void WriteShopLevels(data::MemTable& t, const ShopLevels& levels);
// An account at the five levels.
data::RowAccount AccountPath(const std::string& account, const ShopLevels& levels);

} // namespace shop
