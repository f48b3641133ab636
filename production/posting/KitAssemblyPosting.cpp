// The posting builder of the kit assembly and its register row.
#include "production/posting/KitAssemblyPosting.h"

#include <string>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentRows.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "server/api/CallContext.h"
#include "server/api/UserRestrictions.h"
#include "warehouse/posting/KitAssemblyRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace production {

namespace {

namespace kr = warehouse::kit_rows;

void RequireKitWarehouse(data::Session& db, int user, const std::string& warehouse) {
    server::CallContext ctx;
    ctx.UserId = user;
    if (!server::WarehousePermitted(ctx, db, core::Trim(warehouse)))
        throw ledger::DocumentError("Нямате достъп до склад " + core::Trim(warehouse) + "!");
}

} // namespace

ledger::BuiltDocument BuildKitAssembly(data::Session& db,
                                       const std::vector<ledger::DocumentRow>& rows) {
    const kr::HeaderRow header(warehouse::WarehouseHeaderRow(rows, kr::kHeader));
    ledger::BuiltDocument doc;
    doc.Head = warehouse::WarehouseHead(header.SchData(), header.NDoc(), header.DocData());
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (kr::ComponentRow::IsKind(row.TipRec)) {
            const kr::ComponentRow c(row);
            postings.PostMove(row.No, ledger::TrimmedPath(c.Smetka_prPath()),
                              ledger::TrimmedPath(c.SmetkaPath()), c.Suma(), c.FirstKol(), c.Kol(),
                              row.TipRec == kr::kRedComponent);
        } else if (row.TipRec != kr::kHeader) {
            ledger::RefuseRowKind(row);
        }
    }
    doc.Postings = postings.Take();
    return doc;
}

void StoreKitAssembly(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                      const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const kr::HeaderRow header(warehouse::WarehouseHeaderRow(rows, kr::kHeader));
    RequireKitWarehouse(db, stored.User, header.FSkl());
    RequireKitWarehouse(db, stored.User, header.Skl());
    const std::string number = warehouse::StoredDocumentNumber(built.Head.NDoc);
    if (number.empty())
        throw ledger::DocumentError("Липсва номер на документа");
    if (!db.Db()
             .QueryValue("SELECT 1 FROM DBSys.F_Komplekt WHERE NDoc = ? AND Godina = ?",
                         {number, stored.Godina})
             .IsNull())
        throw ledger::DocumentError("Съществува документ с номер " + number);
    const double kit = core::ParseAmountDef(core::Trim(header.Kol()), 0);
    db.Db().Execute(
        "INSERT INTO DBSys.F_Komplekt (NDoc, Godina, Mesec, DataSch, DataDoc, KomplektID, Kol, "
        "ToSkl, FromSkl, Sar1, Sar2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {number, stored.Godina, stored.Mesec, core::ToIsoDate(stored.DataSch),
         built.Head.DataDoc ? data::Value(core::ToIsoDate(*built.Head.DataDoc)) : data::Value(),
         core::Trim(header.KitMat()), kit, core::Trim(header.Skl()), core::Trim(header.FSkl()),
         stored.Arh.Sar1, stored.Arh.Sar2});
}

ledger::DocumentType KitAssemblyType() {
    ledger::DocumentType type;
    type.Ned = kKitAssemblyNed;
    type.RightL1 = 1;
    type.RightL2 = 705;
    type.RightL3 = kKitAssemblyNed;
    type.CheckValues = &kr::CheckRowValues;
    type.Build = &BuildKitAssembly;
    type.AfterStore = &StoreKitAssembly;
    return type;
}

} // namespace production
