// The sales invoices' counter kept without gaps.
#include "sales/posting/InvoiceNumbers.h"

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingBuilders.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace sales {

namespace {

std::string InvoicePrefix(data::Session& db) {
    const auto v = db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = "
                                      "703 AND Nomer = 789 AND VidNastr = 3019");
    return v.IsNull() ? std::string() : v.AsString();
}

catalogs::ContinuousCounter InvoiceCounter() {
    catalogs::ContinuousCounter counter;
    counter.Name = kInvoiceCounterTable;
    counter.Register = kInvoiceRegisterTable;
    counter.Prefix = &InvoicePrefix;
    return counter;
}

} // namespace

void RegisterInvoiceCounter(const std::vector<int>& kinds) {
    catalogs::ContinuousCounter counter = InvoiceCounter();
    for (const int ned : kinds)
        if (const auto type = ledger::FindDocumentType(ned))
            counter.Rights.push_back({type->RightL1, type->RightL2, type->RightL3});
    catalogs::RegisterContinuousCounter(std::move(counter));
}

std::optional<catalogs::CounterNumber> ReadInvoiceNumber(data::Session& db,
                                                         const std::string& nDoc) {
    return catalogs::ReadCounterNumber(db, InvoiceCounter(), nDoc);
}

catalogs::CounterNumber ConfirmInvoiceNumber(data::Session& db, const std::string& nDoc,
                                             const std::string& session) {
    const auto counter = InvoiceCounter();
    auto number = catalogs::CounterNumberOf(db, counter, nDoc);
    if (catalogs::RegisterHolds(db, counter, number.N))
        throw ledger::DocumentError("Съществуващ номер фактура за продажба!");
    catalogs::ConfirmDocumentNumber(db, kInvoiceCounterTable, number, session);
    return number;
}

} // namespace sales
