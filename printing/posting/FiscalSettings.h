// The fiscal printing settings that name files, programs and command lines, or choose the road
// a receipt takes: written by administrators only.
#pragma once

namespace server {
class ProtectedSettings;
}

namespace printing {

void RegisterFiscalSettings(server::ProtectedSettings& settings);

} // namespace printing
