// Lists of numbers kept in text settings (document types, user numbers), matched item by item:
// "789" is listed in "301,789" but not in "7891".
#pragma once
#include <cstdint>
#include <string_view>

namespace documents {

// Whether the decimal NED is one of the items of List; items are separated by "," or ";" and
// blanks around them do not count.
bool DocumentTypeListed(std::string_view List, std::int64_t NED);
// Whether the user number is one of the ","-separated items of List (compared in lower case).
bool UserListed(std::string_view List, int UserNo);

} // namespace documents
