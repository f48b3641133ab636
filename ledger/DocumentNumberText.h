// The text of a document number as registers store it: the counter's number after a prefix,
// both within ten characters. Shared by the windows that draw numbers and the server's saves.
#pragma once
#include <cstdint>
#include <string>

namespace ledger {

// N in decimal after the prefix, the prefix losing as many leading characters as needed for
// both to have at most 10 characters.
std::string DocumentNumberText(const std::string& Prefix, std::int64_t N);

} // namespace ledger
