// The structure tables of the print tables, kept in the firm's alias DBStruct.
#pragma once
#include <string_view>

namespace printing {

// Whether name (without regard to case) is one of the print structures.
bool IsPrintStructure(std::string_view name);

} // namespace printing
