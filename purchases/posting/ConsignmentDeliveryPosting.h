// The protocol of goods received on consignment (9750) on the server: its postings kept off the
// balance sheet, built from its rows, and its register row (ConsiPrt) written once it is stored
// and removed when it is reversed.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace data {
class Session;
}

namespace purchases {

inline constexpr int kConsignmentDeliveryNed = 9750;

// Every goods line (9751) posts Dt its received-stock path (Smetka, An1-An5: the off-balance
// account of consignment code 1 or 2), Kt its consignor path (Smetka_Pr, An1_Pr-An5_Pr: code 3
// or 4), its value times the header's rate (1 when 0) with its quantity on both sides. The head
// posts nothing.
ledger::BuiltDocument BuildConsignmentDelivery(data::Session& db,
                                               const std::vector<ledger::DocumentRow>& rows);

// Posted with the right of 1/975/9750. After the store the protocol's number goes into ConsiPrt
// for its supplier (a number the supplier has used already refuses the save); after a reversal
// the row goes again, so the number may be used once more.
ledger::DocumentType ConsignmentDeliveryType();

} // namespace purchases
