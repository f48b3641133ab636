// The syntax of one line of FPrint's command file: a command letter, the fixed text
// ",1,______,_,__;" and fields each ended by ";", with no line breaks or control characters.
// The closing commands kept in the settings are checked against it when stored and when written.
#pragma once
#include <string>
#include <string_view>

namespace printing {

inline constexpr std::size_t kMaxFiscalCommandLine = 250;

// Empty when the text is one command line; otherwise the reason, in Bulgarian.
std::string FiscalCommandLineFault(std::string_view line);
// Throws core::Error naming the fault.
void CheckFiscalCommandLine(std::string_view line);

} // namespace printing
