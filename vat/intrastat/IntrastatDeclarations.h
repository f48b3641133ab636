// The numbers under which the Intrastat declarations were saved as files: one per year, month and
// flow, kept in Intrastat_DeclNom, and the flow's counter in Intrastat_Nom kept above them.
#pragma once
#include <cstdint>

#include "server/api/TServerMethods1Ops.h"

namespace data {
class Session;
}

namespace vat {

enum class DeclarationRecord { Recorded, NumberTaken };

// Inside the caller's transaction: NumberTaken (nothing written) when a row of another year or
// month of the flow holds the number; else the month's row appended when it has none (a row
// there is kept as it is) and the counter raised to the number when below it.
DeclarationRecord RecordDeclarationNumber(data::Session& db, int year, int month, int flow,
                                          std::int64_t number);

// For administrators and the holders of the flow's export (5/50/561 arrivals, 562 dispatches);
// false when refused, when the number is taken, or for a month, flow or number out of range.
bool RecordIntrastatDeclaration(const server::CallContext& ctx, server::FirmSession& firm,
                                const std::int32_t& Godina, const std::int32_t& Mesec,
                                const std::int32_t& Vid, const std::int32_t& DeclNom);

} // namespace vat
