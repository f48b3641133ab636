// What the print job of a sales document and its layouts share: the print data as the server
// returns it, the layout the document's type and the settings choose, the small readings of the
// header values, and the hooks to the prints of other parts of the program.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Currency.h"
#include "platform/core/DateTime.h"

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

// Writes the prefix and the head's total `All` in words of the currency into an empty `Slovom`
// (the server sends the total without its words).
void FillAmountInWords(data::MemTable& head, const std::string& currency,
                       const std::string& prefix = "СЛОВОМ: ");

// What the print calls in other parts of the program; a print not installed says so by name and
// the job goes on.
struct SalesPrintHooks {
    // The issue request of a sales document (archive numbers as 64-bit values).
    std::function<void(core::DateTime date, int ned, std::int64_t arh1, std::int64_t arh2)>
        PrintSalesIssueRequest;
    // The packing sheet of the customer.
    std::function<void(const std::string& customer)> PrintPackagingSheet;
    // The English invoice check; true when the English invoice printed.
    std::function<bool(const std::string& suffix, const SalesPrintHeader& h)> EnglishInvoiceCheck;
    // The order confirmation of an order (610, 710) for the customer NoCustK.
    std::function<void(const std::string& suffix, const std::string& noCustK,
                       const SalesPrintHeader& h)>
        OrderConfirmation;
    // The goods receipt for a retail chain of the chain print kind.
    std::function<void(const std::string& suffix, int prnKnd, const SalesPrintHeader& h)>
        ChainGoodsReceipt;
    // The overdue invoices of the customer up to the date.
    std::function<void(const std::string& customer, core::DateTime upTo, int a, int b,
                       const std::string& c, int d, int e, int f)>
        BuildCustomerLatePaymentsReport;
    // The invoice as text on the port.
    std::function<void(const std::string& suffix, const std::string& poFakt,
                       const std::string& fData, const std::string& port, bool creditReference)>
        PrintInvoiceDotMatrix;
    std::function<void(const std::string& suffix)> ExportPrintedInvoiceToTextFile;
};
void SetSalesPrintHooks(SalesPrintHooks hooks);
const SalesPrintHooks& GetSalesPrintHooks();

} // namespace printing
