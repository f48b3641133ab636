// Registers the fiscal printing settings only administrators write.
#include "printing/posting/FiscalSettings.h"

#include "printing/posting/FiscalCommandLine.h"
#include "server/api/ProtectedSettings.h"

namespace printing {

void RegisterFiscalSettings(server::ProtectedSettings& settings) {
    settings.Protect({
        {1, 703, 788, 81}, // FPrint's program
        {1, 703, 788, 82}, // the command file
        {1, 703, 800, 8},  // users without the dialog
        {1, 703, 800, 14}, // the device's control
        {1, 703, 800, 29}, // the copy SaleTemp.inp
    });
    // The closing commands, written into the command file as they are.
    for (const int vidNastr : {86, 87}) {
        server::ProtectedSetting s;
        s.Key = {1, 703, 788, vidNastr};
        s.Check = [](const std::string& value) {
            if (!value.empty())
                CheckFiscalCommandLine(value);
        };
        settings.Add(std::move(s));
    }
}

} // namespace printing
