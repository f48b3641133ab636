// The sale prices the import window read, sent to the server in one call and answered per row.
#pragma once
#include <vector>

#include "exchange/posting/SalePriceImport.h"

namespace exchange {

// Throws core::Error with the server's refusal (a user without the price lists' right).
std::vector<SalePriceAnswer> SendSalePrices(const std::vector<SalePriceRow>& rows);

} // namespace exchange
