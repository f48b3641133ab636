// The save of an offer, order, export note or proforma ("Запис"): the checks in their order, the
// number from the kind's counter, the totals, the rows, the send, the mark on the source
// proforma and the step after it.
#pragma once
#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace sales {

class TProforma;

// Runs the save; true when the document was stored. A check that refuses leaves the window as
// it was; a refused build or send stores nothing and keeps the window, its lines and the number
// it drew.
bool SaveProforma(TProforma& form);

// The orders' special counter: the month's base, "YYYYMM000" of the accounting date.
std::string OrderCounterBase(core::DateTime accountingDate);
// The value the counter is raised to: the base when the counter text holds no number of the
// month (does not contain the base) and is smaller than it; nothing otherwise.
std::optional<std::string> RaisedOrderCounter(const std::string& counter, const std::string& base);

// Marks the proforma used by the document numbered usedIn: its Used raised by one and UsedInFakt
// set, through the server's checked write. False when the proforma is not in the register or
// the write was refused.
bool MarkProformaUsed(const std::string& proforma, const std::string& usedIn);

} // namespace sales
