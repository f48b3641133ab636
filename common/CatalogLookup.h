// The catalogue lookups and pick-lists that the shared prompts call, behind a small interface
// that the server access and catalogue subsystems implement and install; tests install a fake.
#pragma once
#include <optional>
#include <string>

namespace data {
class DataSet;
}

namespace common {

// A catalogue pick-list over Alias.Table, keyed by KeyField and starting at StartText; or, with
// Rows, over rows the caller read (with its values bound), Alias, Table and Filter unused.
struct CatalogPickRequest {
    std::string Alias, Table, KeyField, StartText, TextField, Filter, OtherFields, Titles;
    int L1 = 0, L2 = 0, L3 = 0; // the catalogue's feature triple
    // The window: its caption (the pick list's own when empty), width and height (its own when
    // 0), centred on the screen.
    std::string Caption;
    int Width = 0, Height = 0;
    bool Centered = false;
    data::DataSet* Rows = nullptr;
};

struct PickedRow {
    std::string Key;
    std::string Text; // the row's TextField
};

class CatalogLookup {
public:
    virtual ~CatalogLookup() = default;
    // Number to name: the return fields of the row of alias.table with the key, several fields
    // joined by #0; false (result unchanged) when there is no such row.
    virtual bool KartNoToName(const std::string& alias, const std::string& table,
                              const std::string& returnFields, const std::string& key,
                              std::string& result) = 0;
    // The server operation AFind: the return fields of the row whose locate fields hold the
    // values; false when none.
    virtual bool AFind(const std::string& alias, const std::string& table,
                       const std::string& locateFields, const std::string& values,
                       const std::string& returnFields, std::string& result) = 0;
    // The open-document pick list of a kind (1 orders, 2 proformas...) for a material and a
    // customer filter, limited to a year and month when they are not 0; the chosen number.
    virtual std::optional<std::string> PickOpenDocument(int kind, const std::string& material,
                                                        const std::string& customerFilter, int year,
                                                        int month) = 0;
    // The proforma or packing-list pick list over a register table; the chosen number.
    virtual std::optional<std::string> PickDocumentNumber(const std::string& table) = 0;
    // The material step of the report protocol with its prompt; the chosen material.
    virtual std::optional<std::string> AskMaterial(const std::string& prompt) = 0;
    // The catalogue pick list; the chosen row.
    virtual std::optional<PickedRow> PickFromCatalog(const CatalogPickRequest& request) = 0;
};

// The installed lookup (the caller keeps it alive); nullptr uninstalls.
void SetCatalogLookup(CatalogLookup* lookup);
// Throws core::Error when none is installed.
CatalogLookup& GetCatalogLookup();

// res is emptied; the result is that of AFind(alias, table, locateFieldNames, locateValues,
// returnFieldNames, res).
bool RemoteFind(const std::string& alias, const std::string& tableName,
                const std::string& locateFieldNames, const std::string& locateValues,
                const std::string& returnFieldNames, std::string& res);

} // namespace common
