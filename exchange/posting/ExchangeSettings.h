// The data exchange settings that act as permissions: written by administrators only.
#pragma once

namespace server {
class ProtectedSettings;
}

namespace exchange {

void RegisterExchangeSettings(server::ProtectedSettings& settings);

} // namespace exchange
