// The return from a shop to a warehouse (311) on the server: the delivery's postings mirrored,
// the number drawn when the workstation sends none, and the register of return numbers
// (MMagazinBack) written in the save's transaction and cleared by its reversal.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace data {
class Session;
}

namespace shop {

inline constexpr int kReturnNed = 311;
inline constexpr const char* kReturnRegister = "MMagazinBack";
inline constexpr const char* kReturnCounter = "Mag_Back";
inline constexpr const char* kReturnNumberTaken = "Съществува документ с номер ";

// Per row, its amounts sent negated: Dt the row's warehouse path with the warehouse value and the
// quantity, Dt the markup path with the markup, Dt the shop VAT path with the VAT, each against Kt
// the shop path. Refused: no shop accounts set, a row whose sale value is not the sum of its three
// parts in stotinki, a row that returns nothing. An empty number is drawn from Mag_Back, passing
// over the numbers the register holds.
ledger::BuiltDocument BuildReturn(data::Session& db, const std::vector<ledger::DocumentRow>& rows);

// The MMagazinBack row of the stored return; a number the register holds refuses the save.
void StoreReturn(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                 const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);
// The reversal takes the return's number off the register.
void ReverseReturn(data::Session& db, const ledger::StoredDocument& original,
                   const ledger::StoredDocument& reversal);

// Posting needs the right of feature 1/706/311.
ledger::DocumentType ReturnType();

} // namespace shop
