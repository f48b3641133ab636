// The pick list of the posted e-invoice protocols, key "eFaktHelp".
#pragma once
#include <cstdint>

namespace printing {

// The protocol the user picks: its year, month and archive numbers; false when none is posted
// or nothing is picked.
bool PickEInvoiceProtocol(int& year, int& month, std::int64_t& sar1, std::int64_t& sar2);

} // namespace printing
