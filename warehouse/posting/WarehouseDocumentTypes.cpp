// Registers each warehouse document type that the posting builders of this folder define.
#include "warehouse/posting/WarehouseDocumentTypes.h"

namespace warehouse {

void RegisterWarehouseDocumentTypes(server::TableWriteRights& /*writes*/) {
    // The registers are written by the documents' builders on the server, never by a window.
}

} // namespace warehouse
