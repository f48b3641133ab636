// The posting builder and the register rows of the transfer between warehouses.
#include "warehouse/posting/TransferPosting.h"

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/Amount.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "warehouse/posting/TransferRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace warehouse {

namespace {

namespace tr = transfer_rows;

// The path a stock line goes to: the conversion account when the line has one, else its own;
// the source levels with the destination warehouse at the account's warehouse level and, on a
// conversion account, the article at its material level.
ledger::AccountPath Destination(data::Session& db, const tr::LineRow& line,
                                const ledger::AccountPath& source) {
    ledger::AccountPath to = source;
    const std::string conversion = core::Trim(line.Smetka60());
    if (!conversion.empty())
        to.Sm = conversion;
    const MaterialLevels levels = MaterialAccountLevels(db, to.Sm);
    SetLevel(to, levels.Warehouse, line.ToSKL());
    if (!conversion.empty())
        SetLevel(to, levels.Material, line.MatNo());
    return to;
}

} // namespace

ledger::DocumentType TransferType() {
    ledger::DocumentType type;
    type.Ned = kTransferNed;
    type.RightL1 = 1;
    type.RightL2 = 705;
    type.RightL3 = 301;
    type.CheckValues = &tr::CheckRowValues;
    type.Build = &BuildTransfer;
    type.AfterStore = &StoreTransfer;
    return type;
}

ledger::BuiltDocument BuildTransfer(data::Session& db,
                                    const std::vector<ledger::DocumentRow>& rows) {
    const tr::HeaderRow header(WarehouseHeaderRow(rows, tr::kHeader));
    ledger::BuiltDocument doc;
    doc.Head = WarehouseHead(header.DataSch(), header.NomDoc(), header.DataDoc());
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (tr::LineRow::IsKind(row.TipRec)) {
            const tr::LineRow line(row);
            const ledger::AccountPath source = ledger::TrimmedPath(line.SmetkaPath());
            postings.Post(row.No, Destination(db, line, source), source, line.Stoinost(),
                          line.Amount(), row.TipRec == tr::kRedLine);
        } else if (tr::LowValueLineRow::IsKind(row.TipRec)) {
            const tr::LowValueLineRow line(row);
            const ledger::AccountPath source = ledger::TrimmedPath(line.SmetkaPath());
            ledger::AccountPath to = source;
            SetLevel(to, 1, line.ToSKLMOL());
            postings.Post(row.No, to, source, line.Stoinost(), line.Amount());
        } else if (row.TipRec != tr::kHeader && row.TipRec != tr::kText) {
            ledger::RefuseRowKind(row);
        }
    }
    doc.Postings = postings.Take();
    return doc;
}

void StoreTransfer(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                   const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const tr::HeaderRow header(WarehouseHeaderRow(rows, tr::kHeader));
    RequireWarehouse(db, stored.User, header.FromSKL());
    RequireWarehouse(db, stored.User, header.ToSKL());
    const std::string number = StoredDocumentNumber(built.Head.NDoc);
    WriteNumberRegister(db, "MPre", number, stored, header.FromSKL(), header.ToSKL());
    if (RegisterHoldsNumber(db, "Prem_Skl", number))
        throw ledger::DocumentError("Съществува документ с номер " + number);
    const std::string cust = core::Trim(header.PrevozKind()) == "100" ? header.Prevoz() : "";
    db.Db().Execute(
        "INSERT INTO DBSys.Prem_Skl (NoIsk, Year, Month, Data, Otskl, ToSkl, Cust, SumKol, Sar1, "
        "Sar2, DocType, MOL2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {number, stored.Godina, stored.Mesec, core::ToIsoDate(stored.DataSch),
         core::Trim(header.FromSKL()), core::Trim(header.ToSKL()), core::Trim(cust),
         core::ParseAmountDef(core::Trim(header.KolSuma()), 0), stored.Arh.Sar1, stored.Arh.Sar2,
         header.KantarFL() ? "1" : "0", core::Trim(header.ToSKLMOL())});
}

} // namespace warehouse
