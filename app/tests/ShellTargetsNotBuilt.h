// The targets of the shell's, the server access's and the shared helpers' feature rows that are
// not registered yet, each with the reason. Take a target off when it is built.
#pragma once
#include <map>
#include <string>

namespace app {

inline const std::map<std::string, std::string> kShellTargetsNotBuilt = {
    {"SwapMesoFieldGroups",
     "asks the kind through the catalogue-code step of the report dialogs, not built yet"},
    {"CheckFiscalPrinterClock", "needs the fiscal printer's date and time commands, not built yet"},
    {"OpenForm713Dialog", "the catalogue window 713 comes with the catalogue card files"},
};

} // namespace app
