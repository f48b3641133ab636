// Writes of the print history table S_PRN_A (in DBSys, and with year and month in DbSysA): the
// row a preview appends and the update of each print from that preview. Every user of the firm
// may write it, only this way: the user in the row is always the session's.
#pragma once
#include <string>

#include "catalogs/posting/CardTables.h"

namespace data {
class Session;
}

namespace appserver {

bool IsPrintHistoryTable(const catalogs::CardTable& t);

// The generic keyed write (PostFieldsToTable) on S_PRN_A under its rules:
// - append: the key columns (Spot taken from userId, Printed "0") and NDoc, DataDoc, DataSch;
//   a row of the same key is left as it is (false);
// - update (append off): the key typed in idx (every key column, Spot replaced by userId) and
//   Printed "1", PrintTime, PrnCopy, FromPage, ToPage; false when no row has the key.
// Times come as the platform's date-time text ("dd.MM.yyyy hh:nn:ss") or ISO and are stored
// as ISO. Throws core::Error for anything else.
bool PostPrintHistory(data::Session& db, const catalogs::CardTable& t, int userId,
                      const std::string& idx, const std::string& fieldNames,
                      const std::string& fieldValues, bool append, const std::string& vdlm);

} // namespace appserver
