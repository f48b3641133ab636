// The posting builder and the register row of the transfer with import, with the receiving
// person.
#include "warehouse/posting/DutyFreeTransferPosting.h"

#include <string>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/Text.h"
#include "warehouse/posting/TransferRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace warehouse {

namespace {

namespace tr = transfer_rows;

void StoreDutyFreeTransfer(data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                           const ledger::BuiltDocument& built,
                           const ledger::StoredDocument& stored) {
    const tr::ImportHeaderRow header(WarehouseHeaderRow(rows, tr::kImportHeader));
    RequireWarehouse(db, stored.User, header.FromSKL());
    RequireWarehouse(db, stored.User, header.ToSKL());
    WriteNumberRegister(db, "MPreVnos", built.Head.NDoc, stored, header.FromSKL(), header.ToSKL());
    db.Db().Execute("UPDATE DBSys.MPreVnos SET MOL2 = ? WHERE NoIsk = ?",
                    {core::Trim(header.ToSKLMOL()), StoredDocumentNumber(built.Head.NDoc)});
}

} // namespace

ledger::AccountPath DutyFreePath(const std::string& setting, const std::string& article) {
    ledger::AccountPath p;
    const auto slash = setting.find('/');
    p.Sm = core::Trim(setting.substr(0, slash));
    if (slash != std::string::npos) {
        const std::string rest = setting.substr(slash + 1);
        p.An[0] = core::Trim(rest.substr(0, rest.find('/')));
    }
    p.An[1] = core::Trim(article);
    return p;
}

ledger::DocumentType DutyFreeTransferType() {
    ledger::DocumentType type;
    type.Ned = kDutyFreeTransferNed;
    type.RightL1 = 1;
    type.RightL2 = 705;
    type.RightL3 = kDutyFreeTransferNed;
    type.CheckValues = &tr::CheckRowValues;
    type.Build = &BuildDutyFreeTransfer;
    type.AfterStore = &StoreDutyFreeTransfer;
    // A reversal keeps the register row: the number stays used.
    return type;
}

ledger::BuiltDocument BuildDutyFreeTransfer(data::Session& db,
                                            const std::vector<ledger::DocumentRow>& rows) {
    const ledger::DocumentRow& headerRow = WarehouseHeaderRow(rows, tr::kImportHeader);
    const tr::ImportHeaderRow header(headerRow);
    ledger::BuiltDocument doc;
    doc.Head = WarehouseHead(header.DataSch(), header.NomDoc(), header.DataDoc());
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (row.TipRec == tr::kImportHeader || row.TipRec == tr::kImportText)
            continue;
        if (!tr::ImportLineRow::IsKind(row.TipRec))
            throw ledger::DocumentError("Недопустим тип запис " + std::to_string(row.TipRec) +
                                        " при обработка на екранен документ " +
                                        std::to_string(kDutyFreeTransferNed) + "!");
        const tr::ImportLineRow line(row);
        postings.Post(row.No, ledger::TrimmedPath(line.SmetkaPath()),
                      DutyFreePath(line.DutyFree(), line.MatNo()), line.Stoinost(), line.Amount(),
                      row.TipRec == tr::kRedImportLine);
    }
    doc.Postings = postings.Take();
    return doc;
}

void RegisterDutyFreeTransferType() {
    ledger::RegisterDocumentType(DutyFreeTransferType());
}

} // namespace warehouse
