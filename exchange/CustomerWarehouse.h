// The warehouse a saved customer gets when every customer has a warehouse of its number
// (4.702.777/77): written by the server.
#pragma once
#include <string>

namespace exchange {

// A warehouse of the customer's number named after it, its invoice contact as the accountable
// person; an existing one is renamed only when Overwrite (the card was edited). False when it
// exists and is kept, or the number is empty; a refusal of the server throws core::Error.
bool CreateWarehouseForCustomer(const std::string& Num, const std::string& Name,
                                const std::string& Mol, bool Overwrite);

} // namespace exchange
