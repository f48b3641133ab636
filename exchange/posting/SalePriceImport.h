// The sale prices of a file on the server: each row upserted into PricesMat with a history row
// when its price changed, in one transaction, every row answered.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/data/DataForward.h"

namespace server {
class TServerMethods1Registry;
}

namespace exchange {

// One price row as the window read it; dates ISO or empty.
struct SalePriceRow {
    std::string Article, List;
    double Price = 0;
    bool Promo = false;
    std::string FromDate, ToDate;
    double PromoPrice = 0;
    bool WithPromo = false; // the promotion columns are imported
};

// What became of a row: written, or refused with the reason.
struct SalePriceAnswer {
    bool Written = false;
    std::string Reason;
};

// The largest number of rows one call takes.
inline constexpr int kMaxSalePriceRows = 1000000;

// The rows' data set (IdMat, Id, Price, Promo, FromDate, ToDate, PromoPrice, WithPromo) and back.
std::unique_ptr<data::MemTable> SalePriceTable(const std::vector<SalePriceRow>& rows);
std::vector<SalePriceRow> SalePriceRows(const data::DataSet& table);

// Writes the rows in the caller's transaction: an unknown article or price list, a negative or
// endless price refuse the row; the others are upserted, with a history row (old and new price,
// today as the date it applies from, the user) when the price changed.
std::vector<SalePriceAnswer> WriteSalePrices(data::Session& db,
                                             const std::vector<SalePriceRow>& rows, int user);

void RegisterSalePriceImport(server::TServerMethods1Registry& registry);

} // namespace exchange
