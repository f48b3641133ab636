// The 31 groupings of the sales and purchases analysis as data: for each, the select items of a
// level (with and without quantities, and the option blocks in their order), the group-by and
// default order, the level's caption, when the quantity totals show, and what a selected row
// contributes to the next level's condition.
#pragma once
#include <string>
#include <vector>

namespace analysis {

struct SelectItem {
    std::string Expr; // an expression over the analysis table's columns
    std::string Name; // the output column
};

// The parts a level's select list is built from, in the grouping's order.
enum class Block {
    Items,       // the part's own items
    Sums,        // Suma, DDS, Obshto
    Disc,        // sales: Otstapka
    DiscPct,     // sales and "% Отстъпка"
    Months,      // "По месеци": the monthly columns of the option
    MonthsPlain, // "По месеци": the value or quantity columns only
    MonthsStKol, // "По месеци" with "Ст. и кол.": value, quantity and average per month
    Paid,        // "Платени": paid and rest per group
    PaidGoods,   // "Платени" at the goods groupings
    Profit,      // "Печалба"
    ProfitPrice,    // "Печалба" with the quantity flag
    ProfitPriceAll, // "Печалба"
    SumPct,         // "% Сума"
    QtyPct,         // "% Кол."
    Weights,        // the weights setting
    Kol2Shown,      // "Количество 2" visible and checked
    Division,       // once the divisions grouping was shown
};

enum class When { Always, WithQty, WithoutQty };

struct Part {
    Block Kind = Block::Items;
    std::vector<SelectItem> Items{};
    When Only = When::Always;
};

enum class QtyTotals { Hidden, Shown, Flag };

// What a selected row gives: a list of values of each column over the selected rows, one row's
// values compared with "=", nothing (the next level shows the whole period), or no change.
enum class RowKind { List, One, None, Unchanged };

struct RowColumn {
    std::string Column; // of the analysis table
    std::string Field;  // of the level's rows
};

struct Grouping {
    int Index = 0;
    std::string Item;        // of "Справка по"
    std::vector<Part> Parts; // the select list
    std::vector<std::string> GroupBy;
    std::vector<std::string> Order; // default order
    std::string Caption;            // "Справка по ..."
    QtyTotals Totals = QtyTotals::Hidden;
    std::vector<std::string> Conditions{}; // fixed extra conditions, program texts
    bool PercentColumns = false;           // SumPct and QtyPct take the level's totals
    bool OneRow = false;                   // the grid selects one row at a time
    // The row's condition.
    RowKind Row = RowKind::List;
    std::string WordsPrefix;
    std::vector<std::string> WordFields{}; // joined by WordSeparator
    std::string WordSeparator{};
    std::vector<RowColumn> RowColumns{};
    std::string Name; // the grouping on the path
};

inline constexpr int kGroupingCount = 31;

// The grouping of an index for sales (vid 1) or purchases (vid 2); throws core::Error naming
// the index when it lies outside 0-30.
const Grouping& SalesGrouping(int index, int vid);

// The items of "Справка по" for the window's kind: 0-28, then "По Заявки" (sales) or
// "Д-к вх. контрол" (purchases), and "№ договор" when withContract; for purchases 1 and 2 read
// "Сметки DT" and "Сметки KT".
std::vector<std::string> GroupingItems(int vid, bool withContract);

} // namespace analysis
