// The firm's data (table Firma of DBPelva, one name-value row per attribute) written by the
// firm data window through the server: only the names the table holds, with bounded values.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "server/api/TServerMethods1Ops.h"

namespace data {
class Session;
}

namespace admin {

// The longest value a firm data row keeps (ST_Value), in characters.
inline constexpr int kFirmValueChars = 250;

// Writes each value over the row of its name (names compared without case) in one transaction;
// a name the table does not hold is passed over. Throws core::Error, with nothing written, for
// more rows than the firm data has room for or a value longer than kFirmValueChars (naming it).
// The number of rows written.
int WriteFirmData(data::Session& db, const std::vector<std::pair<std::string, std::string>>& rows);

// SaveFirmData: administrators and the holders of the right 4/802/803 only.
void RegisterFirmDataOperations(server::TServerMethods1Registry& registry);

} // namespace admin
