// The sales invoices' counter kept without gaps.
#include "sales/posting/InvoiceNumbers.h"

#include <optional>
#include <vector>

#include "catalogs/NumberReservations.h"
#include "ledger/PostingBuilders.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"

namespace sales {

namespace {

std::string InvoicePrefix(data::Session& db) {
    const auto v = db.Db().QueryValue("SELECT Nastr FROM DBSys.ASYS WHERE VidRab = 1 AND SubRab = "
                                      "703 AND Nomer = 789 AND VidNastr = 3019");
    return v.IsNull() ? std::string() : v.AsString();
}

std::optional<std::int64_t> WholeNumber(const std::string& digits) {
    if (digits.empty() || digits.size() > 18 || digits[0] == '0' ||
        digits.find_first_not_of("0123456789") != std::string::npos)
        return std::nullopt;
    return std::stoll(digits);
}

// The counter numbers a number text may stand for: with the prefix first, then plain.
std::vector<std::int64_t> CandidatesOf(const std::string& text, const std::string& prefix) {
    std::vector<std::int64_t> out;
    if (!prefix.empty())
        for (std::size_t at = 0; at < text.size(); ++at)
            if (const auto n = WholeNumber(text.substr(at)))
                if (DocumentNumberText(prefix, *n) == text)
                    out.push_back(*n);
    if (const auto n = WholeNumber(text))
        out.push_back(*n);
    return out;
}

bool InRegister(data::Session& db, std::int64_t n) {
    const std::string prefix = InvoicePrefix(db);
    auto& d = db.Db();
    if (!d.QueryValue("SELECT 1 FROM DBSys.F_PROD WHERE NDoc = ?", {std::to_string(n)}).IsNull())
        return true;
    return !prefix.empty() && !d.QueryValue("SELECT 1 FROM DBSys.F_PROD WHERE NDoc = ?",
                                            {DocumentNumberText(prefix, n)})
                                   .IsNull();
}

} // namespace

void RegisterInvoiceCounter(const std::vector<int>& kinds) {
    catalogs::ContinuousCounter counter;
    counter.Name = kInvoiceCounterTable;
    for (const int ned : kinds)
        if (const auto type = ledger::FindDocumentType(ned))
            counter.Rights.push_back({type->RightL1, type->RightL2, type->RightL3});
    counter.Taken = &InRegister;
    catalogs::RegisterContinuousCounter(std::move(counter));
}

void ConfirmInvoiceNumber(data::Session& db, const std::string& nDoc, const std::string& session) {
    const std::string text = core::Trim(nDoc);
    catalogs::ConfirmDocumentNumber(db, kInvoiceCounterTable, CandidatesOf(text, InvoicePrefix(db)),
                                    session, text);
}

} // namespace sales
