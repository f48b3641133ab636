// The catalogue settings that act as permissions: written by administrators only.
#pragma once

namespace server {
class ProtectedSettings;
}

namespace catalogs {

void RegisterCatalogSettings(server::ProtectedSettings& settings);

} // namespace catalogs
