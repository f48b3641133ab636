// The posting builder of the inventory and its register of numbers.
#include "warehouse/posting/InventoryPosting.h"

#include <cmath>
#include <string>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/DocumentStore.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "warehouse/posting/InventoryRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace warehouse {

namespace {

namespace opis = inventory_rows;

bool OpisTrue(const std::string& flag) {
    return core::Trim(flag) == "True";
}

ledger::AccountPath OpisPath(const std::string& account, const std::string (&levels)[5]) {
    ledger::AccountPath p;
    p.Sm = core::Trim(account);
    for (int i = 0; i < 5; ++i)
        SetLevel(p, i + 1, core::Trim(levels[i]));
    return p;
}

// An extra line's path as the window splits it: a part it did not have is "0".
ledger::AccountPath OpisExtraPath(const data::RowAccount& account) {
    ledger::AccountPath p = ledger::TrimmedPath(account);
    for (auto& level : p.An)
        if (level == "0")
            level.clear();
    return p;
}

void PostOpisLine(ledger::PostingCollector& postings, const opis::LineRow& line) {
    const bool minus = OpisTrue(line.MinusRow());
    const std::string own[5] = {line.AN1(), line.AN2(), line.AN3(), line.AN4(), line.AN5()};
    const std::string inv[5] = {line.AN1_60(), line.AN2_60(), line.AN3_60(), line.AN4_60(),
                                line.AN5_60()};
    const double amount = line.Stoinost();
    const double quantity = std::fabs(line.Price() - line.Amount());

    ledger::PostingLine p;
    p.SarN = line.RowNo();
    p.Dt = OpisPath(line.Smetka(), minus ? inv : own);
    p.Kt = OpisPath(line.Smetka60(), minus ? own : inv);
    p.SumDt = p.SumKt = amount;
    (minus ? p.KolKt : p.KolDt) = quantity;
    const ledger::AccountPath inventory = p.Dt;
    postings.AddMoving(p.SarN, std::move(p));
    if (!minus)
        return;

    const ledger::AccountPath extra = OpisExtraPath(line.Mej_smetkaPath());
    if (OpisTrue(line.IsPrice2()))
        postings.Post(line.RowNo(), extra, inventory, amount, 0);
    if (OpisTrue(line.CashStat()))
        postings.Post(line.RowNo(), OpisExtraPath(line.Mej_smetka60Path()), extra, amount, 0);
}

void CheckInventoryRowValues(std::int64_t tipRec, std::int64_t rowNo,
                             const std::vector<std::string>& values) {
    if (tipRec == opis::kLine)
        opis::LineRow(tipRec, rowNo, values).CheckNumbers();
}

// The number's register row names an inventory that has been reversed: the number may be
// taken again by a new inventory (an imported one that reverses and replaces it).
bool HeldByReversed(data::Session& db, const std::string& number) {
    data::Database& d = db.Db();
    auto st = d.Prepare("SELECT Sar1, Sar2 FROM DBSys.MOpis WHERE NoIsk = ?1");
    st.Bind(1, data::Value(number));
    if (!st.Step())
        return false;
    const ledger::ArchiveNumbers arh{st.ColumnInt(0), st.ColumnInt(1)};
    const auto doc = ledger::DocumentStore(db).Find(arh, kInventoryNed, 0, 0);
    return doc && doc->BelStorno == ledger::kReversed;
}

} // namespace

ledger::BuiltDocument BuildInventory(data::Session& db,
                                     const std::vector<ledger::DocumentRow>& rows) {
    ledger::BuiltDocument doc;
    const opis::HeaderRow header(WarehouseHeaderRow(rows, opis::kHeader));
    doc.Head = WarehouseHead(header.DataSch(), header.NomDoc(), header.DataDoc());
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (row.TipRec == opis::kLine)
            PostOpisLine(postings, opis::LineRow(row));
        else if (row.TipRec != opis::kHeader)
            ledger::RefuseRowKind(row);
    }
    doc.Postings = postings.Take();
    return doc;
}

void StoreInventory(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                    const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const opis::HeaderRow header(WarehouseHeaderRow(rows, opis::kHeader));
    RequireWarehouse(db, stored.User, header.Skl());
    const std::string number = StoredDocumentNumber(built.Head.NDoc);
    if (number.empty())
        throw ledger::DocumentError("Липсва номер на документа");
    if (RegisterHoldsNumber(db, "MOpis", number)) {
        if (!HeldByReversed(db, number))
            throw ledger::DocumentError("Съществува документ с номер " + number);
        db.Db().Execute("DELETE FROM DBSys.MOpis WHERE NoIsk = ?", {number});
    }
    db.Db().Execute("INSERT INTO DBSys.MOpis (NoIsk, Godina, Mesec, Sar1, Sar2, Data) VALUES (?, "
                    "?, ?, ?, ?, ?)",
                    {number, stored.Godina, stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2,
                     core::ToIsoDate(stored.DataSch)});
}

ledger::DocumentType InventoryType() {
    ledger::DocumentType type;
    type.Ned = kInventoryNed;
    type.RightL1 = 1;
    type.RightL2 = 705;
    type.RightL3 = 313;
    type.CheckValues = &CheckInventoryRowValues;
    type.Build = &BuildInventory;
    type.AfterStore = &StoreInventory;
    return type;
}

void RegisterInventoryType() {
    ledger::RegisterDocumentType(InventoryType());
}

} // namespace warehouse
