// The sales reports the server builds: the profit on the goods sold by the analytic levels of
// an account, chosen and ordered by the user, and the sales turnover per day of a period.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace trade {

struct SalesProfitQuery {
    core::DateTime From{}, To{};
    std::string Account;
    std::vector<int> Levels; // the cut: analytic level digits 1..5 in the user's order
    bool Lots = true;        // false: article codes without their lot suffix
};

// The cut levels as the operation carries them ("An3", "An1", "", "", ""): the digits in order;
// an empty list, a gap, a repeated level or any other text is refused (core::Error).
std::vector<int> ParseCutLevels(const std::vector<std::string>& levels);

// One row per combination of the cut values of the account's posting lines of the period (both
// arrays, first measure): Smetka; per cut level d the value An<d>, the level's name NAn<d> and
// the value's name IAn<d>; Kod and Ime (the values and names joined by " / "); SumDt (cost),
// SumKt (sales), KolDt, KolKt and Pechalba (SumKt - SumDt). Ordered by the cut values.
std::unique_ptr<data::MemTable> SalesProfitByItems(data::Session& db, const SalesProfitQuery& q);

struct DailySalesQuery {
    core::DateTime From{}, To{};
    std::string Warehouse, Group, Subgroup; // empty: all
};

struct DailySales {
    std::unique_ptr<data::MemTable> Rows; // Data, Br, Suma1, Suma2, OtsSum; ordered by Data
    double S1 = 0, S2 = 0;                // turnover without VAT and VAT, in the firm's currency
    int Days = 0;                         // days with sales
};

// The goods rows of the sales documents (the types of setting 1.313.3139 key 1, or the sales
// invoices) dated in the period, not reversed; amounts, VAT and discounts converted at the
// document's rate. The subgroup is the article's GrCh.
DailySales AverageDailySales(data::Session& db, const DailySalesQuery& q);

// The average over days, 0 when there are none.
double AveragePerDay(double total, int days);

} // namespace trade
