// The second XML import file: its card tables ("kartname_Mat", "kartname_Klienti") as a
// "fields" list of column names and "records" of row texts, and its tabular document kinds.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "exchange/xmlimport/ImportFileA.h"
#include "exchange/xmlimport/ImportFileReader.h"

namespace exchange {

// "kartname_Mat" → Mat (100, "Материали:"), "kartname_Klienti" → Klienty (200, "Клиенти:");
// nullptr for another element.
const ImportCardTable* ImportFileBCardTable(const std::string& element);

// A card value as the file writes it: one pair of surrounding double quotes dropped; nothing
// for an empty value or "null" in any case (the column is left empty).
std::optional<std::string> CardValue(const std::string& raw);

class ImportFileB : public ImportFileReader {
public:
    using ImportFileReader::ImportFileReader;
    // The card table's column names ("fields") and row texts ("records"), in file order.
    std::vector<std::string> CardFields(const XmlNode& table) const;
    std::vector<std::string> CardRecords(const XmlNode& table) const;
    std::vector<std::string> TabularKinds() const override;
    bool SecondFile() const override { return true; }
    // The header columns a kind's documents are read by name.
    static std::vector<std::string> NamedHeaderColumns(const std::string& kind);
};

} // namespace exchange
