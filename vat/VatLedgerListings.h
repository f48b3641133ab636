// The VAT ledger prints of menu 3/308: the listings of the older ledgers (894, 895), the sales
// and purchase ledger chains (8971, 8972, 8973) with their hand-over to the current prints or to
// the older one-line ledgers, and those older prints.
#pragma once
#include <string>

namespace vat {

// The answers of a ledger print's chain.
struct LedgerPrintChoice {
    int Year = 0;
    int Period = 0;
    std::string FromDate, ToDate;
    int Sort = 0;
    double Threshold = 0;
    std::string ThresholdText;
    bool OnlyCounter1 = false;
};

// The chains of the ledger prints: year, VAT period with its dates, sort order, amount threshold
// and (sales, when the counter question is on) the counter filter, then the confirmation. True
// on confirmation with the summary window left open for the print; Exit closes it.
bool AskSalesLedgerPrint(LedgerPrintChoice& choice);
bool AskPurchaseLedgerPrint(LedgerPrintChoice& choice);

// Menu entries: the ledger prints (feature 8973 prints the imported purchase ledger) and the
// listings.
void PrintSalesLedger();
void PrintPurchaseLedger(int Feature);
void AskSalesLedgerListing();
void AskPurchaseLedgerListing();

void PrintSalesLedgerListing(int Year, int Period, const std::string& FromDate, int Sort,
                             const std::string& ToDate);
void PrintPurchaseLedgerListing(int Year, int Period, const std::string& FromDate, int Sort,
                                const std::string& ToDate);

void PrintSalesLedgerBefore2007(int Year, int Period, const std::string& FromDate,
                                bool OnlyCounter1, double Threshold, int Sort,
                                const std::string& ToDate);
void PrintPurchaseLedgerBefore2007(int Year, int Period, const std::string& FromDate,
                                   double Threshold, int Sort, const std::string& ToDate);

} // namespace vat
