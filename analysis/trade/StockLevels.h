// The levels of the stock availability analysis over the loaded stock table: the select list of
// each grouping, the type and quantity conditions, the drill-down path with bound values, the
// totals over the level's rows, what a selected row gives the next level, and the cross table
// of materials by warehouses.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "analysis/trade/LevelQuery.h"
#include "platform/data/DataSet.h"

namespace data {
class LocalSql;
class MemTable;
} // namespace data

namespace analysis {

inline constexpr const char* kStockSource = "InterNal";

// The groupings of "Справка по".
enum StockLevel {
    kStockWarehouse,
    kStockMaterial,
    kStockGroup,
    kStockSubgroup,
    kStockKind,
    kStockColor,
    kStockSize,
    kStockType,
    kStockCross,
    kStockDocuments,
    kStockLevelCount
};

struct StockLevelOptions {
    int Tip = 4;            // "Тип мат.": 0 "M", 1 "S", 2 "GP", 3 "NZP", 4 every type
    bool Kol0 = false;      // "Без 0 количества"
    bool Sum0 = false;      // "Без 0 суми"
    bool KolMin = false;    // "Отрицателна наличност"
    bool VOborot = false;   // "Без вътрешен оборот"
    bool Kol2 = false;      // "Втора мярка"
    bool Partidi = false;   // "Без партиди"
    bool Sums = true;       // value columns shown
    bool ZaivKol = false;   // ordered quantities in the table
    bool PriceList = false; // a price list applied (material level)
    int CodeFilter = 0;     // 1 "Филър код.", 2 "Филър текст" (material level)
    std::string CodeText{}; // LIKE pattern as typed
    std::vector<std::string> Warehouses{}; // the user's restriction; empty: every one
};

// "Справка по" items, the level's caption (Label9) and its name on the path.
std::vector<std::string> StockLevelItems();
std::string StockLevelCaption(int level);
std::string StockLevelName(int level);

// The level's SELECT (levels 0-7) with the path's steps; order from the grid, checked against
// the level's columns. core::Error for another level or an unknown column.
RenderedSql StockLevelSql(int level, const StockLevelOptions& o, const std::vector<DrillStep>& path,
                          const std::vector<OrderColumn>& order = {});

// The sums of the level's rows: NK, PrK, RzK, KK, then NS, PrS, RzS, KS with sums shown, then
// CLista with a price list on the material level.
RenderedSql StockTotalsSql(int level, const StockLevelOptions& o,
                           const std::vector<DrillStep>& path);

// What the selected rows of a level give: the steps, the words shown ("Склад: ..."), the name on
// the path. Empty steps on the cross table.
struct StockSelection {
    std::vector<DrillStep> Path;
    std::string Words, Name;
    std::string Warehouse, Material; // the last chosen, for the documents level
};
StockSelection SelectStockRows(int level, bool partidi, data::DataSet& rows,
                               const std::vector<data::DataSet::Bookmark>& selected);

// The cross table: one row per material with a closing quantity in some warehouse, one column
// "Skl_" + code per warehouse present in the rows under the conditions, ordered by code; a cell
// holds the material's closing quantity there with the quantity mask (a warehouse it left shows
// zero), empty where the warehouse has no row of it. core::Error for a warehouse code that is
// not letters and digits.
std::unique_ptr<data::MemTable> BuildStockCrossTable(data::LocalSql& sql,
                                                     const StockLevelOptions& o,
                                                     const std::vector<DrillStep>& path,
                                                     const std::string& quantityMask);

} // namespace analysis
