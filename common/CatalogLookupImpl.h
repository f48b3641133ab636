// The prompts' catalogue lookup answered by the number-to-name lookups (through the server).
#pragma once
#include <functional>
#include <string>

#include "common/CatalogLookup.h"

namespace common {

// The pick list of a register's documents behind PickDocumentNumber (proformas, orders, packing
// lists; its subsystem installs it): NDoc in the current number, out the chosen one; true when
// one was chosen. An empty function uninstalls; none installed: nothing is chosen.
using DocumentListPick = std::function<bool(
    std::string& NDoc, bool HideUsed, const std::string& Table, const std::string& CustFilter)>;
void SetDocumentListPick(DocumentListPick pick);

class CatalogLookupImpl : public CatalogLookup {
public:
    bool KartNoToName(const std::string& alias, const std::string& table,
                      const std::string& returnFields, const std::string& key,
                      std::string& result) override;
    bool AFind(const std::string& alias, const std::string& table, const std::string& locateFields,
               const std::string& values, const std::string& returnFields,
               std::string& result) override;
    // The open-document pick list and the material step belong to their subsystems; until they
    // are installed they choose nothing. PickDocumentNumber runs the installed register pick
    // list with the used documents shown and no customer filter. The catalogue pick list is the
    // pick-list window's.
    std::optional<std::string> PickOpenDocument(int kind, const std::string& material,
                                                const std::string& customerFilter, int year,
                                                int month) override;
    std::optional<std::string> PickDocumentNumber(const std::string& table) override;
    std::optional<std::string> AskMaterial(const std::string& prompt) override;
    std::optional<PickedRow> PickFromCatalog(const CatalogPickRequest& request) override;
};

} // namespace common
