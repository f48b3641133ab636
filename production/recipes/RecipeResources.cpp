// Resource kinds, their groups' catalogues and the cards of resources and products.
#include "production/recipes/RecipeResources.h"

#include <vector>

#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "platform/core/Error.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace production {

namespace {

// The catalogues a resource group may name.
const char* const kCatalogues[] = {"Mat", "Usl", "Klienty", "Skld", "Personal"};

// An answer with fewer parts than expected yields empty texts instead of an index out of range.
std::string CardPart(const std::vector<std::string>& v, std::size_t i) {
    return i < v.size() ? core::Trim(v[i]) : std::string();
}

// Accepts 1 to 40 ASCII letters, digits and underscores, not starting with a digit: "Text_Text"
// passes, "2Name" fails on its first character. Field names read from the group table pass through
// here before they are used in lookups.
bool IsIdentifier(const std::string& s) {
    if (s.empty() || s.size() > 40)
        return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        if (!letter && !(i > 0 && c >= '0' && c <= '9'))
            return false;
    }
    return true;
}

// Anything other than "True" in any letter case or "1" counts as false, an empty text included.
bool CardFlag(const std::string& s) {
    return core::SameText(s, "True") || s == "1";
}

} // namespace

bool ResourceCatalogue::IsMat() const {
    return core::SameText(Table, "Mat");
}

// Works in two steps: the kind's own row gives the name and group, then the group's row gives the
// catalogue. A code that is not a number, or a kind without a row, gives nullopt. A kind whose
// group has no row is still returned, with its catalogue left at the defaults.
std::optional<ResourceKind> FindResourceKind(const std::string& kind) {
    const std::string code = core::Trim(kind);
    const auto id = core::TryStrToInt(code);
    if (!id)
        return std::nullopt;
    std::string res;
    if (!common::ServerSqlFields("SELECT Text_text, GroupID FROM DBProd.Needs WHERE Id = :id",
                                 {{"id", data::Value(*id)}}, "Text_text,GroupID", res) ||
        res.empty())
        return std::nullopt;
    const auto v = core::Split(res, '\0');
    ResourceKind k;
    k.Name = CardPart(v, 0);
    k.GroupID = CardPart(v, 1);
    std::string group;
    if (common::ServerSqlFields("SELECT TableName, Text_Field, Mqrka_Field FROM DBProd.NdsGrps "
                                "WHERE GroupID = :g",
                                {{"g", data::Value(core::TryStrToInt(k.GroupID).value_or(0))}},
                                "TableName,Text_Field,Mqrka_Field", group) &&
        !group.empty()) {
        const auto g = core::Split(group, '\0');
        const std::string table = CardPart(g, 0);
        // The stored table name is swapped for the matching entry of kCatalogues, so "mat" becomes
        // "Mat" and later lookups use only names from that list.
        const char* known = nullptr;
        for (const char* c : kCatalogues)
            if (core::SameText(table, c))
                known = c;
        if (known == nullptr)
            throw core::Error("Непознат каталог на група ресурси: " + table);
        k.Catalogue.Table = known;
        // Mat keeps its default field list, because FindResource reads its card by fixed
        // positions.
        if (!k.Catalogue.IsMat()) {
            std::string fields;
            // Each name is trimmed and checked by itself, then joined again without spaces:
            // "Text_Text, FLStop" becomes "Text_Text,FLStop".
            for (const std::string& f : core::Split(CardPart(g, 1), ',')) {
                const std::string name = core::Trim(f);
                if (!IsIdentifier(name))
                    throw core::Error("Невалидно поле на група ресурси: " + name);
                fields += (fields.empty() ? "" : ",") + name;
            }
            k.Catalogue.Fields = fields.empty() ? "Text_Text" : fields;
            const std::string unit = CardPart(g, 2);
            // The unit field is optional, so an empty name passes and FindResource then skips the
            // unit lookup.
            if (!unit.empty() && !IsIdentifier(unit))
                throw core::Error("Невалидно поле на група ресурси: " + unit);
            k.Catalogue.UnitField = unit;
        }
    }
    return k;
}

std::optional<ResourceCard> FindResource(const ResourceCatalogue& catalogue,
                                         const std::string& code) {
    const std::string key = core::Trim(code);
    if (key.empty() || core::Length(key) > 40)
        return std::nullopt;
    std::string res;
    if (!common::KartNoToName("FBDATA", catalogue.Table, catalogue.Fields, key, res, true))
        return std::nullopt;
    const auto v = core::Split(res, '\0');
    ResourceCard card;
    // Positions 0 and 1 are read as name and blocked flag for every catalogue, so the configured
    // fields must start in that order.
    card.Name = CardPart(v, 0);
    card.Blocked = CardFlag(CardPart(v, 1));
    // Only Mat's card carries coverage, unit and groups in the same answer, at positions 2 to 6.
    if (catalogue.IsMat()) {
        card.Coverage = CardPart(v, 2);
        card.UnitCode = CardPart(v, 3);
        card.GrID = CardPart(v, 4);
        card.SGrID = CardPart(v, 5);
        card.VidID = CardPart(v, 6);
    } else if (!catalogue.UnitField.empty()) {
        std::string unit;
        // Other catalogues need a second lookup for the unit. If it fails, the card is still
        // returned with its unit code unset.
        if (common::KartNoToName("FBDATA", catalogue.Table, catalogue.UnitField, key, unit, true))
            card.UnitCode = core::Trim(core::Split(unit, '\0').front());
    }
    return card;
}

std::optional<ProductCard> FindProduct(const std::string& code) {
    const std::string key = core::Trim(code);
    if (key.empty() || core::Length(key) > 40)
        return std::nullopt;
    std::string res;
    if (!common::KartNoToName("FBDATA", "Mat", "Text_text,FLStop,FirstMr,SecondMr", key, res, true))
        return std::nullopt;
    const auto v = core::Split(res, '\0');
    // The values are positional and follow the requested fields: name, stop flag, first unit,
    // second unit.
    return ProductCard{CardPart(v, 0), CardFlag(CardPart(v, 1)), CardPart(v, 2), CardPart(v, 3)};
}

std::string UnitShortName(const std::string& code) {
    std::string name;
    // A blank code returns an empty name without a lookup, the same result as for an unknown unit.
    if (core::Trim(code).empty() ||
        !common::KartNoToName("FBDATA", "Mrka", "TextS_Text", core::Trim(code), name, true))
        return {};
    return core::Trim(core::Split(name, '\0').front());
}

} // namespace production
