// Registers the ledger's settings only administrators write.
#include "ledger/posting/LedgerSettings.h"

#include "server/api/ProtectedSettings.h"

namespace ledger {

void RegisterLedgerSettings(server::ProtectedSettings& settings) {
    // The users who may reverse and correct documents.
    settings.Protect({{55, 55, 55, 55}});
}

} // namespace ledger
