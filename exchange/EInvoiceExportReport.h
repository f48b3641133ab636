// The e-invoice export report (3/1567/568): period, client, invoice number and kind asked on one
// step chain, the rows read by the server and previewed on the protocol's layout.
#pragma once

namespace exchange {

void RunEInvoiceExportReport();

} // namespace exchange
