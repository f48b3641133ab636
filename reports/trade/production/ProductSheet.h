// The model's sheet of the material card's "Схема": the picture and its description, and the
// needs of the model's recipe 999 for every size of the model.
#pragma once
#include <string>
#include <vector>

namespace data {
class MemTable;
}

namespace trade {

// The step of each size from the article's own: the sizes before the own one counted (all of
// them when it is missing), the first size −count, each next one more.
std::vector<int> ProductSheetSteps(const std::vector<std::string>& sizes, const std::string& own);

struct ProductSheetNeed {
    std::string Id, Text;
    double KolBrutto = 0, Tocki = 0;
};

// MemRazmeri (IDN, TextN, Nomer, Kol, Razl): for every size and every need, the gross quantity
// moved by the size's step and the change per step with the step's sign.
void FillProductSheetSizes(const std::vector<std::string>& sizes, const std::vector<int>& steps,
                           const std::vector<ProductSheetNeed>& needs, data::MemTable& out);

// The sheet of the article (twelve characters: model 1-7, colour 8-10, size 11-12) with its
// picture PicNum.
void PrintProductSheet(const std::string& Material, const std::string& PicNum);

} // namespace trade
