// The 21 groupings of the orders analysis: each level's select list, group-by and order over the
// table of order lines (with the options that change them), its caption and title word, and
// what a selected row gives the next level; the fixed conditions of the orders' state.
#pragma once
#include <string>
#include <vector>

#include "analysis/trade/LevelQuery.h"
#include "analysis/trade/SalesGroupings.h"

namespace data {
class DataSet;
}

namespace analysis {

inline constexpr int kOrdersGroupingCount = 21;
inline constexpr int kOrdersGoods = 3;
inline constexpr int kOrdersPlanning = 16; // customers by goods subgroup: printed on "Планиране"

struct OrdersLevelOptions {
    int Vid = 1;               // 1 customer orders, 2 supplier orders
    bool Org = false;          // "Орг. кол.": the initially ordered quantities and values
    bool Perfo = false;        // setting (1, 390, 3912) kind 114
    bool Damas = false;        // setting (1, 390, 3912) kind 122
    bool Availability = false; // "Наличности" at the goods level: the stock joined
    int State = 0;             // "Вид заявка": 0 all, 1 unconfirmed, 2 confirmed
    std::string CodeLike;      // "Филър код.": St LIKE
    std::string TextLike;      // "Филър текст": ImeMat LIKE
};

// The items of "Справка по".
std::vector<std::string> OrdersGroupingItems();
// The grouping's caption, path name and row condition; throws core::Error outside 0-20.
const Grouping& OrdersGrouping(int index);
// The title word of the window's caption at the grouping.
std::string OrdersTitleWord(int index);
// Whether the grid selects several rows at the grouping (2, 4, 6 and 14).
bool OrdersMultiSelect(int index);
// The captions of the grouping's key columns, which "Активни колони" may not hide (none past 14).
std::vector<std::string> OrdersKeyColumns(int index);

// The level of the grouping over the order lines: select, group-by, order and the fixed
// conditions of the state and the filters (values bound); the period and path are the caller's.
LevelQuery BuildOrdersLevelQuery(int index, const OrdersLevelOptions& o);
// The goods level with availability: each article's stock (rows An2, NalKol, summed by article)
// as "Наличност", the rest beyond it as "За производство" and the stock beyond the rest as
// "Свободно"; an article without stock has none free and its whole rest for production.
void JoinOrdersStock(data::DataSet& level, data::DataSet& stock);

// The totals of the level's rows (ZStoin, DStoin, Ostatyk, ZKol, DKol and at the goods level
// Tochki): always of the current ordered quantities.
RenderedSql RenderOrdersTotals(const LevelQuery& level, int index);

} // namespace analysis
