// The targets of feature rows that are not registered yet, each with the reason: the shell's, the
// server access's and the shared helpers' rows; the rows of other subsystems that stay not built
// (the README's "What it does not do" gives the same reasons); and the rows a later issue builds.
// Take a target off when it is built.
#pragma once
#include <map>
#include <string>

namespace app {

inline const std::map<std::string, std::string> kShellTargetsNotBuilt = {
    {"CheckFiscalPrinterClock", "needs the fiscal printer's date and time commands, not built yet"},
    {"OpenForm713Dialog",
     "opens the catalogue window TForm713, of which nothing says what it shows or edits"},
};

// Rows of the other subsystems that keep their message: no table or description says what
// they edit or show.
inline const std::map<std::string, std::string> kTargetsNotBuilt = {
    {"TInteraktivMPS_Protokol_frm", "no description of the report's rows"},
    {"TTRZLinkNastr", "no table or description of the payroll link"},
    {"TFMKart_Perfo", "no table of perforations"},
    {"TFmKart_Complexity", "no table of complexities"},
    {"AskDocumentFolder", "no description of what the folder is asked for"},
};

// Rows that a later issue builds, with its tag.
inline const std::map<std::string, std::string> kTargetsOfLaterIssues = {
    // customer features
    // data exchange
};

} // namespace app
