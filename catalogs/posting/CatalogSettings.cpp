// Registers the catalogue settings only administrators write.
#include "catalogs/posting/CatalogSettings.h"

#include "server/api/ProtectedSettings.h"

namespace catalogs {

void RegisterCatalogSettings(server::ProtectedSettings& settings) {
    settings.Protect({
        // The users who may not change catalogue rows.
        {4, 702, 755, 606},
        // The users to whom the hiding of stock values (4/702/800/10) does not apply.
        {1, 705, 301, 327},
    });
}

} // namespace catalogs
