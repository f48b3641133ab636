// The export of posted documents by number range (5/50/551): the documents of one type and year
// whose numbers lie in a range, added from the server into the daily-data package of a folder.
#pragma once
#include <cstdint>
#include <string>

namespace exchange {

// The feature: the range asked in the export dialog again after each successful export; True
// when the last export succeeded.
bool ExportDocumentsByNumberRange();

// One range into the package of Folder (Recreate: a new package): refused when the firm does
// not exchange data or the day state is not 809, 810 or 800; the state 809 becomes 810 and the
// folder is kept as the export folder on success. Shows the closing message; True on success.
bool ExportDocumentRangeToFolder(const std::string& Folder, int Godina, int NED,
                                 std::int64_t FromNo, std::int64_t ToNo, bool Recreate);

} // namespace exchange
