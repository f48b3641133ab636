// The customer of a document looked up by number in the server's permanent customer card array
// (in local mode the same operation runs in-process over the local firm's Klienty).
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/net/WireBatch.h"

namespace data {
class MemTable;
}

namespace documents {

// The customer's card row into row (created anew); False when the number is not in the card
// file or the server refuses. The number is bound as a key value, never spliced into SQL.
bool FindCustomerCard(const std::string& number, std::unique_ptr<data::MemTable>& row);
// The read FindCustomerCard makes, to be asked ahead; none while the session has not opened the
// customers' card array.
std::optional<net::BatchedCall> CustomerCardRead(const std::string& number);

// The deal type that a customer's country gives: "1" for Bulgaria ("BG" or empty), "2" else.
std::string DealTypeForCountry(const std::string& country);

} // namespace documents
