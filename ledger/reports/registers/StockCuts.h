// The stock of the accounts of a kind (materials, goods, finished products) from the value and
// quantity cuts of the month (Temp.RazrezS, Temp.RazrezK, and the previous year's RazrezSP and
// RazrezKP at the start of a new year), the stock table Temp.Nal built from them, and the pick
// list of materials over it.
#pragma once
#include <array>
#include <string>

namespace ledger {

// Where the names of the stock's codes come from: the material catalogue, its key and name
// fields (the line dialogs pass "Mat", "ID", "Text_Text"), and whether stopped ones are left out.
struct StockCatalogue {
    std::string Table = "Mat", KeyField = "ID", NameField = "Text_Text";
    bool SkipStopped = false;
};

// Kind "M", "S" or "GP": the accounts of that kind in ForGroup30; any other text is a list of
// accounts apart by ",". False (with the warning shown) for no accounts or a year two or more
// after the accounting year ("Счетоводна година: ..."); then no stock table is built.
bool BuildStockCutsByKind(const std::string& Kind, int Year, int Month, const std::string& Level,
                          const std::string& Mask, const std::array<std::string, 5>& An,
                          const StockCatalogue& Catalogue);

// Temp.Nal from the cuts: Smetka, Nivo (the level), Shiff (the code), Name, Kol and Stojn (the
// balance at the end of the month, with the previous year's when its cuts are present), EdSt
// (the unit value), NameGB, Partida.
void BuildStockFromRazrez(const StockCatalogue& Catalogue, int Year, const std::string& Level);

// BuildStockCutsByKind with Mask as the search text, then the pick list "Картотека на
// материалите" over Temp.Nal; Result the chosen code (cleared when the build fails).
void PickMaterialFromStock(const std::string& Kind, int Year, int Month, const std::string& Level,
                           const std::string& Mask, const std::array<std::string, 5>& An,
                           const StockCatalogue& Catalogue, const std::string& ExtraFields,
                           std::string& ExtraResult, std::string& Result);

} // namespace ledger
