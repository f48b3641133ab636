// Marking a saved document for the data export from the archive-number notice: who may mark
// (4.802.900/1 on and the user in the list 4.802.900/2) and the operation MarkDocumentForExport.
#pragma once
#include <string>

namespace server {
class TServerMethods1Registry;
}

namespace admin {

// The list of 4.802.900/2 names the user: with "," one of its trimmed items is the user's number,
// otherwise the whole trimmed text is ("15" does not name user 5).
bool ListedForExportMarking(const std::string& list, int user);

void RegisterExportMarking(server::TServerMethods1Registry& registry);

} // namespace admin
