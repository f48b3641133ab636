// The reprint of a breakdown by its number and the preliminary breakdown of a recipe.
#include "reports/trade/production/BreakdownReprints.h"

#include <cmath>
#include <memory>

#include "common/ClientSession.h"
#include "common/KartLookup.h"
#include "common/ServerAccess.h"
#include "common/Settings.h"
#include "documents/DocumentKinds.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"
#include "platform/ui/MessageDialog.h"
#include "printing/BreakdownLayouts.h"
#include "printing/BreakdownPrints.h"
#include "printing/PostedDocumentPrint.h"
#include "reporting/CatalogCodeAsks.h"
#include "reporting/FixedCodeAsks.h"
#include "reporting/NumberAsks.h"
#include "reporting/ReportStepChain.h"
#include "reporting/StepDialog.h"

namespace trade {

namespace {

// Runs two question-and-answer dialogs that end in a printed breakdown. ReprintBreakdownDocument
// asks for a number, finds its register row and hands it to the document print.
// PrintPreliminaryBreakdown walks through article, recipe, quantity and price, then fills a layout
// with the answers and the recipe's needs and previews it. In both, a ReportStepChain carries the
// dialog and is closed before anything is printed or shown.
void ReprintWarning(const std::string& text) {
    ui::ShowMessageDialog(text, ui::mtWarning, "PELVA '98", {ui::mbOK});
}

// The register's row of the number: the working year's first, else the latest year's.
bool FindBreakdown(const std::string& number, documents::PostedDocument& doc) {
    // Fills doc only when a row was found; on false it is left as it came.
    std::string res;
    // The document kind is looked up in SYS_VD_D first and then in SYS_VD_A, accepting only 314 or
    // 315, and falls back to 314. When several years share a number, the sort puts the working
    // year first and then the newest: with 2001, 2003 and 2004 on file and 2003 as the working
    // year, 2003 is taken.
    if (!common::ServerSqlFields(
            "SELECT r.Godina, r.Mesec, r.Sar1, r.Sar2, COALESCE((SELECT d.NED FROM "
            "DbSysD.SYS_VD_D d WHERE d.SAR1 = r.Sar1 AND d.SAR2 = r.Sar2 AND d.NED IN (314, 315)),"
            " (SELECT a.NED FROM DbSysA.SYS_VD_A a WHERE a.SAR1 = r.Sar1 AND a.SAR2 = r.Sar2 AND"
            " a.NED IN (314, 315)), 314) AS Ned FROM DBSys.MRazpad r WHERE r.NoIsk = :n"
            " ORDER BY CASE WHEN r.Godina = :y THEN 0 ELSE 1 END, r.Godina DESC LIMIT 1",
            {{"n", number}, {"y", common::CurrentSession().WorkYear}}, "Godina,Mesec,Sar1,Sar2,Ned",
            res) ||
        res.empty())
        return false;
    const auto part = [&res](int n) {
        // A part that is not a whole number becomes 0. The part numbers used below follow the
        // order of the field list in the call above.
        return core::TryStrToInt64(core::Trim(printing::NulPart(res, n))).value_or(0);
    };
    doc.Godina = static_cast<int>(part(0));
    doc.Mesec = static_cast<int>(part(1));
    doc.Sar1 = part(2);
    doc.Sar2 = part(3);
    doc.Ned = static_cast<int>(part(4));
    doc.Number = number;
    return true;
}

// The recipe's needs with the names and units of their articles, in the layout's Needs.
bool ReadNeeds(printing::TPrnPredRazpadF& l, const std::string& article,
               const std::string& recipe) {
    // The left joins keep needs whose article or unit is absent from the catalogue, with empty
    // texts in their place. A recipe without needs still gives true and an empty table.
    std::unique_ptr<data::MemTable> rows;
    if (!common::ServerSqlTable(
            "SELECT n.NeedId AS NeedID, COALESCE(m.Text_Text, '') AS Need_Text,"
            " COALESCE(u.TextS_Text, '') AS TextS_Text, n.Need_KolBrutto,"
            " 0.0 AS Need_Otpadak, n.Need_Tocki FROM DBProd.RECNEEDS n"
            " LEFT JOIN DBKart.Mat m ON m.Id = n.NeedId LEFT JOIN DBKart.Mrka u ON u.Id = m.FirstMr"
            " WHERE n.IzdelieID = :i AND n.ReceptaID = :r ORDER BY n.NeedId",
            {{"i", article}, {"r", recipe}}, 1, rows) ||
        !rows)
        return false;
    // AppendRecord below passes its values by position, so the fields have to be defined in that
    // same order, and before CreateDataSet.
    l.Needs.AddFieldDef("NeedID", data::FieldType::String, 40);
    l.Needs.AddFieldDef("Need_Text", data::FieldType::String, 250);
    l.Needs.AddFieldDef("TextS_Text", data::FieldType::String, 20);
    for (const char* n : {"Need_KolBrutto", "Need_Otpadak", "Need_Tocki"})
        l.Needs.AddFieldDef(n, data::FieldType::Float);
    l.Needs.CreateDataSet();
    for (rows->First(); !rows->Eof(); rows->Next())
        l.Needs.AppendRecord({rows->FieldByName("NeedID").AsString(),
                              rows->FieldByName("Need_Text").AsString(),
                              rows->FieldByName("TextS_Text").AsString(),
                              rows->FieldByName("Need_KolBrutto").AsFloat(), 0.0,
                              rows->FieldByName("Need_Tocki").AsFloat()});
    // Puts the cursor back on the first need after the appending.
    l.Needs.First();
    return true;
}

// The steps in the order they are asked. Each case passes the following one to chain.Answer, and
// the last passes -1 as there is none.
enum PreliminaryStep { kPbArticle, kPbRecipe, kPbQuantity, kPbPrice };

} // namespace

// Gives a value only for a finite number, so texts such as "inf" or "nan" are refused even if the
// conversion takes them. Blank texts and those over 30 bytes are refused before converting.
std::optional<double> TypedNumber(const std::string& text) {
    const std::string t = core::Trim(text);
    if (t.empty() || t.size() > 30)
        return std::nullopt;
    const auto v = core::TryStrToFloat(t);
    if (!v || !std::isfinite(*v))
        return std::nullopt;
    return v;
}

void ReprintBreakdownDocument(const std::string& Title) {
    reporting::ReportStepChain chain(Title);
    std::string number;
    const int r = reporting::AskCatalogCodeStep(
        number, "Разпад №", "DBSys", "MRazpad", "NoIsk", "NoIsk,Godina,Mesec,Sar1,Sar2", false,
        "Номер@Година@Месец@Арх.№1@Арх.№2", 999, 999, 999, 0, "", 0, nullptr);
    number = core::Trim(number);
    // Leaving the dialog and confirming a blank number both end here without a message.
    if (r != reporting::kStepOk || number.empty()) {
        chain.Close();
        return;
    }
    documents::PostedDocument doc;
    // The length is tested first, so a number over 20 characters is reported as not found without
    // asking the server.
    if (core::Length(number) > 20 || !FindBreakdown(number, doc)) {
        ReprintWarning("Няма такъв номер Документ");
        chain.Close();
        return;
    }
    chain.Close();
    printing::PrintBreakdownDocument(doc);
}

// Each turn of the loop shows the chain's current step. A break before chain.Answer leaves the
// chain where it is, so the same question appears again; this is how blank or invalid answers are
// handled.
void PrintPreliminaryBreakdown(const std::string& Title) {
    std::string article, recipe, quantity, price, recipeName, recipeUnit;
    reporting::ReportStepChain chain(Title);
    while (!chain.Done()) {
        switch (chain.Current()) {
        case kPbArticle: {
            // The dialog edits a copy, and article changes only once the chain has accepted the
            // answer.
            std::string code = article;
            const int r = reporting::AskMaterialStep(code, false, "Посочете изделието");
            if (r == reporting::kStepOk && core::Trim(code).empty())
                break; // a blank code: asked again
            if (chain.Answer(r, kPbRecipe)) {
                article = core::Trim(code);
                chain.Add("За изделие", article);
            }
            break;
        }
        case kPbRecipe: {
            // The pick list shows the article's recipes only, read by a bound value.
            std::unique_ptr<data::MemTable> recipes;
            common::ServerSqlTable("SELECT ReceptaID, Rec_Text FROM DBProd.Recepti"
                                   " WHERE IzdelieID = :i ORDER BY ReceptaID",
                                   {{"i", article}}, 1, recipes);
            std::string code = recipe;
            const int r = reporting::AskCatalogCodeStep(
                code, "Посочете рецепта", "DBProd", "Recepti", "ReceptaId", "Rec_Text", true,
                "Рецепта №@Рецепта наименование", 999, 999, 999, 0, "", 0, recipes.get());
            code = core::Trim(code);
            if (r == reporting::kStepOk && code.empty())
                break;
            if (r == reporting::kStepOk) {
                std::string res;
                // Confirms that the recipe belongs to the chosen article, since the code may not
                // come from the list, and fetches its name and unit for the captions in the same
                // query.
                if (!common::ServerSqlFields("SELECT Rec_Text, Rec_MqrkaID, Rec_Kol FROM"
                                             " DBProd.Recepti WHERE IzdelieID = :i AND"
                                             " ReceptaID = :r",
                                             {{"i", article}, {"r", code}},
                                             "Rec_Text,Rec_MqrkaID,Rec_Kol", res) ||
                    res.empty()) {
                    ReprintWarning("Некоректен номер рецепта");
                    // An unknown recipe gives the chain an exit answer, unlike a blank one, which
                    // is asked again.
                    chain.Answer(reporting::kStepExit, -1);
                    break;
                }
                recipeName = core::Trim(printing::NulPart(res, 0));
                recipeUnit = core::Trim(printing::NulPart(res, 1));
            }
            if (chain.Answer(r, kPbQuantity)) {
                recipe = code;
                chain.Add("Рецепта", recipe);
            }
            break;
        }
        case kPbQuantity: {
            const int r = reporting::AskDocumentNumberStep("", "Количество за разпад", quantity,
                                                           false, true, "", false);
            // Checked here so that the price step can later take the value from the text without a
            // test of its own.
            if (r == reporting::kStepOk && !TypedNumber(quantity)) {
                ReprintWarning("Невалидно количество!");
                break; // the field again
            }
            if (chain.Answer(r, kPbPrice))
                chain.Add("Количество", core::Trim(quantity));
            break;
        }
        case kPbPrice: {
            const int r = reporting::AskDocumentNumberStep("", "Доставна цена", price, false, true,
                                                           "", false);
            if (r == reporting::kStepOk && !TypedNumber(price)) {
                ReprintWarning("Невалидна цена!");
                break;
            }
            // The layout is built only when the chain accepts the price; any other answer leaves
            // the case through the else branch.
            if (chain.Answer(r, -1))
                chain.Add("Дост.цена", core::Trim(price));
            else
                break;
            auto l = ui::MakeForm<printing::TPrnPredRazpadF>();
            l->QRL_Mat.SetCaption(article + " : " +
                                  printing::CatalogueName("Mat", "Text_Text", article));
            l->QRL_Recepta.SetCaption(recipe + " : " + recipeName);
            l->QRL_Miarka.SetCaption(printing::CatalogueName("Mrka", "TextS_Text", recipeUnit));
            l->QRL_Kol.SetCaption(core::Trim(quantity));
            l->QRL_EdCena.SetCaption(core::Trim(price));
            // Both texts have passed TypedNumber by now, so the optionals hold values. The
            // captions keep the text as typed, while the layout receives the numbers.
            l->Kol = *TypedNumber(quantity);
            l->EdCena = *TypedNumber(price);
            // A missing or unreadable setting counts as 0.
            l->Proc = core::ParseAmountDef(common::GetNastrLocal(1, 705, 303, 81), 0);
            std::string recKol;
            // The recipe step kept only the name and unit, so the recipe's own quantity is read
            // here, again by article and recipe together. If it cannot be read as a number it
            // becomes 0.
            common::ServerSqlFields("SELECT Rec_Kol FROM DBProd.Recepti WHERE IzdelieID = :i AND"
                                    " ReceptaID = :r",
                                    {{"i", article}, {"r", recipe}}, "Rec_Kol", recKol);
            l->RecKol = core::ParseAmountDef(core::Trim(recKol), 0);
            chain.Close();
            // The preview opens only when the needs could be read.
            if (ReadNeeds(*l, article, recipe))
                l->PreviewDocument();
            break;
        }
        }
    }
}

} // namespace trade
