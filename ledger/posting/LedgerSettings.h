// The ledger's settings that act as permissions: written by administrators only.
#pragma once

namespace server {
class ProtectedSettings;
}

namespace ledger {

void RegisterLedgerSettings(server::ProtectedSettings& settings);

} // namespace ledger
