// Numbers of new sales documents drawn from the server's counters: the shared drawing of
// common/DocumentNumbers under the names the sales windows use.
#pragma once

#include "common/DocumentNumbers.h"

#include "sales/posting/InvoiceNumbers.h"

namespace sales {

using common::DocumentNumberText;
using common::DrawDocumentNumber;
using common::HeldNumber;
using common::kMaxTakenNumbers;

} // namespace sales
