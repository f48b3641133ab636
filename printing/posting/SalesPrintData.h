// The print data of a stored sales document, built on the server from its screen-document rows:
// the header values the print router decides by, the head dataset (one row) and the rows dataset
// of the print tables RPrintFakt and RPrintFaktP.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "ledger/posting/ArchiveNumbers.h"
#include "platform/core/Currency.h"
#include "printing/posting/DocumentTypeRight.h"

namespace data {
class MemTable;
class Session;
} // namespace data

namespace printing {

// The header values that come back beside the two datasets.
struct SalesPrintHeader {
    std::int32_t NoEkrD = 0;     // document type
    std::string UsrNom;          // number of the user who stored it
    std::string SendMailAddres;  // the customer's e-mail
    std::string SendMailSubject; // "MM.yyyy" of the document date, for invoices
    std::string SData;           // accounting date, dd.MM.yyyy
    std::string PfVidVal;        // currency code
    std::string DocCounter;      // "1": the second counter
    std::string PoFakt, FData;   // the invoice a note refers to, and its date
    std::string OLDZDL;          // the customer's previous debt
    std::string CustCountry;     // the customer's country code
    std::string HoldHeadSt;      // the head row's values joined by "@@"
    std::string DDSRejim;        // VAT regime
    std::string PredalSt;        // warehouse of the first goods line
    bool CustInvoiceFL = false;  // the customer is invoiced in the English layout
    double VKurs = 0;            // exchange rate
    core::Currency ObSum1;       // total with VAT
    std::int32_t VBroi = 0;      // payment way (1 cash)
};

struct SalesPrintRequest {
    std::int32_t PrnType = 0; // 0 copy, 1 original, 2 original and copy
    std::string Lang;         // "2": English names where the catalogues have them
};

// Most rows a printed document may have, and most bytes of either dataset's stream.
inline constexpr std::size_t kMaxPrintRows = 20000;
inline constexpr std::size_t kMaxPrintStreamBytes = 64u * 1024u * 1024u;

// The head dataset of the print data, with its fields and no row.
void MakeSalesPrintHead(data::MemTable& head);

// The document types whose print data is built here.
bool IsPrintableSalesDocument(int ned);

// Looks the document up by its archive numbers (daily array, then archive) and fills header,
// head and rows. False, with nothing filled, when there is no such document or it is no
// printable sales document. Throws core::Error for a document of more than kMaxPrintRows rows,
// and for one of a type mayRead refuses.
bool BuildSalesPrintData(data::Session& db, ledger::ArchiveNumbers arh,
                         const SalesPrintRequest& request, const DocumentTypeRight& mayRead,
                         SalesPrintHeader& header, data::MemTable& head, data::MemTable& rows);

// The document types that have an issue request to the warehouses: 789, 788 and 729.
bool IsIssueRequestDocument(int ned);

// The issue request of a stored sales document of type ned, looked up by its archive numbers
// (daily array, then archive): head gets one row per issuing warehouse in the order the
// warehouses first appear (PrNoSkl, PoZaiavka, MiastoSD, NomDoc, Date, PolNameZve, PolMol, PrMol,
// KrPol, Firma), rows one row per goods line (PrNoSkl, SarN, NoMat, NameMat, Mesure, Amount,
// Price, Value, Res1 to Res5). False, with nothing filled, when there is no such document or its
// type has no issue request. Throws core::Error for a document of more than kMaxPrintRows rows.
bool BuildSalesIssueRequestData(data::Session& db, int ned, ledger::ArchiveNumbers arh,
                                data::MemTable& head, data::MemTable& rows);

} // namespace printing
