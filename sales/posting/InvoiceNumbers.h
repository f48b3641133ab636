// The numbers of the sales invoices (counter NumFakt_Prod, register F_PROD), which the law keeps
// continuous: the text of a number, the counter's registration as one kept without gaps, and
// the confirmation of an invoice's number by its save.
#pragma once
#include "ledger/DocumentNumberText.h"
#include <cstdint>
#include <string>
#include <vector>

namespace data {
class Session;
}

namespace sales {

inline constexpr const char* kInvoiceCounterTable = "NumFakt_Prod";

using ledger::DocumentNumberText;

// Registers NumFakt_Prod as a counter kept without gaps, drawn by the users of the given
// document kinds (those whose saves write F_PROD; their types registered first).
void RegisterInvoiceCounter(const std::vector<int>& kinds);

// In the save's transaction: confirms the counter number that the invoice's number text stands
// for (with the invoice prefix, setting 1/703/789/3019, or without) for the saving session.
// Throws when another session holds it.
void ConfirmInvoiceNumber(data::Session& db, const std::string& nDoc, const std::string& session);

} // namespace sales
