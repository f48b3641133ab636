// Reprints of posted documents named by their number: the number is asked through the
// report-parameter prompts, the document's identity is found in its register table, and the
// document type's print procedure prints it.
#pragma once
#include <string>

namespace printing {

// Sales invoice (register F_PROD): number, language for export invoices, copies, print kind or
// confirmation, each step with Back.
void ReprintSalesInvoiceByNumber(const std::string& Title);
// Sales protocol (S_ProtVal).
void ReprintSalesProtocolByNumber(const std::string& Title);
// Hand-over protocol (S_PROtIzp, always the local table); no summary window.
void ReprintIssueProtocolByNumber();
// Protocol of returned goods (S_ProtBack).
void ReprintReturnProtocolByNumber(const std::string& Title);
// Cash payment order (S_RKO, the local table) by number and year.
void ReprintCashPaymentOrderByNumber(const std::string& Title);
// Consignment delivery protocol (ConsiPrt) by supplier and number.
void ReprintConsignmentProtocolByNumber(const std::string& Title);
// Consignment protocol of returned goods (ConsiProtBAck, the local table).
void ReprintConsignmentReturnByNumber(const std::string& Title);

} // namespace printing
