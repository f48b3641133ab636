// FPrint's command line syntax.
#include "printing/posting/FiscalCommandLine.h"

#include "platform/core/Error.h"

namespace printing {

namespace {

// Tests a line rule by rule and reports the first one broken. The throwing check only wraps that
// result, so both functions accept the same lines. Emptiness is tested first because later rules
// read the first and last characters.
constexpr std::string_view kHead = ",1,______,_,__;";

} // namespace

std::string FiscalCommandLineFault(std::string_view line) {
    if (line.empty())
        return "командният ред е празен";
    if (line.size() > kMaxFiscalCommandLine)
        return "командният ред е по-дълъг от " + std::to_string(kMaxFiscalCommandLine) + " байта";
    // The cast keeps Cyrillic bytes, negative where char is signed, from passing as control
    // characters.
    for (const char c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            return "командният ред съдържа нов ред или управляващ знак";
    if (line[0] < 'A' || line[0] > 'Z')
        return "командният ред трябва да започва с латинска главна буква (командата)";
    if (line.substr(1, kHead.size()) != kHead)
        return "след командата трябва да следва \",1,______,_,__;\"";
    // A bare letter with the head passes, as the head itself ends in ";".
    if (line.back() != ';')
        return "всяко поле на командния ред трябва да завършва с \";\"";
    return {};
}

void CheckFiscalCommandLine(std::string_view line) {
    const std::string fault = FiscalCommandLineFault(line);
    if (!fault.empty())
        throw core::Error("Невалиден команден ред за фискалния принтер: " + fault);
}

} // namespace printing
