// The checks and reconciliations of the VAT ledgers from the menus: the ledger against the
// postings on the VAT accounts (3/308/8969), the invoice numbering check (8970), the comparison
// with the revenue agency's ledger (8974), the collected-VAT import (2/891/893) and the merge of a
// branch's ledgers (2/850/825 and 826).
#pragma once
#include <memory>
#include <string>
#include <vector>

namespace data {
class MemTable;
}

namespace vat {

// One difference between a ledger row's document VAT and the postings of its document on the
// VAT accounts, as the comparison shows it: "4532 77- DDS:50 mst:45".
std::vector<std::string> VatLedgerPostingDifferences(int Year, int Period);

void CompareVatLedgerWithPostings(const std::string& Caption);
void PrintVatLedgerCheck(const std::string& Caption);
void CheckRevenueAgencyData();
void ImportIncasoVat();
void MergeVatLedgersOfBranch(bool WithoutCustomers);

} // namespace vat
