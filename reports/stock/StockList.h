// The month-end stock lists: the report procedure with its steps, the build through S9S717C on
// either road, and the print of each kind (stock list, inventory list, minimum quantities,
// second measure, sale prices); the group-3122 variants hand the built rows on.
#pragma once
#include <array>
#include <functional>
#include <memory>
#include <string>

namespace data {
class DataSet;
class MemTable;
} // namespace data

namespace stock {

// The kinds' title texts, by kind 1..7 (index 0 unused).
extern const std::array<const char*, 8> StockListTitles;

// Kind 1..7 and variant 0, 2 (lots merged), 3 (then the stock by supplier) or 4 (then the stock
// by lots).
void ReportStockList(const std::string& Title, int Kind, int Variant);

// The stock by supplier of variant 3, given the year, month, group, subgroup and the stock rows;
// installed by the trade analyses (without it the variant says it is not available).
using StockBySupplierReport = std::function<void(int Year, int Month, const std::string& Group,
                                                 const std::string& Subgroup, data::DataSet& Rows)>;
void SetStockBySupplierReport(StockBySupplierReport report);

struct StockListParams {
    int Year = 0, Month = 0, Subject = 1;
    std::string Warehouse, SubjectCode, Grouping = "1", SubjectText;
    bool ShowLayout = true;
    int Kind = 1;
    bool MergeLots = false;
    int Sort = 1;
    std::string PriceList;
    int MissingFilter = 0;
    std::string Group, Subgroup;
};

// Builds the list and, with ShowLayout, prints it with the kind's layout. The rows (null when
// there are none or the language step was cancelled; the message was shown).
std::unique_ptr<data::MemTable> BuildStockList(const StockListParams& p);

// The stock of the lots of an article, or of the articles of a group (and subgroup), from the
// rows of a stock list built with lots kept apart.
void ReportStockByLots(const std::string& Title, int Year, int Month, const std::string& Material,
                       const std::string& Group, const std::string& Subgroup,
                       const data::MemTable& rows);

} // namespace stock
