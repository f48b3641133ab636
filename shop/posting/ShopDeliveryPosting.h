// The delivery into a shop (306) on the server: its postings built from its rows, the number
// drawn when the workstation sends none, and the register of delivery numbers (MMagazin)
// written in the save's transaction and cleared by its reversal.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace data {
class Session;
}

namespace shop {

inline constexpr int kDeliveryNed = 306;
inline constexpr const char* kDeliveryRegister = "MMagazin";
inline constexpr const char* kDeliveryCounter = "MMagazinCount";
inline constexpr const char* kNumberTaken = "Съществува такъв номер искане !";

// Per row: Dt the shop path, the sale value; Kt the row's warehouse path with the warehouse
// value and the quantity, Kt the markup path with the markup, Kt the shop VAT path with the VAT.
// Refused: no shop accounts set, a source code other than 1 (rows 3062) or 2 (rows 3063), a row
// whose sale value is not the sum of its three parts in stotinki. An empty number is drawn from
// MMagazinCount, passing over the numbers the register holds.
ledger::BuiltDocument BuildDelivery(data::Session& db,
                                    const std::vector<ledger::DocumentRow>& rows);

// The MMagazin row of the stored delivery; a number the register holds refuses the save.
void StoreDelivery(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                   const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);
// The reversal takes the delivery's number off the register.
void ReverseDelivery(data::Session& db, const ledger::StoredDocument& original,
                     const ledger::StoredDocument& reversal);

// Posting needs the right of feature 1/706/306.
ledger::DocumentType DeliveryType();

} // namespace shop
