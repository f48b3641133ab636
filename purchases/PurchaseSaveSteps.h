// The steps a purchase invoice's rows go through before they are saved: the goods of an invoice
// by protocol turned into rows under the protocol, each row's VAT and unit price recalculated,
// the rows' sums compared with the header, the value each row carries into cost with the
// services spread over the goods below them. Plain code over a copy of the window's rows.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "purchases/PurchaseRowStore.h"

namespace purchases {

using SaveRows = std::vector<InvoiceRow>;

// What the VAT recalculation reads besides the rows.
struct VatRecalcInput {
    core::DateTime SchDate{};
    std::string VidDoc, Deal;
    std::string AmountMask;
    // The catalogue rate (PrDDs) of a material (Mat) or, for a service row, a service (Usl);
    // "" when the card is missing.
    std::function<std::string(InvoiceRowKind kind, const std::string& code)> CardRate;
};

// Each row's VAT from its base and rate (none before 2007, nor for document kinds 4-6 of deal
// 12), the VAT typed in a row of VAT-ledger column "2" kept, and each unit price := value /
// quantity (the value when there is no quantity).
void CalcDDSRedove(SaveRows& rows, const VatRecalcInput& in);

// The rows' sums against the header's: the differences of value and VAT as the currency mask
// shows them, and the largest row that can take them.
struct BalanceCheck {
    bool HasValue = false; // a row with a value (not only free text)
    double D = 0, G = 0;   // header minus rows: value, VAT
    bool Differs = false;  // either difference shows with the currency mask
    std::string Question;  // the question asked when it differs
};
BalanceCheck CheckEQ(const SaveRows& rows, double headerValue, double headerVat,
                     const std::string& currencyMask, const std::string& amountMask);
// Books the accepted differences on the row of the largest value among those that take them
// (goods, services outside VAT-ledger column "2", rows under a protocol). NoRow when no row
// takes them, EmptiesRow (with the row's line, from 1) when the difference would leave that row
// with no value or one of the other sign; the rows are then unchanged.
enum class DifferenceBooking { Booked, NoRow, EmptiesRow };
DifferenceBooking BookDifference(SaveRows& rows, const BalanceCheck& check, int* line = nullptr);

// The value each row carries into cost: goods and assets item 18, services item 16, rows under a
// protocol item 19 in leva (value × rate, amount mask).
void PutStOtzad(SaveRows& rows, double rate, const std::string& amountMask);
// A run of services directly above a block of goods is spread over the goods in proportion to
// their cost; the services then carry nothing themselves.
void RazpredStojn(SaveRows& rows);

// The book value of a quantity on a protocol path at the accounting date: quantity × value
// balance / quantity balance (0 when the quantity balance is 0).
using ProtocolBookValue = std::function<double(const std::string& path, double quantity)>;
// Every goods row becomes a row under the protocol of 21 items on the protocol account
// (the account of parameter row 20) at the end; the goods rows go.
void Convert11To97151(SaveRows& rows, const std::string& protocolAccount,
                      const ProtocolBookValue& bookValue);

} // namespace purchases
