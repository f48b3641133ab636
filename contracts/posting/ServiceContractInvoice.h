// The invoice of one group of due service contracts: its sales invoice (789) built from the
// contracts' lines, numbered, stored and the contracts moved on, in one transaction.
#pragma once
#include <string>
#include <vector>

namespace server {
class TServerMethods1Registry;
}

namespace contracts {

// One service line of the invoice as the contract's terms give it.
struct InvoiceServiceLine {
    double Quantity = 0, Price = 0, Gross = 0, Discount = 0, Amount = 0, Vat = 0;
};

// quantity BROI x PERIOD (per day: the days of the month invoiced), gross price x quantity,
// the discount of free months CENA x BROI x OTST_PR or the percent of the gross, VAT of the
// rest; the price and the discount rounded up to the price decimals, the amount and the VAT to
// the amount decimals.
InvoiceServiceLine ServiceLineOf(double broi, double cena, double otstPr, int period, int otstMes,
                                 int calcSuma, int daysInMonth, double prDDS, bool chargeVat,
                                 int priceDecimals = 2, int amountDecimals = 2);

void RegisterServiceContractInvoice(server::TServerMethods1Registry& registry);

} // namespace contracts
