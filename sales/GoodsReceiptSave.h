// The save of the retail-chain goods receipt ("Запис"): its number from the counter of its own,
// the header and line rows, the send and the step after it. The receipt posts nothing.
#pragma once
#include <optional>
#include <string>

#include "sales/InvoiceRecordSet.h"
#include "sales/posting/SecondInvoiceRowViews.h"

namespace data {
class DataSet;
}

namespace sales {

class TfmStok_BILLA;

// Appends the header (its 40 values as given, with the description of value 35 taken from the
// first line) and one row per line in their order: goods of sign 49 (33 values) and free text
// (2 values). A line of another sign, or a line value that is not a number, refuses the build
// with its message; nothing is appended after it.
InvoiceRecordResult BuildGoodsReceiptRecords(const second_invoice_rows::ReceiptHeaderWriter& header,
                                             data::DataSet& lines, data::DataSet& records);

// A new number of the receipt: the counter's next number while the register of the receipts
// holds it. Nothing, after the message, when kMaxTakenNumbers numbers in a row are taken.
std::optional<std::string> DrawGoodsReceiptNumber();

// Runs the save; true when the receipt was stored (the window is closed then). A refusal keeps
// the window, its lines and the number it drew.
bool SaveGoodsReceipt(TfmStok_BILLA& form);

} // namespace sales
