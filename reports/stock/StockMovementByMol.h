// The stock movement of a period by operator (3/312/7131, printed on TDvijMatRF) and by document
// kind (3/3122/3275, printed on TZUQMatmoveFrm): one wizard and one build over the stock at the
// day before the period and the period's posting lines.
#pragma once
#include <memory>
#include <string>

#include "platform/core/DateTime.h"

namespace data {
class MemTable;
}

namespace stock {

struct StockMovementParams {
    core::DateTime From, To;
    bool ByMol = false; // 7131: the lines of one operator, lots kept
    int Subject = 1;    // 1 materials, 2 goods, 3 finished products, 4 and 5 work in progress
    std::string SubjectText;
    std::string Warehouse, Material; // empty: all
    std::string Mol, MolName;        // 7131's operator number and name
    int Grouping = 1;                // 7131: 1 groups and materials, 2 groups only
    std::string PriceList;           // 7131: valued by this list; empty: the accounting value
};

// The report's rows: for 3275 one row per account, warehouse and article with lots merged
// (Smetka, An1, An2, Mat, Sklad, NalKol, NalSum, Kng, Sng, Kdt, Sdt, KKt, Skt; purchases,
// sales and the other movements), for 7131 one row per account, warehouse and article the
// operator moved, in the columns of TDvijMatRF (AnSklad, AnMat, IDGr, MatGr, DtK1 ... KtS4).
// The opening is the stock at the day before the period; a period from 1 January starts from the
// year's opening. Null when the stock could not be read (the message shown).
std::unique_ptr<data::MemTable> BuildStockMovementRows(const StockMovementParams& p);

// The rows built and previewed, or "Няма  данни за справката!".
void BuildStockMovementReport(const StockMovementParams& p);

// The steps and the report: 3/312/7131 with byMol, 3/3122/3275 without.
void ReportStockByMol(const std::string& caption, bool byMol);

} // namespace stock
