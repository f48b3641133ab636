// The header reads of the sales invoice, built from the header as its exits make them.
#include "sales/InvoiceExitReads.h"

#include "common/ClientSession.h"
#include "common/EditHelpers.h"
#include "common/KartLookup.h"
#include "common/PostingContext.h"
#include "common/VatPeriods.h"
#include "documents/CustomerLookup.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "sales/InvoiceCustomer.h"
#include "sales/TNewOtsFAFakt.h"

namespace sales {

// Collects the lookups the invoice header needs into lists of batched calls, taking every key from
// what the fields hold at that moment. DirectionExitReads either asks for the unit's account alone
// or gathers the customer's, the deal's, the payment way's and the date's reads into one stretch.
// A field that is blank or does not parse leaves its read out, so a list may come back short or
// empty.
std::vector<net::BatchedCall> InvoiceDealReads(const TNewOtsFAFakt& form) {
    std::vector<net::BatchedCall> reads;
    const std::string deal = common::TrimmedText(form.Sdel);
    const std::string docKind =
        common::TrimmedText(form.WidDoc).empty() ? "1" : common::TrimmedText(form.WidDoc);
    if (!core::IsValidInteger(deal) || !core::IsValidInteger(docKind))
        return reads;
    const std::string suffix = common::CurrentSession().LanguageSuffix;
    const std::vector<common::KeyValue> keys{common::KeyValue::Int(core::StrToInt(deal)),
                                             common::KeyValue::Int(core::StrToInt(docKind))};
    // The read is optional: when none comes back it is skipped and the name reads below still go.
    if (auto read = common::KartArrayRead("FBDATA", "Sdelki_fakt", "DDS,Valuta", keys))
        reads.push_back(std::move(*read));
    reads.push_back(common::KartNoToNameRead("FBDATA", "DDS_SDELKI", "SDELKA" + suffix, deal));
    reads.push_back(common::KartNoToNameRead("FBDATA", "MD", "MD" + suffix, docKind));
    if (auto read = common::KartArrayRead("FBDATA", "Sdelki_Fakt", "DDS", keys))
        reads.push_back(std::move(*read));
    return reads;
}

std::optional<net::BatchedCall> UnitAccountRead(const std::string& account) {
    const std::string acc = core::Trim(account);
    if (acc.empty())
        return std::nullopt;
    return common::KartArrayRead("DBKart", "SmPoZvena", "SmetkaZ",
                                 {common::KeyValue::Unicode(acc),
                                  common::KeyValue::Unicode(common::CurrentPostingContext().Unit)});
}

server::ReadAheadList TNewOtsFAFakt::DirectionExitReads(bool again) const {
    const TNewOtsFAFakt& form = *this;
    server::ReadAheadList list;
    std::vector<net::BatchedCall>& reads = list.First;
    // A repeated exit asks only for the account of GSmetka; the reads of the other branch are left
    // out.
    if (again) {
        if (auto read = UnitAccountRead(form.GSmetka))
            reads.push_back(std::move(*read));
    } else {
        const std::string customer = common::TrimmedText(form.edID);
        if (!customer.empty()) {
            if (auto read = documents::CustomerCardRead(customer))
                reads.push_back(std::move(*read));
            reads.push_back(GroupDiscountsRead(customer));
        }
        for (net::BatchedCall& read : InvoiceDealReads(form))
            reads.push_back(std::move(read));
        if (const std::string way = common::TrimmedText(form.NachPl); !way.empty())
            reads.push_back(common::KartNoToNameRead(
                "FBDATA", "NachPl", "Text" + common::CurrentSession().LanguageSuffix + ",Napr,Vid",
                way));
        // A date that does not parse, such as a half-filled mask, gives no value and so no VAT
        // period read.
        if (const auto date = core::TryStrToDate(common::TrimmedText(form.SchDate)))
            reads.push_back(common::VatPeriodRead(*date));
    }
    // Has to come last: reads is a reference to list.First, so only now does it hold all the calls
    // the stretch is given.
    list.Stretches.push_back({"", false, reads});
    return list;
}

} // namespace sales
