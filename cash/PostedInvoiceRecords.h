// The records of posted invoices as the cash windows read them: a record of a posted document,
// and the payment method a posted sales invoice names in its header.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace cash {

// The first record of the posted document (of the kind when wantedKind is not 0): its kind,
// number and SUD; false when the fetch gave nothing.
bool FetchPostedRecord(int year, int month, int ned, std::int64_t sar1, std::int64_t sar2,
                       std::int64_t& tipRec, std::int64_t& no, std::string& sud,
                       std::int64_t wantedKind = 0);

// The register row of a sales invoice, with the payment method of its posted header when asked
// (a fetch of the document); nullopt when the register has no such invoice.
struct SalesInvoiceFacts {
    std::string OtData; // as the register gives it
    std::string NachPl; // empty when the posted header cannot be read
};
std::optional<SalesInvoiceFacts> SalesInvoiceRecord(const std::string& number, bool withMethod);

} // namespace cash
