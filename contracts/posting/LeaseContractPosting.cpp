// The postings of the lease contract entry.
#include "contracts/posting/LeaseContractPosting.h"

#include <string>
#include <vector>

#include "contracts/posting/LeaseContractRowViews.h"
#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "platform/data/Value.h"

namespace contracts {

namespace lr = lease_rows;

namespace {

constexpr const char* kLeaseBadAccountingDate = "Некоректна счетоводна дата!";

// contract, recipient, municipality-massif, locality, plot.
ledger::AccountPath PlotPath(const std::string& account, const lr::PlotRow& row) {
    ledger::AccountPath p;
    p.Sm = core::Trim(account);
    p.An = {core::Trim(row.Contract()), core::Trim(row.Recipient()), core::Trim(row.ObMassif()),
            core::Trim(row.Locality()), core::Trim(row.PlotNo())};
    return p;
}

ledger::BuiltDocument BuildLeaseContract(data::Session& db,
                                         const std::vector<ledger::DocumentRow>& rows) {
    const lr::HeaderRow head(ledger::HeaderRow(rows, lr::kHeader));
    if (core::Pos("-", head.Owner()) > 0)
        throw ledger::DocumentError(kOwnerWithDash);
    const auto date = ledger::ParseDocumentDate(core::Trim(head.DataSch()));
    if (!date)
        throw ledger::DocumentError(kLeaseBadAccountingDate);
    ledger::BuiltDocument doc;
    doc.Head.NDoc = core::Trim(head.Contract());
    doc.Head.DataSch = core::DateOf(*date);
    const auto contractDate = ledger::ParseDocumentDate(core::Trim(head.ContractDate()));
    doc.Head.DataDoc = contractDate ? core::DateOf(*contractDate) : core::DateOf(*date);
    const std::string text = core::Trim(head.Text());
    ledger::AccountPath counter;
    counter.Sm = LandLeaseAccount(db, 3);
    ledger::PostingCollector lines(db);
    for (const auto& r : rows) {
        if (r.TipRec == lr::kHeader)
            continue;
        if (r.TipRec != lr::kPlot)
            ledger::RefuseRowKind(r);
        const lr::PlotRow plot(r);
        const double area = plot.Area(), rent = plot.Rent();
        ledger::PostingLine used;
        used.Dt = PlotPath(plot.Account(), plot);
        used.Kt = counter;
        used.KolDt = used.KolKt = area;
        used.Text = text;
        lines.AddMoving(r.No, std::move(used));
        ledger::PostingLine owed;
        owed.Dt = counter;
        owed.Kt = PlotPath(plot.RentAccount(), plot);
        owed.KolDt = owed.KolKt = area;
        owed.SumDt = owed.SumKt = rent;
        owed.Text = text;
        lines.AddMoving(r.No, std::move(owed));
    }
    doc.Postings = lines.Take();
    return doc;
}

} // namespace

std::string LandLeaseAccount(data::Session& db, int kod) {
    const data::Value v =
        db.Db().QueryValue("SELECT Smetka FROM DBSys.AgroNastr WHERE kod = ?", {kod});
    return v.IsNull() ? std::string() : core::Trim(v.AsString());
}

ledger::DocumentType LeaseContractType() {
    ledger::DocumentType type;
    type.Ned = kLeaseContractNed;
    type.RightL1 = kLeaseContractMenu1;
    type.RightL2 = kLeaseContractMenu2;
    type.RightL3 = kLeaseContractNed;
    type.CheckValues = &lr::CheckRowValues;
    type.Build = &BuildLeaseContract;
    return type;
}

} // namespace contracts
