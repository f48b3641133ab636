// The stock table of the stock availability analysis, built on the server for one call: per
// stock account of ForGroup30, warehouse, material (with its batch) and correspondent account
// the opening, receipts, issues and closing in quantity, second measure and value, with the
// names of the codes; and the unit prices of a price list for the same materials.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "analysis/trade/posting/SalesAnalysisFill.h"
#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"
#include "platform/data/FieldDefs.h"

namespace analysis {

struct StockFillRequest {
    core::DateTime From, To;
    AnalysisLimit Warehouses; // the user's warehouses
    std::string Material;     // empty: every one; otherwise the code and its batches
};

struct StockFill {
    std::unique_ptr<data::MemTable> Table;
    bool ZaivKol = false; // some row holds an ordered quantity
};

inline constexpr std::size_t kMaxStockAnalysisRows = 1000000;

// The columns of the stock table in their order.
std::vector<data::FieldDef> StockAnalysisFields();

// core::Error (Bulgarian) for a start after the end or more than kMaxStockAnalysisRows rows.
StockFill FillStockAnalysisTable(data::Session& db, const StockFillRequest& request);

// The price list's unit prices (ID_Mat, EdCena, Promo) of the materials of PricesMat;
// core::Error "Няма такава ценова листа!" for a list that has no prices at all.
std::unique_ptr<data::MemTable> StockPriceList(data::Session& db, const std::string& list,
                                               core::DateTime date);

// "M1.7.3" → "M1.7"; a code without "." stays whole.
std::string StripBatch(const std::string& code);

} // namespace analysis
