// Yes-or-no answers from the settings.
#pragma once

namespace common {

// The firm is registered for VAT (setting 4/802/700 3).
bool IsFirmVatRegistered();
// The workstation's own setting reads "1" or "true" in any case; False for anything else.
bool IsNastrLocalTrue(int VidRab, int SubRab, int Nomer, int VidNastr);

} // namespace common
