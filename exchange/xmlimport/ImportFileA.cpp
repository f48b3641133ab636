// The first XML import file's card tables and kinds.
#include "exchange/xmlimport/ImportFileA.h"

#include "common/Settings.h"
#include "platform/core/Error.h"
#include "platform/core/Text.h"

namespace exchange {

namespace {

// Turns the card elements of the first import file into keys and rows, and names its document
// kinds for the document walk. ArticleKey and ContragentKey give the key that the row builders
// then take as "Id". A missing value throws core::Error before a row is returned, so a caller gets
// a full row or none. ArticleDefaultAccounts reads settings and not the item, so one result can
// serve many ArticleRow calls.
const ImportCardTable kCardTables[] = {
    {"kartname_Mat", "Mat", 100, "Материали:"},
    {"kartname_Contragents", "Klienty", 200, "Клиенти:"},
};

// The text of a value the row needs; absent or empty refuses the item naming the element.
std::string Required(const XmlNode& item, const std::string& name) {
    // An absent child reads as empty text, so both cases end in the same error. Text() itself
    // throws when the element holds more than a single text node.
    const std::string t = item.Child(name).Text();
    if (t.empty())
        throw core::Error("Липсва стойност в елемент " + name);
    return t;
}

} // namespace

const ImportCardTable* ImportFileACardTable(const std::string& element) {
    for (const ImportCardTable& t : kCardTables)
        if (t.Element == element)
            return &t;
    return nullptr;
}

std::string ArticleKey(const XmlNode& article) {
    try {
        const std::string id = article.Child("id").Text();
        if (!id.empty())
            return id;
    } catch (const core::Error&) {
        // An unreadable "id" gives the key of "ws_id".
    }
    const std::string ws = Required(article, "ws_id");
    // Required has refused empty text, so the first character exists. "123" becomes "W123" and
    // "W123" stays; the test is case-sensitive, so "w1" becomes "Ww1".
    return ws[0] == 'W' ? ws : "W" + ws;
}

XmlCardRow ArticleRow(const XmlNode& article, const std::string& key,
                      const std::vector<std::pair<std::string, std::string>>& defaults) {
    XmlCardRow r;
    const std::string miarka = Required(article, "miarka");
    const std::string name =
        Required(article, "Naimenovanie") + " " + Required(article, "Oznachenie");
    r.Values = {{"Id", key},     {"FirstMr", miarka}, {"Text_Text", name}, {"Text_EngText", "."},
                {"KolMr2", "0"}, {"IsPartida", "0"},  {"FinPartida", "0"}, {"PrnGarK", "0"},
                {"FLMat", "0"},  {"FlStok", "0"},     {"FLGp", "0"},       {"FlStop", "0"},
                {"Gr", "1"}};
    // The defaults name none of the columns set above, so no column comes twice.
    r.Values.insert(r.Values.end(), defaults.begin(), defaults.end());
    return r;
}

std::string ContragentKey(const XmlNode& contragent) {
    return Required(contragent, "KONTRAGENT_PELVA_NOMER");
}

XmlCardRow ContragentRow(const XmlNode& contragent, const std::string& key) {
    XmlCardRow r;
    // The values are read in the order written, so with several missing the error names the first
    // of them.
    r.Values = {{"Id", key},
                {"Text_Text", Required(contragent, "name")},
                {"Text_TextAlt", Required(contragent, "id")},
                {"BulStat", Required(contragent, "bulstat")},
                {"Strana", Required(contragent, "NatCode")}};
    return r;
}

std::vector<std::pair<std::string, std::string>> ArticleDefaultAccounts() {
    std::vector<std::pair<std::string, std::string>> out;
    // With the setting off the list is empty, and ArticleRow then adds no account columns.
    if (!common::ReadBoolSetting(4, 702, 1, 4))
        return out;
    static const char* const kColumns[] = {
        "Smetka",    "MSmetka",    "Vari",    "Smetka_pr",    "MSmetka_pr",    "Vari_pr",
        "Smetka304", "MSmetka304", "Vari304", "Smetka304_pr", "MSmetka304_pr", "Vari304_pr",
        "Smetka303", "MSmetka303", "Vari303", "Smetka303_pr", "MSmetka303_pr", "Vari303_pr"};
    const auto add = [&out](const char* column, const std::string& value) {
        const std::string cut = core::Copy(value, 1, 10);
        if (!cut.empty())
            out.emplace_back(column, cut);
    };
    // The order of kColumns is the link to the settings: index 0 reads 5, index 6 ("Smetka304")
    // reads 11 and index 17 reads 22. Moving a name sends an account to another column.
    for (int i = 0; i < 18; ++i)
        add(kColumns[i], common::GetNastr(4, 702, 1, 5 + i));
    add("PrDDS", common::GetNastr(4, 802, 880, 506));
    return out;
}

std::vector<std::string> ImportFileA::StructuredItems(const std::string& kind) {
    // Either element may hold items of both names. Any other kind gives an empty list, which marks
    // it as not structured.
    if (kind == "doctype_supply" || kind == "doctype_supply_koop")
        return {"supply", "supply_koop"};
    if (kind == "doctype_movement")
        return {"movement"};
    return {};
}

std::vector<std::string> ImportFileA::TabularKinds() const {
    return {"doctype_recipe", "doctype_inventory", "doctype_production", "doctype_convert",
            "doctype_razpad"};
}

} // namespace exchange
