// The posting builder and the after-store step of the transfer from code to code.
#include "warehouse/posting/CodeTransferPosting.h"

#include <string>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "warehouse/posting/TransferRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace warehouse {

namespace {

namespace tr = transfer_rows;

const ledger::DocumentRow& FirstRow(const std::vector<ledger::DocumentRow>& rows) {
    if (rows.empty())
        throw ledger::DocumentError("Няма въведени редове!");
    return rows.front();
}

bool HasCard(data::Session& db, const std::string& code) {
    return !db.Db().QueryValue("SELECT 1 FROM DBKart.Mat WHERE Id = ?", {code}).IsNull();
}

// The card of a new batch "code.batch": a copy of the card of "code" with the supplier and the
// supplier's batch. A base without a card refuses the save.
void CreateBatchCard(data::Session& db, std::int64_t rowNo, const std::string& code,
                     const std::string& supplier, const std::string& supplierBatch) {
    const auto dot = code.rfind('.');
    const std::string base = dot == std::string::npos ? code : code.substr(0, dot);
    std::string columns;
    {
        auto st = db.Db().Prepare("SELECT * FROM DBKart.Mat WHERE 0");
        for (int i = 0; i < st.ColumnCount(); ++i) {
            const std::string c = st.ColumnName(i);
            if (!core::SameText(c, "Id") && !core::SameText(c, "Dost") &&
                !core::SameText(c, "Partida"))
                columns += ", " + data::QuoteIdentifier(c);
        }
    }
    if (base == code ||
        db.Db().Execute("INSERT INTO DBKart.Mat (Id, Dost, Partida" + columns + ") SELECT ?, ?, ?" +
                            columns + " FROM DBKart.Mat WHERE Id = ?",
                        {code, supplier, supplierBatch, base}) == 0)
        throw ledger::DocumentError("Code Creation ERROR! " + code + " на ред " +
                                    std::to_string(rowNo));
}

} // namespace

ledger::DocumentType CodeTransferType() {
    ledger::DocumentType type;
    type.Ned = kCodeTransferNed;
    type.RightL1 = 1;
    type.RightL2 = 705;
    type.RightL3 = kCodeTransferNed;
    type.CheckValues = &tr::CheckRowValues;
    type.Build = &BuildCodeTransfer;
    type.AfterStore = &StoreCodeTransfer;
    return type;
}

ledger::BuiltDocument BuildCodeTransfer(data::Session& db,
                                        const std::vector<ledger::DocumentRow>& rows) {
    const ledger::DocumentRow& first = FirstRow(rows);
    if (!tr::CodeToCodeRow::IsKind(first.TipRec))
        ledger::RefuseRowKind(first);
    const tr::CodeToCodeRow head(first);
    ledger::BuiltDocument doc;
    doc.Head = WarehouseHead(head.DataSch(), head.NumDoc(), head.DataDoc());
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (!tr::CodeToCodeRow::IsKind(row.TipRec))
            ledger::RefuseRowKind(row);
        const tr::CodeToCodeRow line(row);
        postings.PostMove(row.No, ledger::TrimmedPath(line.SmKtPath()),
                          ledger::TrimmedPath(line.SMDtPath()), line.Suma(), line.KumKol(),
                          line.OtKol(), row.TipRec == tr::kRedCodeToCode);
    }
    doc.Postings = postings.Take();
    return doc;
}

void StoreCodeTransfer(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                       const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    for (const auto& row : rows) {
        const tr::CodeToCodeRow line(row);
        RequireWarehouse(db, stored.User, line.OtSklad());
        RequireWarehouse(db, stored.User, line.KumSklad());
    }
    const std::string number = StoredDocumentNumber(built.Head.NDoc);
    if (number.empty())
        throw ledger::DocumentError("Липсва номер на документа");
    if (!db.Db().QueryValue("SELECT 1 FROM DBSys.Prem_Code WHERE NoIsk = ?", {number}).IsNull())
        throw ledger::DocumentError("Съществува документ с номер " + number);
    db.Db().Execute("INSERT INTO DBSys.Prem_Code (NoIsk, Year, Month, ArhNo1, ArhNo2, Data) "
                    "VALUES (?, ?, ?, ?, ?, ?)",
                    {number, stored.Godina, stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2,
                     core::ToIsoDate(stored.DataSch)});
    // A drawn number is in MpreCode already when an earlier save of it was refused.
    db.Db().Execute("INSERT INTO DBSys.MpreCode (NoIsk, Year, Month, ArhNo1, ArhNo2) VALUES (?, "
                    "?, ?, ?, ?) ON CONFLICT (NoIsk) DO UPDATE SET Year = excluded.Year, Month = "
                    "excluded.Month, ArhNo1 = excluded.ArhNo1, ArhNo2 = excluded.ArhNo2",
                    {number, stored.Godina, stored.Mesec, stored.Arh.Sar1, stored.Arh.Sar2});
    for (const auto& row : rows) {
        const tr::CodeToCodeRow line(row);
        const std::string code = core::Trim(line.KumMat());
        if (core::Trim(line.NewPart()) != "True" || code.empty() || HasCard(db, code))
            continue;
        CreateBatchCard(db, row.No, code, core::Trim(line.DostID()), core::Trim(line.DostPart()));
    }
}

void RegisterCodeTransferType() {
    ledger::RegisterDocumentType(CodeTransferType());
}

} // namespace warehouse
