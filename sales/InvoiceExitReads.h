// The reads of the sales invoice's header on the usual road through its exits, built from what
// the header holds, so that a read-ahead asks them together where it has learnt nothing yet (the
// firm's first invoice of the kind) and the save asks its header's reads with its first read.
// The direction exit's reads are TNewOtsFAFakt::DirectionExitReads, defined here.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/net/WireBatch.h"

namespace sales {

class TNewOtsFAFakt;

// The header's deal and document kind: their row of the deals' table and their names.
std::vector<net::BatchedCall> InvoiceDealReads(const TNewOtsFAFakt& form);
// The unit's own account for the sale's account; none for an empty account or while the card
// array is not open in the session.
std::optional<net::BatchedCall> UnitAccountRead(const std::string& account);

} // namespace sales
