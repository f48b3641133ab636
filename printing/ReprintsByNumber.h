// Reprints of posted sales documents named by their number: the Billa invoice, the proforma
// invoice, and the order, proforma or packing list with their sort, language and layout choices.
// Each asks its steps with the summary window open, finds the document's archive keys in its
// register and hands them to the print procedure.
#pragma once
#include <string>

namespace printing {

// The Billa invoice (register F_Prod): number, original or copy, confirmation.
void ReprintInvoiceBilla(const std::string& Title);
// The proforma invoice (register F_Proformi), posted as 628 or as 728.
void ReprintProformaByNumber(const std::string& Title);
// Kind 0 order (F_Zaiavki), 1 proforma (F_Proformi), 2 packing list (F_PackList).
void PrintOrderProformaOrPackList(const std::string& Title, int Kind);

// Registers the three procedures under their feature names and the proforma reprint as the
// document framework's target.
void InstallReprintsByNumber();

} // namespace printing
