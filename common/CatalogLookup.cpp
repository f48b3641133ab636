// The installed catalogue lookup and RemoteFind.
#include "common/CatalogLookup.h"

#include <atomic>

#include "platform/core/Error.h"

namespace common {

namespace {
std::atomic<CatalogLookup*> g_lookup{nullptr};
}

void SetCatalogLookup(CatalogLookup* lookup) {
    g_lookup.store(lookup);
}

CatalogLookup& GetCatalogLookup() {
    CatalogLookup* lookup = g_lookup.load();
    if (!lookup)
        throw core::Error("Справките в картотеките не са достъпни");
    return *lookup;
}

bool RemoteFind(const std::string& alias, const std::string& tableName,
                const std::string& locateFieldNames, const std::string& locateValues,
                const std::string& returnFieldNames, std::string& res) {
    res.clear();
    return GetCatalogLookup().AFind(alias, tableName, locateFieldNames, locateValues,
                                    returnFieldNames, res);
}

} // namespace common
