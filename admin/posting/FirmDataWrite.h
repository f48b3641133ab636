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

// A request of the firm's VAT number alone ("F_DN", from the settings of a firm registered for
// VAT): it fills a blank number and keeps one already there.
bool IsVatNumberFill(const std::vector<std::pair<std::string, std::string>>& rows);
// The value over the row of its name only while that row is blank; the number of rows written.
int FillBlankFirmValue(data::Session& db, const std::string& name, const std::string& value);

// SaveFirmData: administrators and the holders of the right 4/802/803 only.
void RegisterFirmDataOperations(server::TServerMethods1Registry& registry);

} // namespace admin
