// The e-invoice export on the server (ExportToEFaktura): the bank-paid sales invoices of a period
// of the clients taking part, one file each in a zip archive, the protocol 5567 posted and the
// invoices marked exported, all in one transaction; and the protocol's document type.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "ledger/posting/PostingTypes.h"
#include "platform/core/DateTime.h"
#include "platform/data/Value.h"

namespace data {
class Session;
}
namespace server {
class TServerMethods1Registry;
}

namespace exchange {

inline constexpr int kEInvoiceProtocolNed = 5567;
inline constexpr const char* kEInvoiceCounter = "Num_EFaktura";

// What a run made: the archive with its name, the protocol's archive numbers (0 when none was
// posted) and the invoices refused with their reasons.
struct EInvoiceRun {
    std::string ArchiveName;
    data::Bytes Archive;
    std::vector<std::string> Exported;                        // the invoices' numbers
    std::vector<std::pair<std::string, std::string>> Refused; // number, reason
    std::int64_t Sar1 = 0, Sar2 = 0;
    int Godina = 0, Mesec = 0;
};

// "PelvaToeFaktura_" + yyyyMMdd + "-" + yyyyMMdd + ".zip".
std::string EInvoiceArchiveName(core::DateTime from, core::DateTime to);

// The run over the period in the session's open transaction, as `user`: false when no invoice
// qualifies (nothing written).
bool RunEInvoiceExport(data::Session& db, int user, core::DateTime from, core::DateTime to,
                       EInvoiceRun& run);

// The answer's stream: a dataset of rows Kind (1 the archive, 2 a refused invoice, 3 the
// protocol), Name, Note, Body and the protocol's Godina, Mesec, Sar1, Sar2.
data::Bytes EInvoiceRunStream(const EInvoiceRun& run);
EInvoiceRun ReadEInvoiceRunStream(const data::Bytes& stream);

// Whether the invoice's posted head names a payment way through a bank (NachPl Vid 2); false
// when the document or its head is missing.
bool EInvoicePaidByBank(data::Session& db, int godina, int mesec, int ned, std::int64_t sar1,
                        std::int64_t sar2);

// The protocol 5567: no postings, posted under the right of 5/50/567.
ledger::DocumentType EInvoiceProtocolType();

void RegisterEInvoiceExport(server::TServerMethods1Registry& registry);

} // namespace exchange
