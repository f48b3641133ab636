// Named fields of one keyed row of any table, written through the application server,
// and the day state (table DayState of DBSys) that the daily processing and the export keep.
#pragma once
#include <string>
#include <vector>

#include "common/KartLookup.h"

namespace common {

// Sets the fields FieldNames (apart by NamesSep) to the texts FieldValues (apart by
// ValuesSep) in the row of Alias.TableName found by Keys on its key, through the server
// operation PostFieldsToTable. An empty key list, or one whose first value is an empty Unicode
// text, edits every row of the table (a new one on an empty table); a key that is not found
// appends a row (with the key's values) only when Append is set. False when no row was written
// or the server refused (a failed call shows its message).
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
