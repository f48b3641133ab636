// Feature 2/850/820, the entry to the manipulation of a period's VAT ledgers: from 2007 the
// manipulation window, up to 2006 the older ledger changed by row numbers through the server.
#pragma once
#include <string>

namespace vat {

// The feature: year, period, the backup summary and its question, then the window or the
// older ledger's manipulation loop.
void ManipulateVatLedgers();

// The row dialog loop of modes 1 to 3 (Kind 1 sales, 2 purchases; SecondRow 0 for one row).
void ManipulateOlderLedgerRows(int Year, int Period, int Kind, int Mode, int SecondRow,
                               int FirstRow);

// The changes of the older ledger, each through the server with its message.
void DeleteOlderLedgerRows(int Year, int Period, int Kind, int SecondRow, int FirstRow);
void AnnulOlderLedgerRows(int Year, int Period, int Kind, int SecondRow, int FirstRow);
void CorrectOlderLedgerTaxNumber(int Year, int Period, int Kind,
                                 const std::string& CurrentTaxNumber, int RowNo);
// What 0 the client, 1 the subject of the deal.
void CorrectOlderLedgerRowText(int Year, int Period, int Kind, int What, int RowNo);

} // namespace vat
