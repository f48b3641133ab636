// The sales settings that act as permissions: written by administrators only.
#pragma once

namespace server {
class ProtectedSettings;
}

namespace sales {

void RegisterSalesSettings(server::ProtectedSettings& settings);

} // namespace sales
