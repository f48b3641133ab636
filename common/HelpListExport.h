// The rows a pick list shows written as an XLSX sheet through the report layer.
#pragma once
#include <string>

namespace common {

class TFormHelp;

// Sheet "Pelva Help": a row of the grid's column titles in bold, then one row per row the list
// shows, each shown field in its column; numbers as numbers (amounts with AmountMask). Throws
// core::Error when the file cannot be written.
void SavePickListXlsx(TFormHelp& List, const std::string& FileName);

} // namespace common
