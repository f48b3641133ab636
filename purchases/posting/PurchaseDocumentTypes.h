// The server's registration of the purchase documents' types.
#pragma once

namespace server {
class TableWriteRights;
}

namespace purchases {

// Registers the purchase invoice 725, the consignment delivery protocol 9750 and the additional
// costs on a delivery 730, and the purchase tables workstations may write. The server calls it
// once at its start, in either mode.
void RegisterPurchaseDocumentTypes(server::TableWriteRights& writes);

} // namespace purchases
