// What the print job of a sales document and its layouts share: the print data as the server
// returns it, the layout the document's type and the settings choose and the small readings of
// the header values.
#pragma once
#include <memory>
#include <string>

#include "common/AmountInWords.h"
#include "platform/core/Currency.h"

namespace data {
class MemTable;
}

namespace printing {

// The header values of the print data, named as the server returns them.
struct SalesPrintHeader {
    int NoEkrD = 0;
    std::string UsrNom, SendMailAddres, SendMailSubject, SData, PfVidVal, DocCounter, PoFakt, FData,
        OLDZDL, CustCountry, HoldHeadSt, DDSRejim, PredalSt;
    bool CustInvoiceFL = false;
    double VKurs = 0;
    core::Currency ObSum1;
    int VBroi = 0;
};

// The print data of one document: the header values, the head rows (RPF) and the lines (RPFP).
struct SalesPrintData {
    SalesPrintHeader Header;
    std::unique_ptr<data::MemTable> Head;
    std::unique_ptr<data::MemTable> Rows;
};

// The layout that the document's type, its header values and the settings choose.
enum class SalesLayout {
    Order,        // TZUQZaiavka or TSabreluZaiavka
    PackList,     // TPrn_PackList
    Excise,       // TFmPrnFaktAkciz
    OtsFakt,      // TPrintOtsFakt
    OtsFaktLogo,  // TPrintOtsFakt_WithLogo
    Nusk,         // TNuskFaktFm
    SingleRow,    // TPrintOtsFaktSRow
    SingleRowBar, // TPrintOtsFaktSRow_BARCODE
    Row2007,      // TPrintOtsFaktSRow_2007
    Row2014,      // TPrintOtsFaktSRow_2014
};
SalesLayout ChooseSalesLayout(const SalesPrintHeader& h, int prnKnd);
// The class name of the layout (for the order: by setting 1/703/610/800).
std::string SalesLayoutClass(SalesLayout layout);

// Item index (from 0) of the header values joined by "@@"; "" when there are not so many.
std::string HeaderItem(const std::string& hold, int index);
// Item 69 of the header values as a number when there are more than 69 items, else 0.
int FiscalKindOf(const std::string& holdHeadSt);
// PoFakt names an invoice: neither blank nor "#".
bool HasCreditReference(const std::string& poFakt);
// name as one file name: every "/" and "\" made "_", every ".." and control character taken
// out; "" when nothing is left. The PDF of a mailed document is written under this name in the
// working folder.
std::string SafeBaseName(const std::string& name);

// The currency's names for the amount in words (common::CurrencyNamesOf); when Wid_Valuta does
// not hold it, says before the print that the words go without a currency name.
common::CurrencyNames CurrencyNamesOrSaid(const std::string& currency);

// Writes the prefix and the head's total `All` in words of the currency into an empty `Slovom`
// (the server sends the total without its words).
void FillAmountInWords(data::MemTable& head, const std::string& currency,
                       const std::string& prefix = "СЛОВОМ: ");

} // namespace printing
