// The month-end stock by grouping levels (FULL_NALICHNOST): the stock list's rows with the
// article's subgroup and kind and their names, kept by the group, subgroup and kind asked, by a
// part of the name or of the code, and ordered by the levels chosen.
#pragma once
#include <string>
#include <vector>

namespace server {
class TServerMethods1Registry;
}

namespace stock {

// The levels a stock-by-levels list may be ordered by; the wire carries their names joined by
// commas ("Sklad,Grupa,PodGrupa,PodPodGrupa,Miasto,Godnost,Nomat"), never statement text.
enum class StockLevel { Sklad, Grupa, PodGrupa, PodPodGrupa, Miasto, Godnost, Nomat };

// The levels of the text, or false when an item is not a level or there are too many.
bool ParseStockLevels(const std::string& text, std::vector<StockLevel>& levels);
std::string JoinStockLevels(const std::vector<StockLevel>& levels);

// The filter as the wire carries it: "Grupa=code", "PodGrupa=code", "PodPodGrupa=code" lines.
struct StockLevelFilter {
    std::string Grupa, PodGrupa, PodPodGrupa;
};
bool ParseStockLevelFilter(const std::string& text, StockLevelFilter& filter);
std::string JoinStockLevelFilter(const StockLevelFilter& filter);

void RegisterStockByLevelsOperation(server::TServerMethods1Registry& registry);

} // namespace stock
