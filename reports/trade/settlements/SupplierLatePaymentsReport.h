// The suppliers' overdue invoices (3355) and late payments (3356) at a date: the server's rows
// under their layout; the report procedure that asks the parameters calls it.
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/DateTime.h"
#include "platform/data/DataForward.h"

namespace trade {

// Kind 1 the overdue invoices (TZUQLatePay), 2 the age columns (TPaymentFrm); ValueKind 1 in
// leva, 2 in currency; Summary prints kind 1's groups only. False after the message when there
// are no rows or they could not be loaded.
bool BuildSupplierLatePaymentsReport(const std::string& Supplier, int Kind, bool WithoutPaid,
                                     core::DateTime AtDate, int ValueKind, bool Summary);

// The server's stream of a settlement report into `into`; a stream that cannot be loaded shows
// "Възникна грешка при изтегляне на данните от TStream!" and gives false with nothing loaded.
bool LoadSettlementRows(std::unique_ptr<data::Stream>& stream, std::int64_t size, std::int64_t idx,
                        data::MemTable& into);

} // namespace trade
