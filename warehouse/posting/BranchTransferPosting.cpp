// The posting builder and the register row of the transfers between branches and by contract
// and unit.
#include "warehouse/posting/BranchTransferPosting.h"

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

const char* RegisterOf(int ned) {
    return ned == kContractTransferNed ? "MPreDZ" : "MPreKlon";
}

void StoreBranchTransfer(int ned, data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                         const ledger::BuiltDocument& built, const ledger::StoredDocument& stored) {
    const tr::BranchHeaderRow header(WarehouseHeaderRow(rows, tr::kBranchHeader));
    RequireWarehouse(db, stored.User, header.FromSKL());
    RequireWarehouse(db, stored.User, header.ToSKL());
    WriteNumberRegister(db, RegisterOf(ned), built.Head.NDoc, stored, header.FromSKL(),
                        header.ToSKL());
}

} // namespace

std::optional<ledger::DocumentType> BranchTransferType(int ned) {
    if (ned != kBranchTransferNed && ned != kContractTransferNed)
        return std::nullopt;
    ledger::DocumentType type;
    type.Ned = ned;
    type.RightL1 = 1;
    type.RightL2 = 705;
    type.RightL3 = ned;
    type.CheckValues = &tr::CheckRowValues;
    type.Build = [ned](data::Session& db, const std::vector<ledger::DocumentRow>& rows) {
        return BuildBranchTransfer(ned, db, rows);
    };
    type.AfterStore = [ned](data::Session& db, const std::vector<ledger::DocumentRow>& rows,
                            const ledger::BuiltDocument& built,
                            const ledger::StoredDocument& stored) {
        StoreBranchTransfer(ned, db, rows, built, stored);
    };
    // A reversal keeps the register row: the number stays used.
    return type;
}

ledger::BuiltDocument BuildBranchTransfer(int ned, data::Session& db,
                                          const std::vector<ledger::DocumentRow>& rows) {
    const ledger::DocumentRow& headerRow = WarehouseHeaderRow(rows, tr::kBranchHeader);
    const tr::BranchHeaderRow header(headerRow);
    ledger::BuiltDocument doc;
    doc.Head = WarehouseHead(header.DataSch(), header.NomDoc(), header.DataDoc());
    ledger::PostingCollector postings(db);
    for (const auto& row : rows) {
        if (row.TipRec == tr::kBranchHeader)
            continue;
        if (row.TipRec != tr::kBranchLine)
            throw ledger::DocumentError("Недопустим тип запис " + std::to_string(row.TipRec) +
                                        " при обработка на екранен документ " +
                                        std::to_string(ned) + "!");
        const tr::BranchLineRow line(row);
        const ledger::AccountPath from = ledger::TrimmedPath(line.SmetkaPath());
        ledger::AccountPath to;
        to.Sm = from.Sm;
        to.An = {core::Trim(line.ToAN1()), core::Trim(line.ToAN2()), core::Trim(line.ToAN3()),
                 core::Trim(line.ToAN4()), core::Trim(line.ToAN5())};
        postings.Post(row.No, to, from, line.Stoinost(), line.Amount());
    }
    doc.Postings = postings.Take();
    return doc;
}

void RegisterBranchTransferTypes() {
    for (const int ned : {kBranchTransferNed, kContractTransferNed})
        ledger::RegisterDocumentType(*BranchTransferType(ned));
}

} // namespace warehouse
