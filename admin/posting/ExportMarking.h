// Marking a saved document for the data export from the archive-number notice: who may mark
// (4.802.900/1 on and the user in the list 4.802.900/2) and the operation MarkDocumentForExport.
#pragma once
#include <cstdint>
#include <string>

namespace data {
class Session;
}
namespace server {
class TServerMethods1Registry;
}

namespace admin {

// The list of 4.802.900/2 names the user: with "," one of its trimmed items is the user's number,
// otherwise the whole trimmed text is ("15" does not name user 5).
bool ListedForExportMarking(const std::string& list, int user);

// The one writer of a document's export mark: ImpExpInd the mark, DataImpexp now, ImpExpUsr the
// user, in the head of the array ('D' SYS_VD_D, 'A' SYS_VD_A; 0 the daily array, then the
// archive). True when a head was changed.
struct ExportMarkKey {
    std::int64_t Year, Month, Ned, Sar1, Sar2;
};
bool WriteExportMark(data::Session& db, char array, const ExportMarkKey& key, std::int64_t mark,
                     int user);

void RegisterExportMarking(server::TServerMethods1Registry& registry);

} // namespace admin
