// The trade analyses' settings that act as permissions: written by administrators only.
#pragma once

namespace server {
class ProtectedSettings;
}

namespace trade {

void RegisterTradeSettings(server::ProtectedSettings& settings);

} // namespace trade
