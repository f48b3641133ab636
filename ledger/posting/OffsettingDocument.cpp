// The builder and registration of the offsetting document 7081.
#include "ledger/posting/OffsettingDocument.h"

#include "ledger/posting/DocumentError.h"

namespace ledger {

DocumentType OffsettingDocumentType() {
    DocumentType type;
    type.Ned = kOffsettingNed;
    type.RightL1 = 1;
    type.RightL2 = 707;
    type.RightL3 = kOffsettingNed;
    type.CheckValues = &manual_posting_rows::CheckRowValues;
    type.Build = &BuildOffsettingDocument;
    return type;
}

BuiltDocument BuildOffsettingDocument(data::Session& db, const std::vector<DocumentRow>& rows) {
    for (const auto& row : rows)
        if (row.TipRec != kManualHeadRow && row.TipRec != kManualPostingRow)
            throw DocumentError("Непознат вид " + std::to_string(row.TipRec) + " на ред " +
                                std::to_string(row.No) + " в документ 7081");
    return BuildManualPosting(db, rows);
}

} // namespace ledger
