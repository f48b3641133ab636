// A recipe as the recipe window holds it: its head and its lines (the 19 values of a line row),
// their record set for the save, their load through the server, the import of lines from a
// "code;quantity" text and the unit prices of the valuation.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace data {
class DataSet;
}

namespace production {

struct RecipeLine {
    int No = 0;
    std::string Kind = "1"; // the resource kind (Needs.Id)
    std::string NeedID;
    std::string Name; // as shown, with the coverage suffix where one applies
    std::string MrId, MrName;
    double Kol = 0, Waste = 0, Tochki = 0;
    std::string NeedText; // the name once more
    std::string SpecSklad;
    std::string Plus = "+";
    std::string IzdelieID, RecNom;
    bool PartFl = false;
    std::string Descr; // line breaks as "^^"
    std::string GrID, SGrID, VidID;

    double Net() const { return Kol - Waste; }
};

struct RecipeHead {
    std::string IzdelieID, MrId, RecNom, RecName;
    double Kol = 0, NormTime = 0, PieceRate = 0, Brak = 0, Tochki = 0;
    std::string Descr; // line breaks as "^^"
};

// A memo's text with its line breaks as "^^", and back with "\n".
std::string DescrToStored(const std::string& text);
std::string DescrFromStored(const std::string& stored);

// The rows of document 333: the head (37), then one row (38) per line in order.
void AppendRecipeRecords(const RecipeHead& head, const std::vector<RecipeLine>& lines,
                         data::DataSet& records);

// The stored recipe through Prod_LoadRecipe: the head when there is one, the lines as stored
// (names and units as the tables hold them). Throws core::Error when the server refuses.
struct LoadedRecipe {
    std::optional<RecipeHead> Head;
    std::vector<RecipeLine> Lines;
};
LoadedRecipe LoadStoredRecipe(const std::string& product, const std::string& recipe);

// The largest import file and its most lines.
inline constexpr std::size_t kMaxImportBytes = 1024 * 1024;
inline constexpr std::size_t kMaxImportLines = 10000;

// Lines from "code;quantity" rows numbered from firstNo, each known material with its name,
// first unit and groups; Skipped counts the rows whose code Mat does not know. Throws
// core::Error "Файлът е твърде голям за импорт!" for a text over the bounds.
struct ImportedLines {
    std::vector<RecipeLine> Lines;
    int Skipped = 0;
};
ImportedLines ImportRecipeLines(const std::string& text, int firstNo, const std::string& product,
                                const std::string& recipe);

// The material's price in the price list (PricesMat), nullopt when it has no row.
std::optional<double> PriceListPrice(const std::string& code, const std::string& priceList);

} // namespace production
