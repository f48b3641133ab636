// The e-invoice export of the menu (5/50/567): the period asked, the archive built by the
// server, saved into the folder the user picks, the refused invoices listed and the posted
// protocol's after-save step.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace exchange {

void ExportEInvoicesViaServer();

// The same for a given period; with a folder the archive goes there without asking and the
// success is told as "Exported successfuly" (the test window's fixed run).
void ExportEInvoicesForPeriod(core::DateTime from, core::DateTime to, const std::string& folder);

} // namespace exchange
