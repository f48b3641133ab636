// The builder of the manual posting document 888.
#include "ledger/posting/ManualPosting.h"

#include <array>
#include <cmath>

#include "ledger/posting/DocumentDates.h"
#include "ledger/posting/DocumentError.h"
#include "ledger/posting/PostingCollector.h"
#include "platform/core/Amount.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"

namespace ledger {

namespace {

namespace mp = manual_posting_rows;

std::string RowText(const DocumentRow& row) {
    return "ред " + std::to_string(row.No);
}

// One side of a posting line: the account and its five codes, trimmed.
AccountPath Side(const std::string& account, const std::array<std::string, 5>& codes) {
    AccountPath p;
    p.Sm = core::Trim(account);
    for (std::size_t i = 0; i < 5; ++i)
        p.An[i] = core::Trim(codes[i]);
    return p;
}

} // namespace

DocumentType ManualPostingType() {
    DocumentType type;
    type.Ned = kManualPostingNed;
    type.RightL1 = 1;
    type.RightL2 = 805;
    type.RightL3 = 888;
    type.CheckValues = &manual_posting_rows::CheckRowValues;
    type.Build = &BuildManualPosting;
    type.VatRowKind = kManualVatRow;
    return type;
}

BuiltDocument BuildManualPosting(data::Session& db, const std::vector<DocumentRow>& rows) {
    BuiltDocument doc;
    PostingCollector postings(db);
    bool head = false;
    double debit = 0, credit = 0;
    for (const auto& row : rows) {
        switch (row.TipRec) {
        case kManualHeadRow: {
            if (head)
                throw DocumentError("Документът има две заглавни части");
            head = true;
            const mp::HeadRow h(row);
            doc.Head.DataSch = ParseDocumentDate(h.DataSch());
            if (!doc.Head.DataSch)
                throw DocumentError("Невалидна счетоводна дата \"" + h.DataSch() + "\"");
            doc.Head.KStopOp = core::Trim(h.KStopOp());
            doc.Head.StopOp = h.StopOp();
            doc.Head.KWidDoc = core::TryStrToInt(core::Trim(h.KWidDoc())).value_or(0);
            doc.Head.NDoc = core::Trim(h.NDoc());
            doc.Head.DataDoc = ParseDocumentDate(h.DataDoc());
            break;
        }
        case kManualPostingRow: {
            const mp::PostingRow r(row);
            if (r.Values().size() < mp::PostingRow::kSize)
                throw DocumentError("Непълен ред на статия: " + RowText(row));
            // A number that does not read refuses the document naming the row, kind and value.
            PostingLine p;
            p.Dt = Side(r.DtKSm(), {r.DtAN1(), r.DtAN2(), r.DtAN3(), r.DtAN4(), r.DtAN5()});
            postings.Check(row.No, p.Dt.Sm);
            p.KolDt = r.DtKol();
            p.SumDt = r.DtSum();
            p.Kt = Side(r.KtKSm(), {r.KtAN1(), r.KtAN2(), r.KtAN3(), r.KtAN4(), r.KtAN5()});
            p.KolKt = r.KtKol();
            p.SumKt = r.KtSum();
            p.Text = r.Text();
            debit += p.SumDt;
            credit += p.SumKt;
            postings.Add(row.No, std::move(p));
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
    if (std::fabs(debit - credit) >= 0.005)
        throw DocumentError("Разлики в стойностите: дебит " + core::FloatToStr(debit) +
                            ", кредит " + core::FloatToStr(credit));
    doc.Postings = postings.Take();
    return doc;
}

} // namespace ledger
