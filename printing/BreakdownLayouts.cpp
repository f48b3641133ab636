// Quantities and prices of the breakdown prints.
#include "printing/BreakdownLayouts.h"

#include <cmath>

#include "common/NumberHelpers.h"

namespace printing {

PreliminaryLine ComputePreliminaryNeed(const PreliminaryNeed& need, double recKol, double kol,
                                       double pointPrice, double markUp,
                                       const std::string& quantityMask,
                                       const std::string& priceMask) {
    PreliminaryLine l;
    const double q = recKol == 0 ? 0 : (need.KolBrutto - need.Otpadak) * kol / recKol;
    l.Kol = common::RoundUpByMask(quantityMask, q);
    const double price = need.Tocki >= 0 ? need.Tocki * pointPrice : -need.Tocki;
    l.EdCena = common::RoundUpByMask(priceMask, price);
    l.ProdCena = common::RoundUpByMask(priceMask, l.EdCena + l.EdCena * markUp / 100);
    return l;
}

double BreakdownShare(double kol, double kolGl) {
    return kolGl == 0 ? 0 : kol / kolGl * 100;
}

double BreakdownUnitPrice(double stoinost, double kol) {
    return kol == 0 ? 0 : stoinost / kol;
}

} // namespace printing
