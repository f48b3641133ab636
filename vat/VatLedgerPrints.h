// The current sales and purchase ledger prints (years from 2007, and the ledger imported from the
// revenue agency): the server renumbers the ledger in the chosen order (a closed period keeps the
// numbers it was filed with), the rows are read in that order and previewed in the layout of the
// year.
#pragma once
#include <memory>
#include <string>

namespace data {
class MemTable;
}

namespace vat {

// Sort codes of the ledger prints and listings.
constexpr int kSortByDate = 1000;     // purchases: date of entry
constexpr int kSortChronology = 2000; // chronology
constexpr int kSortByDocument = 3000; // sales: document number
constexpr int kSortByCustomer = 4000; // customer, then number
constexpr int kSortByDateNumber = 5000;

// The renumbering order sent with a purchase print's sort code.
int PurchaseRenumberingCode(int Sort);

// How a ledger of a period is numbered before its print.
enum class LedgerNumbering {
    Renumber, // the server numbers the rows in the print's order
    Keep,     // a closed period whose rows all carry numbers: they stay and order the print
};
// Keep when the period is closed (DDSFINISH) and no row of ledger kind `vid` lacks a number.
LedgerNumbering LedgerNumberingOf(int Year, int Period, int vid);

// The statements of the prints, with the values :godina, :period (:vid for purchases) and, when
// the threshold is above 0, :threshold; the threshold 0 adds no condition.
std::string SalesLedgerSql(int Sort, double Threshold, bool OnlyCounter1, bool KeepNumbers);
std::string PurchaseLedgerSql(int Sort, double Threshold, bool KeepNumbers);

// Reads the rows of a print; false with the reason when the server refuses the statement.
bool ReadSalesLedger(int Year, int Period, int Sort, double Threshold, bool OnlyCounter1,
                     bool KeepNumbers, std::unique_ptr<data::MemTable>& rows, std::string& reason);
bool ReadPurchaseLedger(int Year, int Period, bool Imported, int Sort, double Threshold,
                        bool KeepNumbers, std::unique_ptr<data::MemTable>& rows,
                        std::string& reason);

void PrintSalesLedger2007(int Year, int Period, const std::string& FromDate,
                          const std::string& ToDate, int Sort, double Threshold, bool OnlyCounter1);
void PrintPurchaseLedger2007(int Year, int Period, const std::string& FromDate,
                             const std::string& ToDate, bool Imported, double Threshold, int Sort);

} // namespace vat
