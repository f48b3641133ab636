// The print of the e-invoice export protocol (5567) on TPrnEFakturaProt_Frm: picked from the
// posted protocols when none is given, each exported invoice's line read from its stored file.
#pragma once
#include <cstdint>

namespace printing {

// Sar1 + Sar2 = 0: the protocol is picked from a list of the posted ones.
void PrintEInvoiceExportProtocol(int Year, int Month, std::int64_t Sar1, std::int64_t Sar2);

// The print router's entry of type 5567.
void InstallEInvoiceProtocolPrint();

} // namespace printing
