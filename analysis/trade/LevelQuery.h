// One level of a drill-down analysis as a structured query over the loaded analysis table:
// select items from the grouping's fixed list, the period and the fixed conditions with bound
// values, the drill-down path (each step a column, an operator and bound values), group-by and
// order. Render writes it as SQL with ":name" parameters; nothing from a cell or a user ever
// becomes SQL text.
#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/trade/SalesGroupings.h"
#include "platform/data/Value.h"

namespace data {
class LocalSql;
class Query;
} // namespace data

namespace analysis {

// One condition of the path: Column IN (values), Column = value, Column BETWEEN two values, or
// Column compared with one value (">", ">=", "<", "<=", "<>").
struct DrillStep {
    std::string Column;
    std::string Op; // "IN", "=", "BETWEEN", ">", ">=", "<", "<=", "<>"
    std::vector<data::Value> Values;
    bool operator==(const DrillStep&) const = default;
};

struct OrderColumn {
    std::string Column;
    bool Descending = false;
    bool operator==(const OrderColumn&) const = default;
};

struct LevelQuery {
    std::vector<SelectItem> Select;
    std::string Source = "Glava";
    std::string PeriodColumn = "Data";                 // empty: the rows carry no period to bound
    std::string From, To;                              // ISO dates, bound
    std::vector<std::string> Base = {"BelStorno = 0"}; // the table's own conditions, fixed
    std::optional<int> Broia4;                         // the counter option
    std::vector<std::string> Conditions;               // fixed texts of the program
    // Values of ":name" parameters in the fixed conditions.
    std::vector<std::pair<std::string, data::Value>> ConditionParams;
    std::vector<DrillStep> Path;
    std::vector<std::string> GroupBy;
    std::vector<std::string> Having;       // fixed texts of the program
    std::vector<OrderColumn> OrderBy;      // from the grid: checked against the result's columns
    std::vector<std::string> DefaultOrder; // the grouping's own, used when OrderBy is empty
    // The level's totals for the percent columns (":SumPr", ":KolPr").
    double SumTotal = 0, QtyTotal = 0;
};

struct RenderedSql {
    std::string Sql;
    std::vector<std::pair<std::string, data::Value>> Params;
};

// The level's SELECT. Throws core::Error naming an order column that is no column of the
// result, or an identifier that is not one.
RenderedSql Render(const LevelQuery& q);
// The seven sums of the totals panel over the same rows (Suma, DDS, Obshto, Kol, Kol2,
// Otstapka, Pecalba).
RenderedSql RenderTotals(const LevelQuery& q);

// The sums over the level's rows (no group-by, no order).
RenderedSql RenderSums(const LevelQuery& q, const std::vector<SelectItem>& sums);

// Runs a rendered statement on the window's local SQL into the query.
void RunRendered(data::Query& query, const RenderedSql& sql);

// The options of the window that shape a level's select list.
struct LevelOptions {
    int Vid = 1;           // 1 sales, 2 purchases
    bool Qty = false;      // the quantity flag
    bool Months = false;   // "По месеци"
    bool StKol = false;    // "Ст. и кол."
    bool NoVat = false;    // "Без ДДС"
    bool Paid = false;     // "Платени"
    int PaidKind = 0;      // 0 all, 1 only paid, 2 only unpaid
    bool Profit = false;   // "Печалба"
    bool SumPct = false;   // "% Сума"
    bool QtyPct = false;   // "% Кол."
    bool DiscPct = false;  // "% Отстъпка"
    int ByDate = 0;        // "По дати": 0 off, 1 accounting date, 2 entry date
    bool Kol2 = false;     // "Количество 2" visible and checked
    bool Weights = false;  // the weights setting
    bool Division = false; // the divisions grouping was shown
    int AnNivo = 0, AnNivoDt = 0;
    int Broia4 = 0;                             // 0 all, 1 first counter, 2 second
    std::vector<std::pair<int, int>> MonthList; // (month, year) of the period
};

// The level of grouping `index` with the options: select list, group-by, default order and
// extra conditions; the period, path and order are the caller's.
LevelQuery BuildLevelQuery(int index, const LevelOptions& o);

// The half-even rounding of the totals panel and its shortest text; null shows `empty`.
std::string TotalText(const data::Value& v, int decimals, const std::string& empty);

} // namespace analysis
