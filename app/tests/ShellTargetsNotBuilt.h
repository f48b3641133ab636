// The targets of the shell's, the server access's and the shared helpers' feature rows that are
// not registered yet, each with the reason. Take a target off when it is built.
#pragma once
#include <map>
#include <string>

namespace app {

inline const std::map<std::string, std::string> kShellTargetsNotBuilt = {
    {"CheckFiscalPrinterClock", "needs the fiscal printer's date and time commands, not built yet"},
    {"OpenForm713Dialog",
     "opens the catalogue window TForm713, of which nothing says what it shows or edits"},
};

} // namespace app
