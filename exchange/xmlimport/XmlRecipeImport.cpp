// A recipe of the XML import: checked against the recipes and the materials, its rows written
// through the recipe document's views.
#include "exchange/xmlimport/XmlRecipeImport.h"

#include "common/KartLookup.h"
#include "platform/data/MemTable.h"
#include "production/posting/ProductionPapersRowViews.h"
#include "production/posting/RecipeStore.h"

namespace exchange {

namespace {

namespace pr = production::paper_rows;

std::string RecipeOpening(const XmlTabularDocument& doc) {
    return "Грешка при имортиране на документ рецепта номер: " + doc.Item(1) +
           " за изделие:" + doc.Item(0);
}

// The reason is passed twice, inside the full message and alone. The caller must return after it,
// since nothing here stops the import.
void RejectRecipe(XmlDocumentRun& run, const XmlTabularDocument& doc, int code,
                  const std::string& reason) {
    run.Reject(doc, code, DocumentMessage(RecipeOpening(doc), reason), reason);
}

// The recipe of the product with this number is stored already.
bool RecipeExists(const XmlTabularDocument& doc) {
    std::string found;
    // The product and the number form the key together, so another product may use the same
    // number. The name found is dropped; just whether there is a row matters.
    return common::KartArrayNoToName(
        "DBProd", "Recepti", "ReceptaID",
        {common::KeyValue::Unicode(doc.Item(0)), common::KeyValue::Unicode(doc.Item(1))}, found, 0);
}

void AppendRecipeHeader(data::MemTable& records, const XmlTabularDocument& doc,
                        const std::string& unit) {
    pr::RecipeHeaderWriter h;
    h.SetIzdelieID(doc.Item(0)).SetMrId(unit).SetRecNom(doc.Item(1));
    h.SetRecName(doc.Item(2)).SetKolText(doc.Item(3));
    records.AppendRecord({std::int64_t{1}, h.TipRec(), h.Sud()});
}

} // namespace

void ImportXmlRecipe(XmlDocumentRun& run, const XmlTabularDocument& doc) {
    // A stored recipe is never reversed: its check gives no archive numbers and no date.
    if (RecipeExists(doc)) {
        RejectRecipe(run, doc, 100, "(Документ с този номер вече съществува!)");
        return;
    }
    // Stored recipes were refused above, so a reversal that gets this far has no original.
    if (doc.Storno == "9") {
        RejectRecipe(run, doc, 200, "(СТОРНО!Не е открит оригинала за сторниране!)");
        return;
    }
    const auto product = run.Article(doc.Item(0));
    if (!product) {
        RejectRecipe(run, doc, 550, "(Невалиден код изделие!)");
        return;
    }
    // The checks above need no rows and run before the gathering starts. From here on a refusal
    // returns without Save, so a recipe with one unknown material is not stored in part.
    data::MemTable& records = run.Begin();
    AppendRecipeHeader(records, doc, run.UnitName(product->Unit));
    if (doc.Rows.empty()) {
        RejectRecipe(run, doc, 300, "(Документа е празен - не съдържа редове)");
        return;
    }
    for (std::size_t i = 0; i < doc.Rows.size(); ++i) {
        const auto& row = doc.Rows[i];
        const auto material = run.Article(RowItem(row, 1));
        if (!material) {
            RejectRecipe(run, doc, 550, "(Невалиден код материал!)");
            return;
        }
        // The header is record 1, so the first material (i = 0) gets 2; the line's own number text
        // is the same.
        const std::int64_t no = static_cast<std::int64_t>(i) + 2;
        pr::RecipeLineWriter l;
        l.SetNoRedText(std::to_string(no)).SetGroupNeeds(RowItem(row, 0));
        l.SetNeedID(RowItem(row, 1)).SetNeedName(material->Name);
        l.SetMrId(material->Unit).SetMrName(run.UnitName(material->Unit));
        l.SetKolBruttoText(RowItem(row, 3));
        // The product and recipe number are repeated on the line, with the same values as in the
        // header row.
        l.SetPlus("+").SetIzdelieID(doc.Item(0)).SetRecNom(doc.Item(1)).SetPartFl("false");
        records.AppendRecord({no, l.TipRec(), l.Sud()});
    }
    // Reached when there is at least one row and every material was found.
    run.Save(doc, production::kRecipeNed);
}

} // namespace exchange
