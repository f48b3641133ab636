// The copies of a VAT period's ledgers kept by the server: the backup and restore features with
// their questions, and the text describing the copies of a period.
#pragma once
#include <string>

namespace vat {

// Feature 2/850/818: asks the year and VAT period and has the server copy both ledgers.
void BackupVatLedgers();
// Feature 2/850/819: asks the year and VAT period and has the server put the copy back.
void RestoreVatLedgers();
// The state of the copies of a period: per ledger its latest copy time and row count.
void DescribeVatLedgerBackups(const std::string& Year, const std::string& Period,
                              std::string& Text);

} // namespace vat
