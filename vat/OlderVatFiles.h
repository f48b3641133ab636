// The older VAT files for the revenue agency (years up to 2006) in the MIK code page: ETIKET.TXT,
// PRODAGBI.TXT and POKUPKI.TXT from the working ledgers, and DEKLAR.TXT of the older return.
// Every value is checked before a byte is written; the files of one call are written under
// temporary names and renamed together, so a refusal or a write error leaves the directory as
// it was.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"
#include "vat/OlderWorkLedgers.h"

namespace data {
class DataSet;
}

namespace vat {

// The items of table Firma the files read.
struct OlderVatFirm {
    std::string F_DN, F_BULSTAT, F_Text, FUpaln_lice, F_Tel, FBoss_Text, FBoss_Prof, FAddr_Text;
    core::DateTime FDDSPoslReg, FDDSPoslPrekr;
    int FNoKlon = 0;
};
// From the session's firm data; throws VatFileError "Липсват данните на фирмата (Firma)!" when
// the session has none, or naming an item that cannot be read.
OlderVatFirm ReadOlderVatFirm();

// The contents of the files (MIK bytes, CR LF after every record). Throw VatFileError naming the
// row and the field of a value that cannot be written.
std::string VatLabelFileText(const OlderVatFirm& Firm, const OlderVatFileModes& Modes, int Year,
                             int Month);
std::string SalesLedgerFileText(data::DataSet& DnProd, const OlderVatFirm& Firm,
                                const OlderVatFileModes& Modes);
std::string PurchaseLedgerFileText(data::DataSet& DnPok, const OlderVatFirm& Firm,
                                   const OlderVatFileModes& Modes);

// The cells of the older return that DEKLAR.TXT carries: monthly K_71, K_72, K_80; annual
// K_51, K_61, K_52.
struct OlderDeclaration {
    bool Annual = false;
    double Due = 0, Refund = 0, Paid = 0;
    std::string PaymentNumber;
    std::string PaymentDate; // "dd.MM.yyyy" as entered
};
std::string OlderDeclarationFileText(const OlderVatFirm& Firm, const OlderDeclaration& D);

// Throws VatFileError "Грешка при запис на файловете: " and the reason unless a file can be
// made in the directory; nothing stays behind.
void CheckVatFilesDirectory(const std::string& Directory);
// Writes the named files into the directory together: all of them or none. Throws VatFileError
// "Грешка при запис на файловете: " and the reason.
void WriteVatFilesTogether(const std::string& Directory,
                           const std::vector<std::pair<std::string, std::string>>& Files);

// Each builds and writes its file, shows a refusal or an error, and returns true on success.
bool WriteVatLabelFile(int Year, int Month, const std::string& Directory);
bool WriteSalesLedgerFile(const std::string& Directory);    // from Temp.DnProd
bool WritePurchaseLedgerFile(const std::string& Directory); // from Temp.DnPok
bool WriteOlderDeclarationFile(const OlderDeclaration& D, const std::string& Directory);

// Shows a refusal of the files (error box).
void ShowVatFileError(const std::string& Text);

} // namespace vat
