// The first XML import file (file name Info6_Pelva.xml in the import folder): its card tables
// ("kartname_Mat" articles, "kartname_Contragents" clients) read as card rows, its structured
// and tabular document kinds named for the document import.
#pragma once
#include <string>
#include <vector>

#include "exchange/xmlimport/ImportFileReader.h"
#include "exchange/xmlimport/XmlCardSender.h"

namespace exchange {

// The name the import looks for in the folder.
inline constexpr const char* kImportFileAName = "Info6_Pelva.xml";

// A card table of the file: its element, the table written, its kind and caption.
struct ImportCardTable {
    std::string Element, Table;
    int Kind = 0;
    std::string Caption;
};
// "kartname_Mat" → Mat (100, "Материали:"), "kartname_Contragents" → Klienty (200, "Клиенти:");
// nullptr for another element.
const ImportCardTable* ImportFileACardTable(const std::string& element);

// The article's key: "id", else "W" + "ws_id" unless that begins with "W". Throws core::Error
// when neither can be read.
std::string ArticleKey(const XmlNode& article);
// The new article row (Id, FirstMr, Text_Text "Naimenovanie Oznachenie", Text_EngText ".", the
// "0" flags, Gr "1") followed by the default accounts. Throws core::Error naming the element for
// an absent or empty value.
XmlCardRow ArticleRow(const XmlNode& article, const std::string& key,
                      const std::vector<std::pair<std::string, std::string>>& defaults);
// The client's key ("KONTRAGENT_PELVA_NOMER") and its new row (Id, Text_Text, Text_TextAlt,
// BulStat, Strana).
std::string ContragentKey(const XmlNode& contragent);
XmlCardRow ContragentRow(const XmlNode& contragent, const std::string& key);

// The default accounts of new articles when setting 4/702/1/4 is on: the non-empty settings
// 4/702/1/5-22 and 4/802/880/506, each cut to 10 characters, with their columns.
std::vector<std::pair<std::string, std::string>> ArticleDefaultAccounts();

class ImportFileA : public ImportFileReader {
public:
    using ImportFileReader::ImportFileReader;
    // The structured kinds ("doctype_supply", "doctype_supply_koop", "doctype_movement") and
    // the names of their items.
    static std::vector<std::string> StructuredItems(const std::string& kind);
    std::vector<std::string> TabularKinds() const override;
    std::vector<std::string> StructuredKindItems(const std::string& kind) const override {
        return StructuredItems(kind);
    }
};

} // namespace exchange
