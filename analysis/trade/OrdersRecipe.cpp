// The recipe panel's reads: the recipe's header and its needs, through the server's SQL with the
// codes bound.
#include "analysis/trade/OrdersRecipe.h"

#include "common/ServerAccess.h"
#include "common/Tokens.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace analysis {

// Loads one recipe with two reads that share the same bound keys, the article's own code and the
// trimmed recipe number. The header row fills the texts and the second read fills the table of
// needs; neither waits on the other's success, so a result may hold one without the other.
// CaptionRecipeNeeds is a separate step on the loaded table and finds its columns by the names the
// needs query gives them, so an alias and its label entry must change together.
std::string RecipeArticle(const std::string& code) {
    const std::string c = core::Trim(code);
    const std::size_t dot = c.rfind('.');
    return dot == std::string::npos ? c : c.substr(0, dot);
}

OrdersRecipe LoadOrdersRecipe(const std::string& code, const std::string& recipe, bool withColour) {
    OrdersRecipe out;
    const common::SqlValues keys{{"code", data::Value(RecipeArticle(code))},
                                 {"recipe", data::Value(core::Trim(recipe))}};
    std::string row;
    // The double cast turns Rec_Rascenka into the text of a whole number so that it can be
    // compared with Cl.Id; the LEFT JOIN keeps the recipe when no colour matches.
    const std::string header =
        withColour ? "SELECT Rc.Rec_text, Rc.\"DESC\", Cl.Text_Text FROM DBProd.Recepti Rc LEFT "
                     "JOIN DBKart.Color Cl ON (Cl.Id = CAST(CAST(Rc.Rec_Rascenka AS INTEGER) AS "
                     "TEXT)) WHERE (Rc.IzdelieID = :code) AND (Rc.ReceptaID = :recipe)"
                   : "SELECT Rec_text, \"DESC\" FROM DBProd.Recepti WHERE (IzdelieID = :code) AND "
                     "(ReceptaID = :recipe)";
    // The field list must keep the order of the select, because the texts are then taken from the
    // row by position 0, 1 and 2.
    if (common::ServerSqlFields(header, keys,
                                withColour ? "Rec_text,DESC,Text_Text" : "Rec_text,DESC", row) &&
        !row.empty()) {
        out.Number = core::Trim(recipe);
        out.Name = common::LookupToken(row, 0);
        out.Description = common::LookupToken(row, 1);
        if (withColour)
            out.Colour = common::LookupToken(row, 2);
    }
    std::unique_ptr<data::MemTable> needs;
    if (common::ServerSqlTable(
            "SELECT R.NeedId AS NEEDID, R.Need_Text AS NEED_TEXT, R.Need_KolBrutto AS "
            "NEED_KOLBRUTTO, Mr.TextS_Text AS Mrka, R.\"DESC\" AS \"DESC\" FROM DBProd.RECNEEDS R "
            "LEFT JOIN DBKart.Mrka Mr ON (Mr.Id = R.Need_MqrkaId) WHERE (R.IzdelieID = :code) AND "
            "(R.ReceptaID = :recipe) ORDER BY R.NoRed",
            keys, 1, needs))
        out.Needs = std::move(needs);
    return out;
}

void CaptionRecipeNeeds(data::MemTable& needs) {
    static const struct {
        const char* Field;
        const char* Label;
    } kNeedLabels[] = {{"NEEDID", "Код дамаска"},
                       {"NEED_TEXT", "Наименование"},
                       {"NEED_KOLBRUTTO", "Кол-во"},
                       {"Mrka", "Мярка"},
                       {"DESC", "Описание / Забележки"}};
    for (data::FieldDef& d : needs.FieldDefs())
        for (const auto& l : kNeedLabels)
            if (core::SameText(d.Name, l.Field))
                d.DisplayLabel = l.Label;
}

} // namespace analysis
