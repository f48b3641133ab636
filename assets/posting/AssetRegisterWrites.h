// What the asset card may write into the register through the generic row writes: the card's
// own fields within their widths, never the movement data that the movement documents keep, and
// no delete of an asset that is in service.
#pragma once
#include <string>
#include <vector>

#include "server/api/TableWriteRights.h"

namespace assets {

constexpr const char* kAssetInServiceRefusal =
    "Този дълготраен актив е въведен в експлоатация\r\nи не може да бъде изтрит!";
constexpr const char* kLongInventoryNumber = "Инвентарният номер е по-дълъг от 15 знака!";

// The fields of DA_Main that only the movement documents write.
const std::vector<std::string>& AssetMovementFields();

// The reason a row of DA_Main (columns and values as the generic row write sends them) is
// refused; empty when it may be written.
std::string AssetCardWriteRefusal(data::Session& db, const std::vector<std::string>& columns,
                                  const std::vector<data::Value>& values);
// The same for a row of DA_Prinadlej.
std::string AccessoryWriteRefusal(data::Session& db, const std::vector<std::string>& columns,
                                  const std::vector<data::Value>& values);
// The reason the asset must stay; empty when it may be deleted.
std::string AssetDeleteRefusal(data::Session& db, const std::vector<data::Value>& key);

// The card's tables with the right of 4/901/773 and their guards.
void RegisterAssetCardWrites(server::TableWriteRights& writes);

} // namespace assets
