// The recipes report: the query by bound values, the layout and the steps.
#include "production/reports/RecipesReport.h"

#include <memory>

#include "common/ClientSession.h"
#include "common/ServerAccess.h"
#include "features/FeatureRegistry.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/ChoiceAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"
#include "reporting/TFormSprCr.h"

namespace production {

namespace {

// Asks for a product and recipe, or for part of a product code, then previews the matching recipes
// grouped by product, recipe and resource kind. RunRecipesReport walks a step chain and keeps the
// answers in local variables. After the confirmation it passes them to PrintRecipes, which runs
// one bound query, copies the rows into a second table with one extra caption field and hands that
// table to a TRecRUF layout. The layout finds its data by field name, so the aliases in the query,
// the added RecQtyCap field and the names in the TRecRUF constructor must stay in step.
constexpr int kCodeChars = 40;

// Recipes with their lines, product, unit and kind names; the captions of the groups made here.
constexpr const char* kRecipesSql =
    "SELECT r.IzdelieID AS IzdelieID, r.IzdelieID || ' - ' || COALESCE(p.Text_Text, '') AS "
    "ProductCap,"
    " CASE WHEN COALESCE(r.Rec_MqrkaID, '') <> '' THEN '' ELSE 'ЛИПСВА МЯРНА ЕДИНИЦА ЗА  "
    "РЕЦЕПТАТА' END AS NoUnit,"
    " r.IzdelieID || '|' || r.ReceptaID AS RecipeKey,"
    " r.ReceptaID || ' - ' || r.Rec_text AS RecipeCap, r.Rec_Kol AS Rec_Kol,"
    " COALESCE(ru.TextS_Text, '') AS RecUnit, r.Rec_Brak AS Rec_Brak,"
    " r.Rec_Normovreme AS Rec_Normovreme, r.Rec_Rascenka AS Rec_Rascenka,"
    " r.Rec_tochki AS Rec_Tochki,"
    " r.IzdelieID || '|' || r.ReceptaID || '|' || COALESCE(n.GroupNeeds, 0) AS KindKey,"
    " COALESCE(n.GroupNeeds, 0) || ' - ' || COALESCE(k.Text_text, '') AS KindCap,"
    " COALESCE(n.NeedId, '') AS NeedID, COALESCE(n.Need_Text, '') AS Need_Text,"
    " COALESCE(u.TextS_Text, '') AS MrName, n.Need_KolBrutto AS Need_KolBrutto,"
    " n.Need_KolBrutto - n.Need_Otpadak AS Need_Neto, n.Need_Otpadak AS Need_Otpadak,"
    " n.Need_Tocki AS Need_Tocki"
    " FROM DBProd.Recepti r"
    " LEFT JOIN DBProd.RECNEEDS n ON n.IzdelieID = r.IzdelieID AND n.ReceptaID = r.ReceptaID"
    " LEFT JOIN DBKart.Mrka u ON u.Id = n.Need_MqrkaId"
    " LEFT JOIN DBKart.Mrka ru ON ru.Id = r.Rec_MqrkaID"
    " LEFT JOIN DBKart.Mat p ON p.Id = r.IzdelieID"
    " LEFT JOIN DBProd.Needs k ON k.Id = n.GroupNeeds"
    " WHERE (:p = '' OR (:part = 1 AND r.IzdelieID LIKE '%' || :p2 || '%')"
    " OR (:part2 = 0 AND r.IzdelieID = :p3)) AND (:r = '' OR r.ReceptaID = :r2)"
    " ORDER BY r.IzdelieID, r.ReceptaID, n.GroupNeeds, n.NoRed";

} // namespace

// The groups follow the query's ORDER BY (product, recipe, resource kind), so the rows of one
// group arrive together; a new sort order would split the groups. RecipeKey joins product and
// recipe because recipe numbers can repeat between products: recipe 1 of A and of B give A|1 and
// B|1. KindKey adds the resource kind in the same way, with 0 for a recipe that has no lines,
// since the LEFT JOIN still returns such a recipe once. Except for RecQtyCap, the fields named
// here are aliases of the query.
TRecRUF::TRecRUF(ui::Component* owner)
    : ProductionListLayout(
          owner, "RecRUF",
          {.Code = "(3-333-3331). Рецепти",
           .Title = "Рецепти за изработване на изделия",
           .Groups = {{"IzdelieID", {{"За изделие:", "ProductCap"}, {"", "NoUnit"}}},
                      {"RecipeKey",
                       {{"Рецепта:", "RecipeCap"},
                        {"За количество:", "RecQtyCap"},
                        {"Брак:", "Rec_Brak"},
                        {"Нормовреме:", "Rec_Normovreme"},
                        {"Разценка:", "Rec_Rascenka"},
                        {"Точки:", "Rec_Tochki"}}},
                      {"KindKey", {{"Вид ресурс:", "KindCap"}}}},
           .Columns = {{"NeedID", "Шифър", 80},
                       {"Need_Text", "Наименование", 0},
                       {"MrName", "Мярка", 45},
                       {"Need_KolBrutto", "Кол. бруто", 75, 99},
                       {"Need_Neto", "Кол. нето", 75, 99},
                       {"Need_Otpadak", "Отпадък", 70, 99},
                       {"Need_Tocki", "Точки", 60, 99}},
           .Signatures = {"Технолог: ................................",
                          "Утвърдил: ................................"}}) {}

// Both texts are trimmed first, so a text of blanks counts as empty, and an empty value switches
// its condition off: no Product means all products, no Recipe means all their recipes.
// ByPartOfCode turns the product test from equality into a LIKE on any position, so "12" then also
// finds "A-123". The result is false when there is nothing to preview, otherwise what
// PreviewListLayout returns.
bool PrintRecipes(const std::string& Product, const std::string& Recipe, bool ByPartOfCode) {
    const std::string p = core::Trim(Product), r = core::Trim(Recipe);
    std::unique_ptr<data::MemTable> rows;
    const int part = ByPartOfCode ? 1 : 0;
    // A value used more than once in the SQL has a parameter name for each place (p, p2, p3), and
    // all of them must be bound to the same value. The order of the conditions matters too: rows
    // is tested for null before its record count is read.
    if (!common::ServerSqlTable(kRecipesSql,
                                {{"p", data::Value(p)},
                                 {"part", data::Value(part)},
                                 {"p2", data::Value(p)},
                                 {"part2", data::Value(part)},
                                 {"p3", data::Value(p)},
                                 {"r", data::Value(r)},
                                 {"r2", data::Value(r)}},
                                1, rows) ||
        !rows || rows->RecordCount() == 0) {
        ui::ShowPlainMessage("Няма данни !");
        return false;
    }
    // "За количество:" the base quantity by the quantity mask and the unit's short name.
    data::MemTable shown;
    // The fetched table is rebuilt field by field because the layout needs one field that the
    // query does not return. All definitions, RecQtyCap included, have to be added before
    // CreateDataSet.
    for (const auto& def : rows->FieldDefs())
        shown.AddFieldDef(def.Name, def.Type, def.Size);
    shown.AddFieldDef("RecQtyCap", data::FieldType::String, 60);
    shown.CreateDataSet();
    const std::string& mask = common::CurrentSession().QuantityMask;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        shown.Append();
        for (const auto& def : rows->FieldDefs())
            shown.FieldByName(def.Name).SetValue(rows->FieldByName(def.Name).AsValue());
        // With the mask 0.000, a quantity of 12.5 and the unit кг the caption becomes "12.500
        // кг". The unit is an empty string when the recipe has none, which leaves only the number
        // and the two blanks.
        shown.FieldByName("RecQtyCap")
            .SetAsString(core::FormatFloat(mask, rows->FieldByName("Rec_Kol").AsFloat()) + "  " +
                         rows->FieldByName("RecUnit").AsString());
        shown.Post();
    }
    auto layout = ui::MakeForm<TRecRUF>();
    return PreviewListLayout(*layout, shown, "Рецепти");
}

