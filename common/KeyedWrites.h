// Named fields of one keyed row of any table, written locally or on the application server,
// and the day state (table DayState of DBSys) that the daily processing and the export keep.
#pragma once
#include <string>
#include <vector>

#include "common/KartLookup.h"

namespace data {
class Session;
}

namespace common {

// Sets the fields FieldNames (apart by NamesSep) to the texts FieldValues (apart by
// ValuesSep) in the row of Alias.TableName found by Keys on its key. An empty key list, or
// one whose first value is an empty Unicode text, edits the table's first row (a new one on an
// empty table); a key that is not found appends a row (with the key's values) only when Append
// is set. Server mode: the operation PostFieldsToTable (an error is shown); local mode on the
// local session of common/LocalSession.h (errors give False silently). False when no row was
// written.
bool WriteTableFields(const std::string& Alias, const std::string& TableName,
                      const std::vector<KeyValue>& Keys, const std::string& FieldNames,
                      const std::string& FieldValues, bool Append, const std::string& NamesSep,
                      const std::string& ValuesSep);

// State of the day row; 0 when it cannot be read or is no whole number.
int ReadDayState();
// FirmaExport of the day row; False when missing or not a Boolean text.
bool ReadFirmaExportFlag();
void WriteDayState(int State);

} // namespace common
