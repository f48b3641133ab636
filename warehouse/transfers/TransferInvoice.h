// The sales invoice made from a saved transfer: its lines from the transfer's lines, the
// invoice window opened for the user with FiscalFakt 2.
#pragma once
#include <string>
#include <vector>

namespace data {
class DataSet;
}

namespace warehouse {

class TPrem_form;

// Appends to the invoice's lines one line per transfer line: goods lines for the stock kinds 0,
// 1 and 2 (Wath 200, 205, 210), priced from the article's VAT and the line's sale value, a
// free-text line for a free-text line. Returns the names of the lines that are not invoiced
// (low-value items, work in progress).
std::vector<std::string> AppendInvoiceLinesFromTransfer(data::DataSet& transferLines,
                                                        const std::string& toSkl,
                                                        data::DataSet& invoiceLines);

// Opens the invoice with the transfer's lines and closes the transfer.
void MakeInvoiceFromTransfer(TPrem_form& f);

} // namespace warehouse
