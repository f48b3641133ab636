// What the breakdown prints compute: the preliminary breakdown's quantity and prices of a need
// from its recipe, and the share and unit price of the materials used over a period.
#pragma once
#include <string>

namespace printing {

struct PreliminaryNeed {
    double KolBrutto = 0; // Need_KolBrutto
    double Otpadak = 0;   // Need_Otpadak
    double Tocki = 0;     // Need_Tocki: points, or a price when negative
};

struct PreliminaryLine {
    double Kol = 0;
    double EdCena = 0;
    double ProdCena = 0;
};

// recKol is the product quantity the recipe is written for; kol the quantity to break down,
// pointPrice the price of one point, markUp the percent. Results are rounded up to the masks'
// decimals. A recipe quantity of 0 gives quantity 0.
PreliminaryLine ComputePreliminaryNeed(const PreliminaryNeed& need, double recKol, double kol,
                                       double pointPrice, double markUp,
                                       const std::string& quantityMask,
                                       const std::string& priceMask);

// Share of a material in its product's quantity (percent) and its unit price; 0 where the
// divisor is 0.
double BreakdownShare(double kol, double kolGl);
double BreakdownUnitPrice(double stoinost, double kol);

} // namespace printing
