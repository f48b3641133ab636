// The server's registration of the purchase documents' types.
#pragma once

namespace purchases {

// Registers the purchase invoice 725. The server calls it once at its start, in either mode.
void RegisterPurchaseDocumentTypes();

} // namespace purchases
