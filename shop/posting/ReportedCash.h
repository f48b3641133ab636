// The reported cash of the shops (3/314/322): per shop or MOL the posted deliveries as income at
// their sale value and the posted sales reports as expense at their cash total, in months of one
// year.
#pragma once
#include <memory>
#include <string>

namespace data {
class MemTable;
class Session;
} // namespace data

namespace shop {

// Choice 1 both, 2 the deliveries ("Приход"), 3 the sales reports ("Разход"). The holder is the
// shop (layout 1) or the MOL (the other layouts): for a delivery the receiving one, for a sales
// report the one that reports; an empty holder means all.
struct ReportedCashRequest {
    int Year = 0, MonthFrom = 1, MonthTo = 12;
    int Layout = 1;
    std::string Holder;
    int Choice = 1;
};

// The rows of MagOTP_rep (VID 306 or 307, MOL and MolName, Data, Nomer, Suma, Arh, Prihod,
// Razhod) ordered by holder, date and number. Throws core::Error for months outside 1-12 or in
// the wrong order, or a choice outside 1-3.
std::unique_ptr<data::MemTable> ReportedCash(data::Session& db, const ReportedCashRequest& r);

} // namespace shop
