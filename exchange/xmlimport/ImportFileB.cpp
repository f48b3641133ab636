// The second XML import file's card tables and kinds.
#include "exchange/xmlimport/ImportFileB.h"

#include "platform/core/Text.h"

namespace exchange {

namespace {

// Reads the second import file's card tables as column names and raw row texts, and lists its
// document kinds, all of them tabular. CardRecords leaves each row whole; Split cuts it, and
// CardValue then cleans a single value.
const ImportCardTable kCardTablesB[] = {
    {"kartname_Mat", "Mat", 100, "Материали:"},
    {"kartname_Klienti", "Klienty", 200, "Клиенти:"},
};

} // namespace

const ImportCardTable* ImportFileBCardTable(const std::string& element) {
    for (const ImportCardTable& t : kCardTablesB)
        if (t.Element == element)
            return &t;
    return nullptr;
}

std::optional<std::string> CardValue(const std::string& raw) {
    std::string v = raw;
    // A lone quote is both front and back, hence the size test before substr. Quotes go before the
    // NULL test, so "null" in quotes also counts as no value.
    if (!v.empty() && v.front() == '"' && v.back() == '"')
        v = v.size() >= 2 ? v.substr(1, v.size() - 2) : std::string();
    if (v.empty() || core::UpperCase(v) == "NULL")
        return std::nullopt;
    return v;
}

std::vector<std::string> ImportFileB::CardFields(const XmlNode& table) const {
    return Split(table.Child("fields").Text());
}

std::vector<std::string> ImportFileB::CardRecords(const XmlNode& table) const {
    std::vector<std::string> out;
    // Rows with empty text are kept, so the indexes match the order in the file.
    for (const XmlNode& row : table.Child("records").Items())
        out.push_back(row.Text());
    return out;
}

std::vector<std::string> ImportFileB::TabularKinds() const {
    return {"doctype_recipe",     "doctype_inventory", "doctype_supply", "doctype_moving",
            "doctype_production", "doctype_convert",   "doctype_razpad"};
}

std::vector<std::string> ImportFileB::NamedHeaderColumns(const std::string& kind) {
    if (kind == "doctype_supply")
        return {"STORNOFLAG", "CREATED_BY", "VID_DOC", "SKLAD_KOOP", "KUM_FACTURA", "DOC_ID"};
    if (kind == "doctype_production" || kind == "doctype_razpad")
        return {"STORNOFLAG", "CREATED_BY", "VID_DOC", "DOC_ID"};
    // Every other name gets these three columns, even one that is no kind.
    return {"STORNOFLAG", "CREATED_BY", "DOC_ID"};
}

} // namespace exchange