// Each pass of the loop asks the chain's current step. A break without chain.Answer leaves that
// step current, so the same question comes up again; this is how unusable codes are turned back.
// The two ways of searching part after kWay and meet again at kConfirm, which the default branch
// handles.
void RunRecipesReport() {
    enum { kWay, kProduct, kRecipe, kPart, kConfirm };
    std::string product, recipe;
    bool byPart = false;
    reporting::ReportStepChain chain("Рецепти за производство");
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kWay: {
            int way = byPart ? 1 : 0; // preset by position, answered from 1
            const int r = reporting::AskTwoOptionsStep("Търсене по ", "Пълен код на изделие",
                                                       "Част от кода ", way, false);
            // Position 0 or 1 goes in and answer 1 or 2 comes out, so the second option, part of
            // the code, is 2. byPart is set before chain.Answer because it picks the next step.
            byPart = way == 2;
            chain.Answer(r, byPart ? kPart : kProduct);
            break;
        }
        case kProduct: {
            std::string code = product;
            const int r = reporting::AskCatalogCodeStep(code, "№ Изделие :", "DBKart", "Mat", "ID",
                                                        "Text_Text", true, "", 999, 999, 999, 0, "",
                                                        0, nullptr);
            code = core::Trim(code);
            // A full code is required here, so an empty one is asked again, as is one longer than
            // 40. The entered text sits in a local copy and reaches product only after the chain
            // accepts the step.
            if (r == reporting::kStepOk && (code.empty() || core::Length(code) > kCodeChars))
                break;
            if (chain.Answer(r, kRecipe, kWay)) {
                product = code;
                chain.Add("N Изделие", product);
            }
            break;
        }
        case kRecipe: {
            std::unique_ptr<data::MemTable> list;
            // Only the recipes of the chosen product are offered. The list belongs to this case
            // block and so outlives the question that gets its raw pointer.
            common::ServerSqlTable("SELECT ReceptaID, Rec_text FROM DBProd.Recepti WHERE "
                                   "IzdelieID = :p ORDER BY ReceptaID",
                                   {{"p", data::Value(product)}}, 1, list);
            std::string code = recipe;
            const int r = reporting::AskCatalogCodeStep(code, "N Рецепта", "DBProd", "Recepti",
                                                        "ReceptaID", "Rec_Text", true, "", 999, 999,
                                                        999, 0, "", 0, list.get());
            code = core::Trim(code);
            if (r == reporting::kStepOk && core::Length(code) > kCodeChars)
                break;
            if (chain.Answer(r, kConfirm)) {
                recipe = code;
                // An empty recipe is a valid answer: the summary shows "Всички", while recipe
                // itself stays empty and so lifts the recipe condition in PrintRecipes.
                chain.Add("N Рецепта", recipe.empty() ? "Всички" : recipe);
            }
            break;
        }
        case kPart: {
            std::string code = product;
            const int r =
                reporting::AskProtocolNumberStep("Филтриране \r\nпо част от кода", code, true);
            code = core::Trim(code);
            if (r == reporting::kStepOk && core::Length(code) > kCodeChars)
                break;
            if (chain.Answer(r, kConfirm, kWay)) {
                product = code;
                // product now holds a part of a code, and a recipe picked earlier on the full-code
                // road would still narrow the rows, so it is emptied.
                recipe.clear();
                chain.Add("Част от кода ", product);
            }
            break;
        }
        default:
            if (chain.Answer(reporting::ConfirmReportCreationStep(true), -1)) {
                // The chain is closed before the preview is built, and the loop then ends through
                // chain.Done().
                chain.Close();
                PrintRecipes(product, recipe, byPart);
            }
            break;
        }
    }
}

// Stores the procedure under a text key, so a feature whose target is "RunRecipesReport" can be
// started by name. The call's data is ignored because the report asks for everything itself.
void RegisterRecipesReport() {
    features::RegisterFeatureProcedure("RunRecipesReport",
                                       [](features::FeatureCall&) { RunRecipesReport(); });
}

} // namespace production
