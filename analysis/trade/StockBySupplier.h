// The stock of goods by supplier: each stock row gets the supplier of the newest purchase
// invoice that brought its article, and the rows are summed by warehouse, article and supplier.
#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/data/DataForward.h"

namespace analysis {

// The supplier of each of the articles from the purchase invoices' head and goods rows (fields
// BelR, SARN, SUD), newest invoice first: a head row names the current supplier, which carries
// over until the next head row; the first goods row of an article names its supplier. Stops once
// every article is matched.
std::map<std::string, std::string> MatchArticleSuppliers(data::DataSet& invoiceRows,
                                                         std::set<std::string> articles);

// Sklad, Grupa, Podgr, NoMat (without the lot), Miasto, NameMat, Cust (empty when no invoice
// brought the article), Amount, Value of the stock rows (NameMat, Sklad, Amount, Value, Grupa)
// summed by warehouse, article and supplier; Podgr from the article's card. A group or subgroup
// keeps only its rows.
std::unique_ptr<data::MemTable>
SumStockBySupplier(data::DataSet& stock, const std::map<std::string, std::string>& suppliers,
                   const std::string& Group, const std::string& Subgroup);

// The stock list of the year and month (the rows of the stock report) under TZUQNal, with the
// suppliers of the purchase invoices up to that month.
void ReportStockBySupplier(int Year, int Month, const std::string& Group,
                           const std::string& Subgroup, data::DataSet& stock);

} // namespace analysis
