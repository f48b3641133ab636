// The check of a period's VAT ledger against the postings: the VAT of each ledger row beside the
// VAT its document posted to the firm's VAT account in the month, previewed as a report.
#pragma once
namespace data {
class MemTable;
}

namespace vat {

struct VatLedgerCheckFlags {
    bool Flagged = false;    // a ledger row of the period has a storno flag
    bool Unnumbered = false; // a ledger row of the period has RNom 0
};

enum class VatLedgerCheckRead { Ok, NoAccount, NoData };

// Reads both sides of the sales (or purchase) ledger of year/month and merges them by archive
// number into rows (RNOM, VIDDOC, DSar1, DSar2, DNDoc, DDataDoc, DDS: the ledger side; NED, Sar1,
// Sar2, NDoc, DataDoc, Suma: the posting side; ordered by RNOM, DNDoc); differencesOnly leaves
// out the documents whose VAT agrees on both sides.
VatLedgerCheckRead ReadVatLedgerCheck(int year, int month, bool sales, bool differencesOnly,
                                      data::MemTable& rows, VatLedgerCheckFlags& flags);

// "Проверка на дневника по ДДС": asks the kind of the report, reads the check and previews it.
void CheckVatLedgerAgainstPostings(int year, int month, bool sales);

} // namespace vat
