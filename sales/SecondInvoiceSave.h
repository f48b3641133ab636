// The save of the second sales invoice ("Запис"), which the excise and retail-chain invoices
// share: the checks in their order, the number from the invoices' counter, the totals, the rows,
// the stock check, the send, the mark on the source proforma and the step after it.
#pragma once

namespace sales {

class TFAFakt;

// Runs the save; true when the invoice was stored. A check that refuses leaves the form as it
// was, apart from a drawn number; a refused build or send stores nothing and keeps the form and
// its lines.
bool SaveSecondInvoice(TFAFakt& form);

} // namespace sales
