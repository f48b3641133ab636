// The agents' cash receipts: each line of a payment file one receipt order (7073) "Платени
// фактури в брой", debit the cash account with the agent, credit the customer account with the
// customer and the invoice; a receipt the register holds for its year and number is skipped.
#pragma once
#include <string>

#include "exchange/textimport/TextImport.h"

namespace exchange {

// Import_TextPKO: true when every line was read (a line whose structure, date or amount cannot be
// read is logged and left out, and the next one read); nothing happens for a missing file.
bool Import_TextPKO(const std::string& FName, const ImportLog& log);

} // namespace exchange
