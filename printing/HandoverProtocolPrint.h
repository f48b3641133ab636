// The goods hand-over protocol (9723) printed from its posted rows on the invoice layout
// TFmPrnFakt: the firm as supplier, the client side from the sales invoice its rows name, and
// with the workstation's setting 3/405/408/999 "1" a print without totals and money columns.
#pragma once
#include <cstdint>

namespace printing {

// The protocol of the year and month; a missing document, an empty protocol or a quantity or
// value that is not a number shows its message and previews nothing.
void PrintGoodsHandoverProtocol(int Godina, int Mesec, std::int64_t Sar1, std::int64_t Sar2);

// Registers the kind of the protocol (9723) with its print and its reprint.
void InstallHandoverProtocolPrint();

} // namespace printing
