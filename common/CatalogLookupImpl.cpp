// The prompts' catalogue lookup over KartNoToName and KartFind.
#include "common/CatalogLookupImpl.h"

#include "common/KartLookup.h"

namespace common {

bool CatalogLookupImpl::KartNoToName(const std::string& alias, const std::string& table,
                                     const std::string& returnFields, const std::string& key,
                                     std::string& result) {
    std::string res;
    if (!common::KartNoToName(alias, table, returnFields, key, res, true))
        return false;
    result = res;
    return true;
}

bool CatalogLookupImpl::AFind(const std::string& alias, const std::string& table,
                              const std::string& locateFields, const std::string& values,
                              const std::string& returnFields, std::string& result) {
    std::string res;
    if (!KartFind(alias, table, locateFields, values, returnFields, res))
        return false;
    result = res;
    return true;
}

std::optional<std::string> CatalogLookupImpl::PickOpenDocument(int, const std::string&,
                                                               const std::string&, int, int) {
    return std::nullopt;
}

std::optional<std::string> CatalogLookupImpl::PickDocumentNumber(const std::string&) {
    return std::nullopt;
}

std::optional<std::string> CatalogLookupImpl::AskMaterial(const std::string&) {
    return std::nullopt;
}

std::optional<PickedRow> CatalogLookupImpl::PickFromCatalog(const CatalogPickRequest&) {
    return std::nullopt;
}

} // namespace common
