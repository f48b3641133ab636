// The sales rankings (3/3122/3272-3274): the realised sale prices per article, the goods ranked
// by quantity or value and the customers ranked by turnover; and the sales by customer and
// invoice (3/3122/3265). All read the server's sales lines of the period (the lines of the
// sales by groups) and print in the analyses' layouts.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace analysis {

struct SalesRankingParams {
    int Kind = 1;        // 1 realised prices, 2 goods, 3 customers
    std::string Article; // Kind 1: one article (its batches with it); empty for every one
    std::string Group, Subgroup, GroupKind;
    int Ranking = 2;   // Kind 2: 1 by quantity, 2 by value
    int Summarise = 1; // Kind 2: 1 per article, 2 per group, subgroup and kind
    std::string Warehouse;
    core::DateTime From{}, To{};
    int Market = 1;       // 1 domestic, 2 export in leva, 3 total in leva, 4 export in currency
    std::string Customer; // the invoice report's customer; empty for every one
    std::string DocumentTypes; // setting 1/313/3139 key 1
};

// The lines of the server for the parameters: empty when it finds none; nullptr, after
// "Грешка при попълване на данните!", when the call or its stream fails.
std::unique_ptr<data::MemTable> SalesRankingLines(const SalesRankingParams& p, bool invoices);

// The lines of the market sorted by group, subgroup, kind and article, the batches merged into
// their article; with Kind 1 and an article only that article's lines.
std::unique_ptr<data::MemTable> MarketLines(const data::MemTable& lines,
                                            const SalesRankingParams& p);

// Kind 1: per article GRP1, Grp2, Grp3, ID, OldID, MinCen, MinKol, MaxCen, MaxKol, SrCen, SRKol.
std::unique_ptr<data::MemTable> RealisedPriceRows(const data::MemTable& market);
// Kind 2: GRP1, Grp2, Grp3, ID, OldID, Kol, Suma, DDS, SumDDS in the ranking's order.
std::unique_ptr<data::MemTable> GoodsRankingRows(const data::MemTable& market,
                                                 const SalesRankingParams& p);
// Kind 3: GRP1 the customer, Grp2 and Grp3 the article group and subgroup (with a group or a
// subgroup asked), ID the kind (with a subgroup), Kol, Suma, DDS, SumDDS, MinKol the discounts;
// by value descending, within group and subgroup when one was asked.
std::unique_ptr<data::MemTable> CustomerRankingRows(const data::MemTable& market,
                                                    const SalesRankingParams& p);

void ReportSalesRankings(const std::string& Title, int Kind);
void ReportSalesByCustomerInvoice(const std::string& Title);

// The procedures under their feature targets.
void InstallSalesRankings();

} // namespace analysis
