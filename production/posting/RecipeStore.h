// The recipes on the server: the recipe document (333) whose store replaces the recipe in the
// save's transaction, the recipe's read and delete by bound product and recipe, and the copy of
// a recipe to the other sizes of its product.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "ledger/posting/PostingTypes.h"
#include "server/api/TServerMethods1Ops.h"

namespace data {
class Session;
}

namespace production {

inline constexpr int kRecipeNed = 333;

struct RecipeLineRecord {
    int NoRed = 0;
    int GroupNeeds = 1;
    std::string NeedID;
    double KolBrutto = 0, Otpadak = 0, Tocki = 0;
    std::string MqrkaId, Text, SpecSklad;
    bool PartFl = false;
    std::string Desc; // line breaks as "^^"
};

struct RecipeRecord {
    std::string IzdelieID, ReceptaID, Text, MqrkaID;
    double Kol = 0, Normovreme = 0, Rascenka = 0, Brak = 0, Tochki = 0;
    std::string Desc; // line breaks as "^^"
    std::vector<RecipeLineRecord> Lines;
};

// The recipe a document's rows carry. Throws ledger::DocumentError for rows that are not a
// recipe: no product or recipe number, a quantity not above 0, no lines, a value too long.
RecipeRecord RecipeFromRows(const std::vector<ledger::DocumentRow>& rows);

// The stored lines of a recipe by NoRed; the stored recipe with its lines, nothing when it has
// no header.
std::vector<RecipeLineRecord> StoredRecipeLines(data::Session& db, const std::string& product,
                                                const std::string& recipe);
std::optional<RecipeRecord> StoredRecipe(data::Session& db, const std::string& product,
                                         const std::string& recipe);

// Deletes the stored recipe and writes this one with SAR1, SAR2 and LAST_CH; in the caller's
// transaction.
void ReplaceRecipe(data::Session& db, const RecipeRecord& recipe, std::int64_t sar1,
                   std::int64_t sar2);
// Deletes the recipe's lines and header; in the caller's transaction.
void DeleteRecipe(data::Session& db, const std::string& product, const std::string& recipe);

// The codes of the other sizes of a product: the Mat codes of its length that differ from it
// only in the last two characters.
std::vector<std::string> OtherSizes(data::Session& db, const std::string& product);

// The recipe document type: rights 1/300/333, no postings, the recipe replaced after the store.
ledger::DocumentType RecipeDocumentType();

// Registers the recipe document type and Prod_LoadRecipe, Prod_DeleteRecipe and CopyRecepti.
void RegisterRecipeOperations(server::TServerMethods1Registry& registry);

} // namespace production
