// The inventory (313) on the server: the postings of its differences built from its rows, and
// the register of inventory numbers (MOpis) written in the same transaction.
#pragma once
#include <vector>

#include "ledger/posting/PostingTypes.h"

namespace warehouse {

inline constexpr int kInventoryNed = 313;

// Posting needs the right of feature 1/705/313. A reversal takes the postings off and keeps the
// register row: the number stays used until a new inventory of that number is stored, which
// then takes the register row over.
ledger::DocumentType InventoryType();

// A line (3132) posts Dt the account of Smetka with the levels of its side (AN1_60..AN5_60 in
// a minus row, which carries the inventory account there, else AN1..AN5) / Kt the account of
// Smetka60 with the other levels, its value (Stoinost), with the difference of the quantities
// on the stock side. A minus row with IsPrice2 "True" charges the shortage to the extra path
// (Dt Mej_smetka / Kt the inventory path), and with CashStat "True" the person pays it
// (Dt Mej_smetka60 / Kt Mej_smetka), the same amount. The header (3131) posts nothing.
ledger::BuiltDocument BuildInventory(data::Session& db,
                                     const std::vector<ledger::DocumentRow>& rows);

// The MOpis row of the stored inventory after the user's right to its warehouse is checked;
// DocumentError when it is refused, the number is missing or used by an inventory that is not
// reversed.
void StoreInventory(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                    const ledger::BuiltDocument& built, const ledger::StoredDocument& stored);

void RegisterInventoryType();

} // namespace warehouse
