// The contract pick list of the document windows.
#pragma once
#include <string>

namespace trade {

// The code prompt "N Договор" over the contracts (DBKart.Dogovori) with their pick list and
// card file 4/702/793. ContractId becomes the chosen number, "0" when none was chosen (also on
// "Изход"), and is kept in the session's LastContractId.
void PickContract(std::string& ContractId);

} // namespace trade
