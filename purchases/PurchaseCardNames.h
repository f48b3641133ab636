// The name of a catalogue card as the purchase windows show it (materials, services, assets,
// units), looked up by its number.
#pragma once
#include <string>

namespace purchases {

// The field of the card of alias FBDATA with the number; "" when there is none.
std::string CardName(const char* table, const char* field, const std::string& key);

} // namespace purchases
