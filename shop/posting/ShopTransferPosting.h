// The transfer between shops (308) on the server: the goods moved at sale prices from the giving
// shop's levels to the receiving shop's, the number drawn when the workstation sends none, and
// the register of transfer numbers (MMagazinPrem) written in the save's transaction and cleared
// by its reversal.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace data {
class Session;
}

namespace shop {

inline constexpr int kTransferNed = 308;
inline constexpr const char* kTransferRegister = "MMagazinPrem";
inline constexpr const char* kTransferCounter = "MMagazinPremCount";

// Per row 3082: Dt the shop account at the receiving levels, Kt at the giving levels, with the
// sale value and the quantity; the markup and VAT accounts the other way (Dt giving, Kt
// receiving). A total row 3083 moves the whole sum, markup and VAT the same way between the two
// MOLs. Refused: no shop accounts set, no receiving shop, a row whose sale value is not the sum of
// its net value, markup and VAT in stotinki (a total not above its markup and VAT), rows of both
// kinds, no rows, rows with VAT dated in no VAT period (DBSys.DDS_Period). An empty number is drawn
// from MMagazinPremCount past the register's numbers.
ledger::BuiltDocument BuildTransfer(data::Session& db,
                                    const std::vector<ledger::DocumentRow>& rows);

// The MMagazinPrem row of the stored transfer; a number the register holds refuses the save.
void StoreTransfer(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                   const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);
void ReverseTransfer(data::Session& db, const ledger::StoredDocument& original,
                     const ledger::StoredDocument& reversal);

// Posting needs the right of feature 1/706/308.
ledger::DocumentType TransferType();

} // namespace shop
