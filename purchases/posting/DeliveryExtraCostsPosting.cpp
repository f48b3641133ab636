// The posting builder of the additional costs on a delivery (730).
#include "purchases/posting/DeliveryExtraCostsPosting.h"

#include <string>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/Text.h"
#include "purchases/posting/DeliveryExtraCostsRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace purchases {

namespace {

namespace ecr = extra_cost_rows;

} // namespace

// Turns each share into one posting line. The line is filled by hand instead of going through the
// collector's Post, because it has to carry the row's own text.
ledger::BuiltDocument BuildDeliveryExtraCosts(data::Session& db,
                                              const std::vector<ledger::DocumentRow>& rows) {
    ledger::BuiltDocument doc;
    const ecr::HeaderRow header(warehouse::WarehouseHeaderRow(rows, ecr::kHeader));
    doc.Head = warehouse::WarehouseHead(header.SchDate(), header.NDoc(), header.DocDate());
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (row.TipRec == ecr::kHeader)
            continue;
        // The header is skipped above, so whatever arrives here and is not a share is refused
        // rather than dropped without its amount.
        if (row.TipRec != ecr::kShare)
            ledger::RefuseRowKind(row);
        const ecr::ShareRow share(row);
        ledger::PostingLine line;
        line.Dt = ledger::TrimmedPath(share.SmetkaPath());
        // The credit side has just an account and two levels in the row; the remaining levels keep
        // their defaults, unlike the debit side, which is a full path.
        line.Kt.Sm = core::Trim(share.KtSm());
        line.Kt.An[0] = core::Trim(share.KtAn1());
        line.Kt.An[1] = core::Trim(share.KtAn2());
        // One figure fills both sides, so the line balances by construction. The quantities are
        // left untouched.
        line.SumDt = line.SumKt = share.Mito();
        line.Text = share.Text();
        postings.AddMoving(row.No, std::move(line));
    }
    doc.Postings = postings.Take();
    return doc;
}

ledger::DocumentType DeliveryExtraCostsType() {
    ledger::DocumentType type;
    type.Ned = kDeliveryExtraCostsNed;
    type.RightL1 = 1;
    type.RightL2 = 704;
    type.RightL3 = kDeliveryExtraCostsNed;
    type.CheckValues = &ecr::CheckRowValues;
    type.Build = &BuildDeliveryExtraCosts;
    return type;
}

} // namespace purchases
