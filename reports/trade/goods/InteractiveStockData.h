// The data of the interactive stock analysis for one stock account: per warehouse and article
// the opening at the start date, the receipts and issues of the period per correspondent
// account, the second-mark quantities and the quantity ordered and not yet delivered.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace trade {

// The working table's name: "InterNal" and a session's suffix of letters, digits and "_".
bool IsInteractiveStockTableName(const std::string& TableName);

// Creates the working table in Temp (ID_Sklad, ID_Mat, Tip, Smetka, KorSm, NK, NS, PrK, PrS,
// RzK, RzS, NK2, PrK2, RzK2, Zaiaveno), replacing one of that name; false after a message for a
// name that is not a working table's.
bool CreateInteractiveStockTable(const std::string& TableName);

// Adds the account's figures to the table (the opening rows have Smetka "0" and KorSm "1" and
// carry no account, so a second account of the same kind adds to them); every value read
// through bound reads of both arrays, every addition rounded up by its mask.
void BuildInteractiveStockData(const std::string& Account, int WarehouseLevel, int ItemLevel,
                               core::DateTime FromDate, core::DateTime ToDate,
                               const std::string& Kind, const std::string& TableName);

} // namespace trade
