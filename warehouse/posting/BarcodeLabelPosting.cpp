// The builder of the barcode label print record (3061): the head from its one row, no postings,
// and its number written to F_PrnBarCode with the archive numbers after the store.
#include "warehouse/posting/BarcodeLabelPosting.h"

#include <string>

#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingBuilders.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/DateTime.h"
#include "platform/core/Text.h"
#include "platform/data/Database.h"
#include "platform/data/Session.h"
#include "warehouse/posting/BarcodeLabelsRowViews.h"
#include "warehouse/posting/WarehouseBuilderRules.h"

namespace warehouse {

namespace {

namespace bl = barcode_label_rows;

void StoreBarcodeLabelPrint(data::Session& db, const std::vector<ledger::DocumentRow>&,
                            const ledger::BuiltDocument& built,
                            const ledger::StoredDocument& stored) {
    const std::string number = StoredDocumentNumber(built.Head.NDoc);
    if (number.empty())
        throw ledger::DocumentError("Липсва номер на документа");
    const auto used =
        db.Db().QueryValue("SELECT count(*) FROM DBSys.F_PrnBarCode WHERE NDoc = ?", {number});
    if (used.AsLargeInt() > 0)
        throw ledger::DocumentError("Съществува документ с номер " + number);
    const data::Value day =
        built.Head.DataDoc ? data::Value(core::ToIsoDate(*built.Head.DataDoc)) : data::Value();
    db.Db().Execute(
        "INSERT INTO DBSys.F_PrnBarCode (NDoc, Data, Sar1, Sar2) VALUES (?, ?, ?, ?)",
        {data::Value(number), day, data::Value(stored.Arh.Sar1), data::Value(stored.Arh.Sar2)});
}

} // namespace

ledger::BuiltDocument BuildBarcodeLabelPrint(data::Session& /*db*/,
                                             const std::vector<ledger::DocumentRow>& rows) {
    for (const auto& row : rows)
        if (row.TipRec != bl::kLabelPrint)
            ledger::RefuseRowKind(row);
    const bl::LabelPrintRow row(WarehouseHeaderRow(rows, bl::kLabelPrint));
    ledger::BuiltDocument doc;
    doc.Head = WarehouseHead(row.Data(), row.NDoc(), row.DocDate());
    return doc;
}

ledger::DocumentType BarcodeLabelPrintType() {
    ledger::DocumentType type;
    type.Ned = kBarcodeLabelPrintNed;
    type.RightL1 = 1;
    type.RightL2 = 705;
    type.RightL3 = kBarcodeLabelPrintNed;
    type.CheckValues = &bl::CheckRowValues;
    type.Build = &BuildBarcodeLabelPrint;
    type.AfterStore = &StoreBarcodeLabelPrint;
    return type;
}

void RegisterBarcodeLabelPrintType() {
    ledger::RegisterDocumentType(BarcodeLabelPrintType());
}

} // namespace warehouse
