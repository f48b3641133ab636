// The lease contract entry (5656) on the server: each plot row debits the contracts account
// (setting 1) with the plot's area against the corresponding account (setting 3), and credits the
// rent-obligation account (setting 2) with the area and the rent against it, both on the levels
// contract, recipient, municipality-massif, locality and plot.
#pragma once

#include "ledger/posting/PostingTypes.h"

namespace contracts {

inline constexpr int kLeaseContractNed = 5656;
inline constexpr int kLeaseContractMenu1 = 1, kLeaseContractMenu2 = 565;
inline constexpr const char* kLeaseContractText = "Договор аренда на земя";
inline constexpr const char* kOwnerWithDash = "Номерът на собственика не може да съдържа \"-\"!";

// The account (Smetka) of the land-lease setting `kod`; "" when the row is not stored.
std::string LandLeaseAccount(data::Session& db, int kod);

ledger::DocumentType LeaseContractType();

} // namespace contracts
