// The targets of the shell's, the server access's and the shared helpers' feature rows that are
// not registered yet, each with the reason. Take a target off when it is built.
#pragma once
#include <map>
#include <string>

namespace app {

inline const std::map<std::string, std::string> kShellTargetsNotBuilt = {
    {"OpenPurchaseInvoiceForm", "the purchase invoice window is not built"},
    {"OpenPurchaseProtocolForm", "the purchase protocol window is not built"},
    {"SwapMesoFieldGroups", "the field-group swap of the catalogue is not built"},
    {"CheckFiscalPrinterClock", "needs the fiscal printer's device, which is not built"},
    {"OpenForm713Dialog", "its dialog is not built"},
};

} // namespace app
