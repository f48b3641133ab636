// The sales invoices issued in a period with their payment status at a date (3/313/798): its
// steps, the rows of IzdadeniFaktLK (the server's in both modes) and the layout TIzdFLKRUF.
#pragma once
#include <string>

#include "platform/core/DateTime.h"

namespace trade {

// Previews the server's rows; "Няма  данни" in a box when the period has no invoices.
bool BuildIssuedInvoicesPaymentStatus(const std::string& Title, core::DateTime AtDate,
                                      core::DateTime To, core::DateTime From);

void ReportIssuedInvoicesPaymentStatus(const std::string& Title);

} // namespace trade
