// The purchase invoice's row kinds as its window keeps them: how many items each kind holds and
// what a row adds into the invoice's running totals (quantity, value, VAT, value with VAT).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace purchases {

// The kinds of the invoice's rows (TipRec), besides the head (10) and the VAT-ledger record (3).
enum class InvoiceRowKind : std::int64_t {
    Goods = 11,
    Service = 12,
    FreeText = 14,
    Asset = 15,
    Consignment = 25,
    FromProtocol = 97151,
};

// The kind of a TipRec text; false for any other text.
bool InvoiceRowKindOf(const std::string& tipRec, InvoiceRowKind& kind);

// The items of a full row of the kind. A goods-under-protocol row holds 29 from the chooser, 27
// from the delivered-goods dialog and 21 from the conversion at save.
std::size_t InvoiceRowItems(InvoiceRowKind kind);

// What a row adds into the running totals; taken off again, exactly, when the row goes.
struct RowContribution {
    double Kol = 0, Sum = 0, DDS = 0;
    double Total() const { return Sum + DDS; }
};

// The kind's contribution: goods quantity, value and VAT; a service, an asset, a consignment row
// value and VAT; a row under a protocol quantity, value and VAT; free text nothing. A value that
// does not read as a number adds 0.
RowContribution ContributionOf(InvoiceRowKind kind, const std::vector<std::string>& items);

} // namespace purchases
