// What a service contract's terms give: the discount within its limits, the contract's amount
// per invoicing period and, from the date it is invoiced up to, its next invoice's dates.
#pragma once
#include <string>
#include <vector>

#include "platform/core/DateTime.h"

namespace contracts {

inline constexpr int kDiscountPercent = 0; // OTST_MES: OTST_PR is a percentage
inline constexpr int kDiscountMonths = 1;  // OTST_MES: OTST_PR is a number of free months
inline constexpr int kSumConstant = 0;     // Calc_Suma: SUMA per period
inline constexpr int kSumPerDay = 1;       // Calc_Suma: SUMA per day of the invoiced month

struct ContractLine {
    int NRed = 0;
    std::string IdUsl;
    double Broi = 1, Cena = 0, OtstPr = 0;
};

// A percentage of 100 or more, or free months as many as the period or more, become 0.
double LimitDiscount(int otstMes, double otstPr, int period);

// SUMA: the sum over the lines of BROI x CENA x PERIOD less the line's discount, each line's
// discount taken within its limits.
double ContractAmount(int period, int otstMes, const std::vector<ContractLine>& lines);

// The months an invoice charges: the period less the free months.
int ChargedMonths(int period, int otstMes, double otstPr);

struct NextInvoice {
    core::DateTime DataFakt{}; // when it falls due
    core::DateTime BData{};    // the first day invoiced
    core::DateTime EData{};    // the last day charged
    core::DateTime REData{};   // the new invoiced-up-to date
    int Meseci = 0;
    double Suma = 0;
};

// From FAKT_DO; both end dates stay on a month's last day when FAKT_DO is one.
NextInvoice NextInvoiceOf(core::DateTime faktDo, int period, int meecFakturirane, int otstMes,
                          double otstPr, int calcSuma, double suma);

} // namespace contracts
