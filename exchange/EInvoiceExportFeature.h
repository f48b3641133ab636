// The e-invoice export of the menu (5/50/567): the period asked, the archive built by the
// server, saved into the folder the user picks, the refused invoices listed and the posted
// protocol's after-save step.
#pragma once

namespace exchange {

void ExportEInvoicesViaServer();

} // namespace exchange
