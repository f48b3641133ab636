// The eco-tax features: the packaging declaration's build (2/810/991) and print (3/1100/1113),
// the commercial packaging kinds (3/1100/1110), the eco-tax due (1111) and the packaging of the
// goods sold (1112).
#pragma once
#include <memory>
#include <string>

#include "platform/data/DataForward.h"

namespace trade {

void BuildPackagingDeclarationData(const std::string& Title);
void PrintPackagingDeclaration(const std::string& Title);

// WTEkotaxi: the components of every packaging with their waste kind's name, unit and rate,
// ordered by packaging and row.
std::unique_ptr<data::MemTable> BuildCommercialPackagingTable();
void ReportEcoTaxCommercialPackaging();

// 3/1100/1111: the eco-tax due on the sales invoices of a period, from the VAT sales ledger of
// 2007 on or from the older one, a period never across the two.
void ReportEcoTaxDue(const std::string& Title);

// 3/1100/1112: per packaging category and subcategory the material put on the market with the
// finished goods sold in the period (ForGroup30 "GP" accounts against 70x), the export sales
// left out unless of kind 4.
void ReportSoldGoodsPackaging(const std::string& Title);

} // namespace trade
