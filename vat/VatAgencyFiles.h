// The VAT files for the revenue agency of a tax period from 2007 on: Prodagbi.txt, Pokupki.txt,
// Deklar.txt and, with intra-Community supplies, Vies.txt, in Windows-1251 with CR LF after
// every record. The ledgers are renumbered first; every row is read through the server page by
// page, each page taken in parts as the server reads it, checked and written as it arrives into
// temporary files, which are put in place together only when every row, the return and every
// VIES group passed.
#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "vat/VatFileFields.h"

namespace vat {

// The ledgers or the return could not be read; the message begins with
// "Грешка при четене на данните: ".
class VatFileReadError : public VatFileError {
public:
    using VatFileError::VatFileError;
};

// The items of table Firma the files carry, trimmed; Dn without blanks.
struct VatAgencyFirm {
    std::string Dn, Name, Address;
    std::string PersonEgn, PersonName, PersonCapacity, PersonCity, PersonPostcode, PersonAddress;
};
// From the session's firm data; throws VatFileError "Не е посочен VAT номер в настойките!..."
// without an own VAT number.
VatAgencyFirm ReadVatAgencyFirm();

struct VatAgencyFilesWritten {
    std::int64_t SalesLines = 0, PurchaseLines = 0;
    int ViesLines = 0; // 0: no Vies.txt
};

// Writes the files of (Year, Period) into Directory. Cells are the stored return's cells by
// name; nullopt is the empty output (no ledger row, every cell 0, no Vies.txt). Throws
// VatFileError with the message to show (nothing written), VatFileReadError, or
// VatFileWriteError (the directory as it was). PageRows: the most rows one call reads.
VatAgencyFilesWritten WriteVatAgencyFiles(int Year, int Period, const std::string& Directory,
                                          const VatAgencyFirm& Firm,
                                          const std::optional<std::map<std::string, double>>& Cells,
                                          int PageRows = 20000);

// The writer of feature 579 for 2007 on: the two questions, the renumbering of both ledgers in
// the chosen order, the stored return (or the empty output), the files and the closing message.
void CreateVatFiles(int Year, int Period, const std::string& Directory);

} // namespace vat
