// The profit and sales reports of the trade menu: the sales profit by the analytic levels of an
// account (3/313/811), the item profitability (3/338/3891), the profit by customer (3/313/812)
// and the sales turnover per day with its averages (3/320/327).
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"
#include "reports/trade/posting/SalesProfit.h"

namespace trade {

// 3/313/811: the steps, the server's rows and its template.
void ReportSalesProfitByItems();
// The rows of Spravka_Pe4alba_Izdeliq under the template of 811; false after "Няма  данни".
bool PreviewSalesProfitByItems(const SalesProfitQuery& q);
// "I НИВО" .. "V НИВО" for 1..5 cut levels; empty otherwise.
std::string CutLevelText(int count);

struct ItemProfitQuery {
    std::string Item, Warehouse; // the code's beginning; the warehouse
    bool NoLots = true;          // one line per article instead of per lot
    core::DateTime From{}, To{};
};
// 3/338/3891.
void ReportItemProfitability(const std::string& Title);
// Per code of the warehouse that begins with the item on the account of setting 6.30.311 key
// 611: An2Full, An2 (without the lot), KPr (received in the period), KRz (issued, any date) and
// Pr (KRz / KPr * 100, 0 without a receipt); per article when NoLots.
std::unique_ptr<data::MemTable> ReadItemProfitability(const ItemProfitQuery& q);
bool BuildItemProfitability(const ItemProfitQuery& q);

// 3/313/812.
void ReportProfitByCustomer(const std::string& Title);
// Per customer (level 3 of the accounts beginning with 70; per account too when ByAccount) the
// sums of the lines of the period: NDost, CuName, Addr, SumDt (cost), SumKt (sales) [, Smetka].
std::unique_ptr<data::MemTable> ReadCustomerProfit(core::DateTime From, core::DateTime To,
                                                   const std::string& Customer, bool ByAccount);
bool PrintCustomerProfit(core::DateTime From, core::DateTime To, const std::string& Customer,
                         bool ByAccount, const std::string& Title);

// 3/320/327.
void ReportAverageDailySales(const std::string& Title);
// ByDaysWithSales: the averages over the days with sales, else over the calendar days.
bool PrintAverageDailySales(const DailySalesQuery& q, bool ByDaysWithSales,
                            const std::string& Title);

} // namespace trade
