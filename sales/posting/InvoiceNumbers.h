// The numbers of the sales invoices (counter NumFakt_Prod, register F_PROD), which the law keeps
// continuous: the text of a number, the counter's registration as one kept without gaps, the
// reading of an invoice's number into the counter's spelling, and its confirmation by the save.
#pragma once
#include "catalogs/posting/DocumentNumberText.h"
#include "catalogs/posting/NumberReservations.h"
#include "platform/core/DateTime.h"
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace data {
class Session;
}
namespace ledger {
struct StoredDocument;
}

namespace sales {

inline constexpr const char* kInvoiceCounterTable = "NumFakt_Prod";
inline constexpr const char* kInvoiceRegisterTable = "F_PROD";

using catalogs::DocumentNumberText;

// Registers NumFakt_Prod as a counter kept without gaps, drawn by the users of the given
// document kinds (those whose saves write F_PROD; their types registered first) besides the
// users of kinds registered before. Its spelling takes the invoice prefix, setting
// 1/703/789/3019.
void RegisterInvoiceCounter(const std::vector<int>& kinds);

// The invoice number the text stands for, in the counter's spelling; none when it stands for
// none.
std::optional<catalogs::CounterNumber> ReadInvoiceNumber(data::Session& db,
                                                         const std::string& nDoc);

// In the save's transaction: reads the invoice's number into the counter's spelling (refusing a
// text that is no number, naming the form), refuses a number F_PROD holds in any spelling, and
// confirms the number for the saving session, drawn or typed. Throws when another session holds
// it. The number as the register is to store it.
catalogs::CounterNumber ConfirmInvoiceNumber(data::Session& db, const std::string& nDoc,
                                             const std::string& session);

// What F_PROD keeps of an invoice another subsystem's document issues.
struct InvoiceRegisterRow {
    std::string Customer;
    core::DateTime Date{};
    double Total = 0, Vat = 0;
};

// In the save's transaction of a document issued as a sales invoice: its number confirmed as
// ConfirmInvoiceNumber does, then its row in F_PROD, so that no sales invoice takes it again.
void RegisterInvoiceNumber(data::Session& db, const std::string& nDoc,
                           const InvoiceRegisterRow& row, const ledger::StoredDocument& stored);

} // namespace sales
