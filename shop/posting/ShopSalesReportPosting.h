// The shop's sales report (307) on the server: the goods sold leave the shop account at their
// sale value (the warehouse value to the row's account, the markup and VAT reversed), the cash
// handed in goes to the MOL's liabilities account against revenue and VAT, the number is drawn
// from the report's own counter, its register (MMagazinOTC) written in the save's transaction and
// cleared by its reversal (an invoice's number stays in F_PROD); the VAT ledger row (kind 3) is
// written by the VAT ledger's writer.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace data {
class Session;
}

namespace shop {

inline constexpr int kSalesReportNed = 307;
inline constexpr const char* kSalesReportRegister = "MMagazinOTC";
inline constexpr const char* kSalesReportCounter = "MMagazinOTCCount";
inline constexpr const char* kSalesReportNumberTaken = "Съществува такъв номер искане !";
inline constexpr const char* kSalesReportInvoiceNumberMissing =
    "Отчетът като фактура няма номер от фактурите за продажба!";

// Per row 3072: Dt the row's account Smetka with Sklad_st2 and the quantity, Dt the markup and the
// shop VAT accounts at the shop's levels with the markup and the VAT, each Kt the shop account at
// the shop's levels; the cash: Dt ZadSmetka at the head's MOL with Value2, Kt PrihodiSmetka with
// Value2 less the VAT and Kt Sm4532 with the VAT (a row without VAT: all to revenue). A row 3073
// (kept by MOL only) posts its total the same way at the MOL's level, its net value debited to
// revenue, so that revenue keeps the markup as with rows whose account is the revenue account.
// Issued as an invoice ("Документ ФАКТУРА") the report carries a number of the sales invoices'
// counter (NumFakt_Prod), confirmed and written into F_PROD in the save's transaction.
// Refused: no shop accounts, no liabilities or revenue account for the cash, a row whose Value2
// is not the sum of its parts in stotinki, a row without quantity, a report without rows or
// mixing rows and a total, an invoice without its number.
ledger::BuiltDocument BuildSalesReport(data::Session& db,
                                       const std::vector<ledger::DocumentRow>& rows);

// Posting needs the right of feature 1/706/307; the VAT ledger row is kind 3.
ledger::DocumentType SalesReportType();

} // namespace shop
