// Session identifiers: the suffix that reports and imports give the names of their working
// tables so that windows and workstations working at the same time never share a table.
#pragma once
#include <string>

namespace common {

// Res receives "_SID" + the workstation identifier + "_" + a random number drawn once per run
// + "_" + a count of the identifiers this run made: letters, digits and "_" only, so that it can
// end a table name, and different from Previous.
void NewSessionId(const std::string& Previous, std::string& Res);

} // namespace common
