// The numbering and the tape recipe behind the article-code generators, on the server: the
// serial of a group prefix reserved for the caller, the supplier and thickness indexes of a
// packaging material, and the production recipe of a new tape article.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace data {
class Session;
}

namespace custom {

// A text matched literally by LIKE ... ESCAPE '\'.
std::string LikeLiteral(const std::string& text);

// The next serial of the codes beginning with prefix (codes with "." left out): one more than
// the highest number after the prefix and than every serial reserved for it, 3 digits at least;
// reserved for user in the caller's transaction.
std::string ReserveSerial(data::Session& db, const std::string& prefix, std::int32_t user,
                          const std::string& when);

// The supplier index of group 7: of the codes beginning with prefix (without "."), in order,
// the 10th character of the first whose Partida is supplier; else their count + 1 (one more when
// that is the last code's 10th character); 1 when there are none.
std::string SupplierIndex(data::Session& db, const std::string& prefix,
                          const std::string& supplier);
// The thickness index of group 1: the first candidate ("1"-"9", "A"-"Z", "[", "\", "]") whose
// code prefix + candidate is free, or that of a material of this thickness (exists true); empty
// when every candidate has another thickness.
std::string ThicknessIndex(data::Session& db, const std::string& prefix,
                           const std::string& thickness, bool& exists);

// What a size description gives the recipe: "19x66/GT3 ... 21" is first 19, second 66, glue
// class "3", colour number "2", edge class "1".
struct TapeSize {
    double First = 0, Second = 0;
    bool HasFirst = false;
    std::string Glue, Edge, Colour;
};
TapeSize ParseTapeSize(const std::string& description);

struct TapeNeed {
    std::string Article;
    double Quantity = 0;
};
struct TapeRecipePlan {
    std::vector<TapeNeed> Needs; // in the order they are written
    std::string Warning;         // the tape that was not found
};
// The needs of one unit of a tape article: base material, glue, tape, packaging. Throws
// core::Error (nothing written) for a base material missing from Mat or a size without a first
// dimension.
TapeRecipePlan PlanTapeRecipe(data::Session& db, const std::string& matCode,
                              const std::string& sizeKey, const std::string& kind);
// The plan written as the smallest free recipe of code, in the caller's transaction; returns
// the recipe number.
std::string WriteTapeRecipe(data::Session& db, const std::string& code, const TapeRecipePlan& plan);

} // namespace custom
