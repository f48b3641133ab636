// The contract's discount limits, amount and next invoice dates.
#include "contracts/posting/ContractTerms.h"

#include <cmath>

namespace contracts {

// Computes a service contract's amount and the dates and sum of its next invoice from the
// arguments alone. ContractAmount passes each line's discount through LimitDiscount first;
// NextInvoiceOf takes its charged months from ChargedMonths.
double LimitDiscount(int otstMes, double otstPr, int period) {
    if (otstMes == kDiscountMonths)
        return otstPr >= period ? 0 : otstPr;
    return otstPr >= 100 ? 0 : otstPr;
}

double ContractAmount(int period, int otstMes, const std::vector<ContractLine>& lines) {
    double sum = 0;
    for (const ContractLine& l : lines) {
        const double discount = LimitDiscount(otstMes, l.OtstPr, period);
        // For 2 x 10 over 12 months, 2 free months give 200 and 10 percent gives 216.
        if (otstMes == kDiscountMonths)
            sum += l.Broi * l.Cena * (period - discount);
        else
            sum += l.Broi * l.Cena * period - l.Broi * l.Cena * period * discount / 100;
    }
    return sum;
}

int ChargedMonths(int period, int otstMes, double otstPr) {
    // otstMes is 0 for a percentage, so the product vanishes and the whole period is charged.
    return period - static_cast<int>(std::lround(otstMes * otstPr));
}

namespace {

// One month on from 28.02 is 28.03; keepMonthEnd moves it to 31.03.
core::DateTime MonthsOn(core::DateTime from, int months, bool keepMonthEnd) {
    const core::DateTime d = core::IncMonth(from, months);
    return keepMonthEnd ? core::EndOfMonth(d) : d;
}

} // namespace

NextInvoice NextInvoiceOf(core::DateTime faktDo, int period, int meecFakturirane, int otstMes,
                          double otstPr, int calcSuma, double suma) {
    NextInvoice n;
    const core::DateTime day = core::DateOf(faktDo);
    const bool monthEnd = core::EndOfMonth(day) == day;
    n.Meseci = ChargedMonths(period, otstMes, otstPr);
    // With 1 the invoice falls due on the day itself, with 2 one month later.
    n.DataFakt = core::IncMonth(day, meecFakturirane - 1);
    n.BData = core::IncDay(day, 1);
    n.EData = MonthsOn(day, n.Meseci, monthEnd);
    n.REData = MonthsOn(day, period, monthEnd);
    if (calcSuma == kSumPerDay) {
        const core::DateParts b = core::DecodeDate(n.BData);
        // Only the days of the first invoiced month count, however many months are charged: 5 a
        // day from 1 April gives 150.
        n.Suma = core::DaysInMonth(b.year, b.month) * suma;
    } else {
        n.Suma = suma;
    }
    return n;
}

} // namespace contracts
