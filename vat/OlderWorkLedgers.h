// The working ledgers DnProd and DnPok of the session's Temp: per-period copies of the older VAT
// ledger S_DDDS (years up to 2006) that the older VAT files, the older return and the older
// ledger prints read; and the settings of the older VAT files.
#pragma once
#include <string>

namespace vat {

// Period −999 builds the whole year.
constexpr int kWholeYear = -999;

// The settings the older files and ledgers follow.
struct OlderVatFileModes {
    bool Bulstat = false;    // 4/802/880/502: identifiers by BULSTAT, else by tax number
    bool DigitsOnly = false; // 4/802/880/503: BULSTAT numbers keep their digits only
    std::string AmountMask;  // the program's amount mask (4/802/700/1)
};
// The two identifier settings from the workstation's settings, the mask from the session.
OlderVatFileModes ReadOlderVatFileModes();
// Whether the sales ledger may be narrowed to counter 1 (1/703/789/723 and its user list, as
// the session keeps it).
bool OlderVatCounterQuestion();

// The name of a document kind in MD; empty when the kind is absent.
std::string GetDocumentKindName(int Kind);

// Recreate and fill Temp.DnProd / Temp.DnPok from the rows of the year (and period) of the
// older ledger, read in one statement through the server. With OnlyCounter1 the sales
// invoices of the second counter are left out and the rows numbered 1, 2, 3 ... Throws
// core::Error when the rows cannot be read.
void BuildSalesWorkLedger(int Year, int Period, bool OnlyCounter1);
void BuildPurchaseWorkLedger(int Year, int Period);

} // namespace vat
