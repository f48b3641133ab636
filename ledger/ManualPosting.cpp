// The builder of the manual posting document 888.
#include "ledger/ManualPosting.h"

#include <cmath>

#include "ledger/DocumentDates.h"
#include "ledger/DocumentError.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/data/Session.h"

namespace ledger {

namespace {

// Builds document 888 from the rows of its entry window: one head row, posting rows, and VAT rows
// that are passed over. Each posting row holds 17 values: debit account, quantity and sum at 0 to
// 2, its five analytics at 3 to 7, the credit side likewise at 8 to 15, and the text at 16. Any
// breach of the rules throws a DocumentError, so a document is returned only when the whole of it
// has passed.
constexpr std::size_t kPostingValues = 17;

std::string RowText(const DocumentRow& row) {
    return "ред " + std::to_string(row.No);
}

double Number(const DocumentRow& row, std::size_t k) {
    const double v = core::ParseAmount(ValueAt(row, k));
    if (v == core::kNotANumber)
        throw DocumentError("Невалидно число \"" + ValueAt(row, k) + "\" на " + RowText(row));
    return v;
}

// The analytics start three places after the account, past quantity and sum: for the credit side,
// first 8 gives 11 to 15. They are only trimmed, while the account must be filled in and exist in
// MS.
AccountPath Side(data::Session& db, const DocumentRow& row, std::size_t first) {
    AccountPath p;
    p.Sm = core::Trim(ValueAt(row, first));
    for (std::size_t i = 0; i < 5; ++i)
        p.An[i] = core::Trim(ValueAt(row, first + 3 + i));
    if (p.Sm.empty())
        throw DocumentError("Липсва сметка на " + RowText(row));
    if (db.Db().QueryValue("SELECT 1 FROM DBPelva.MS WHERE Ms_id = ?", {p.Sm}).IsNull())
        throw DocumentError("Несъществуваща сметка " + p.Sm + " на " + RowText(row));
    return p;
}

} // namespace

// Ties the number 888 to its access right 1/805/888 and to the builder, which is called through
// this pointer.
DocumentType ManualPostingType() {
    DocumentType type;
    type.Ned = kManualPostingNed;
    type.RightL1 = 1;
    type.RightL2 = 805;
    type.RightL3 = 888;
    type.Build = &BuildManualPosting;
    return type;
}

BuiltDocument BuildManualPosting(data::Session& db, const std::vector<DocumentRow>& rows) {
    BuiltDocument doc;
    bool head = false;
    double debit = 0, credit = 0;
    for (const auto& row : rows) {
        switch (row.TipRec) {
        case kManualHeadRow: {
            if (head)
                throw DocumentError("Документът има две заглавни части");
            head = true;
            // The accounting date is required, unlike the document date below, which stays empty
            // when its text cannot be read.
            doc.Head.DataSch = ParseDocumentDate(ValueAt(row, 0));
            if (!doc.Head.DataSch)
                throw DocumentError("Невалидна счетоводна дата \"" + ValueAt(row, 0) + "\"");
            doc.Head.KStopOp = core::Trim(ValueAt(row, 1));
            doc.Head.StopOp = ValueAt(row, 2);
            // Text that is no whole number becomes 0 and is not refused.
            doc.Head.KWidDoc = core::TryStrToInt(core::Trim(ValueAt(row, 3))).value_or(0);
            doc.Head.NDoc = core::Trim(ValueAt(row, 4));
            doc.Head.DataDoc = ParseDocumentDate(ValueAt(row, 5));
            break;
        }
        case kManualPostingRow: {
            // Checked before the positions up to 16 are read.
            if (row.Values.size() < kPostingValues)
                throw DocumentError("Непълен ред на статия: " + RowText(row));
            PostingLine p;
            p.SarN = row.No;
            p.Dt = Side(db, row, 0);
            p.KolDt = Number(row, 1);
            p.SumDt = Number(row, 2);
            p.Kt = Side(db, row, 8);
            p.KolKt = Number(row, 9);
            p.SumKt = Number(row, 10);
            p.Text = ValueAt(row, 16);
            debit += p.SumDt;
            credit += p.SumKt;
            doc.Postings.push_back(std::move(p));
            break;
        }
        case kManualVatRow:
            break; // the VAT ledger row makes no posting
        default:
            throw DocumentError("Непознат вид " + std::to_string(row.TipRec) + " на " +
                                RowText(row) + " в документ 888");
        }
    }
    if (!head)
        throw DocumentError("Липсва заглавната част на документа");
    // Only the document's totals must agree, not each line, and quantities are not compared. The
    // tolerance absorbs binary rounding of the sums: 100.00 against 100.01 is refused, a
    // difference of 0.000001 is not.
    if (std::fabs(debit - credit) >= 0.005)
        throw DocumentError("Разлики в стойностите: дебит " + core::FloatToStr(debit) +
                            ", кредит " + core::FloatToStr(credit));
    return doc;
}

} // namespace ledger
