// PrnVOP_Protokol: the head and rows of the VAT protocol of an intra-Community acquisition, built
// from the posted purchase protocol (9713), the supplier it names and the firm's data.
#pragma once
#include "platform/data/DataForward.h"
#include "server/api/TServerMethods1Ops.h"

namespace vat {

// The head (SklRazpOb) and rows (SklRazp) of the protocol of the document with the archive
// numbers; false when there is no such purchase protocol. The self-assessed VAT is spread over
// the rows by their tax base, the last row taking what rounding leaves.
bool BuildVopProtocol(data::Session& db, int year, int month, std::int64_t sar1, std::int64_t sar2,
                      data::MemTable& head, data::MemTable& rows, std::string& invoiceNumber,
                      std::string& invoiceDate);

void RegisterVatProtocolOperations(server::TServerMethods1Registry& registry);

} // namespace vat
