// The new customers an agent leaves: the first line of the file written as a customer card
// through the card-file apply (its values bound), with the agent's customer group, price list
// 10, payment term 1 and payment direction 1; a number the catalogue holds is only logged.
#pragma once
#include <string>

#include "exchange/textimport/TextImport.h"

namespace exchange {

// True when the file's customer was written or skipped; false when the file could not be used.
bool ImportAgentCustomer(const std::string& path, const std::string& group, const ImportLog& log);

} // namespace exchange
