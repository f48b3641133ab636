// The server's checks of the VAT ledgers: the invoice numbering of a period, the purchase ledger
// against the one imported from the revenue agency, and the two data operations that have no rule
// of their own (the collected-VAT import and the merge of a branch's ledgers), which refuse.
#pragma once
#include <cstdint>
#include <string>

#include "platform/data/DataForward.h"
#include "platform/data/DataStream.h"
#include "server/api/TServerMethods1Ops.h"

namespace vat {

// The findings of the numbering check of a period (the rows of the check's print): per counter
// the gaps and repeats of the sales ledger's own invoice numbers, the sales invoices of the
// period without a ledger row, and the purchase rows whose supplier and number repeat.
void BuildInvoiceNumberFindings(data::Session& db, int year, int period, data::MemTable& out);

// The differences between the purchase ledger (kind 2) and the imported one (kind 9) of the
// periods of the months from `from` to `to` (dates as "dd.mm.yyyy"). Throws core::Error for a
// date that cannot be read or a range that runs backwards or over more than ten years.
void BuildRevenueAgencyDifferences(data::Session& db, const std::string& from,
                                   const std::string& to, data::MemTable& out);

bool CheckFaktNums(const server::CallContext& ctx, server::FirmSession& firm,
                   const std::int32_t& Godina, const std::int32_t& NPer, data::Bytes& RSStream,
                   std::int64_t& RSize);
bool CheckNAPData(const server::CallContext& ctx, server::FirmSession& firm,
                  const std::string& BDate, const std::string& EDate, data::Bytes& RStream,
                  std::int64_t& RSize);
bool ImportIncasoDDS(const server::CallContext& ctx, server::FirmSession& firm,
                     const std::int32_t& God, const std::int32_t& Mes);
bool ObediniavaneDDS_NEW(const server::CallContext& ctx, server::FirmSession& firm,
                         const std::int32_t& God, const std::int32_t& Mes, const std::string& OBJ,
                         const bool& BezKlient);

// The refusal of the two operations without a rule.
extern const char* const kOperationWithoutRule;

// Registers the operations above.
void RegisterVatLedgerChecks(server::TServerMethods1Registry& registry);

} // namespace vat
