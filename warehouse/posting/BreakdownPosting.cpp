// The posting builder and the register row of the breakdown by recipe.
#include "warehouse/posting/BreakdownPosting.h"

#include <string>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "warehouse/posting/BreakdownRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace warehouse {

namespace {

namespace br = breakdown_rows;

// The spool a scanned component is wound from; its row says so with this mark.
constexpr const char* kSpoolMark = "999";

void PostComponent(ledger::PostingCollector& postings, const br::HeaderRow& header,
                   const ledger::DocumentRow& row) {
    const br::ComponentRow c(row);
    const ledger::AccountPath receiving = ledger::TrimmedPath(c.SmetkaPath());
    const ledger::AccountPath giving = ledger::TrimmedPath(c.NivaIZDPath());
    const double amount = c.Suma();
    const double quantity = c.Kol1();
    const double broken = c.KolRazpad();
    if (row.TipRec == br::kProductionComponent) {
        ledger::AccountPath production;
        production.Sm = core::Trim(c.ProdSmetka());
        SetLevel(production, 1, header.FromSkl());
        SetLevel(production, 2, header.FromMat());
        postings.PostMove(row.No, production, giving, amount, broken, broken);
        postings.PostMove(row.No, receiving, production, amount, quantity, broken);
    } else {
        postings.PostMove(row.No, receiving, giving, amount, quantity, broken,
                          row.TipRec == br::kRedComponent);
    }
    if (core::Trim(c.MSI()) == kSpoolMark) {
        ledger::AccountPath spool;
        spool.Sm = core::Trim(c.Smetka_pr());
        SetLevel(spool, 1, c.AN1_pr());
        SetLevel(spool, 2, c.AN2_pr());
        postings.PostMove(row.No, receiving, spool, c.FirstEdCena(), 0, c.FirstKol());
    }
}

} // namespace

ledger::DocumentType BreakdownType(int ned) {
    ledger::DocumentType type;
    type.Ned = ned;
    type.RightL1 = 1;
    type.RightL2 = 705;
    type.RightL3 = ned;
    type.CheckValues = &br::CheckRowValues;
    type.Build = &BuildBreakdown;
    type.AfterStore = &StoreBreakdown;
    return type;
}

ledger::BuiltDocument BuildBreakdown(data::Session& db,
                                     const std::vector<ledger::DocumentRow>& rows) {
    const br::HeaderRow header(WarehouseHeaderRow(rows, br::kHeader));
    ledger::BuiltDocument doc;
    doc.Head = WarehouseHead(header.SchData(), header.NDoc(), header.DocData());
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (br::ComponentRow::IsKind(row.TipRec))
            PostComponent(postings, header, row);
        else if (row.TipRec != br::kHeader && row.TipRec != br::kSpliceSummary)
            ledger::RefuseRowKind(row);
    }
    doc.Postings = postings.Take();
    return doc;
}

void StoreBreakdown(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                    const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const br::HeaderRow header(WarehouseHeaderRow(rows, br::kHeader));
    RequireWarehouse(db, stored.User, header.FromSkl());
    RequireWarehouse(db, stored.User, header.ToSkl());
    const std::string number = StoredDocumentNumber(built.Head.NDoc);
    if (number.empty())
        throw ledger::DocumentError("Липсва номер на документа");
    if (!db.Db()
             .QueryValue("SELECT 1 FROM DBSys.MRazpad WHERE NoIsk = ? AND Godina = ?",
                         {number, stored.Godina})
             .IsNull())
        throw ledger::DocumentError("Съществува документ с номер " + number);
    db.Db().Execute("INSERT INTO DBSys.MRazpad (NoIsk, Godina, Mesec, Sar1, Sar2, Data) VALUES "
                    "(?, ?, ?, ?, ?, ?)",
                    {number, stored.Godina, stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2,
                     core::ToIsoDate(stored.DataSch)});
}

void RegisterBreakdownTypes() {
    for (const int ned : {kBreakdownNed, kRecipeBreakdownNed})
        ledger::RegisterDocumentType(BreakdownType(ned));
}

} // namespace warehouse
