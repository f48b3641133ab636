// The extraction loader of the manual posting document.
#include "ledger/reports/postings/ManualPostingExtraction.h"

#include <cmath>

#include "common/KartLookup.h"
#include "documents/DocumentKinds.h"
#include "documents/DocumentProcedures.h"
#include "ledger/posting/ManualPostingRowViews.h"
#include "ledger/reports/postings/ExtractionTarget.h"
#include "ledger/reports/postings/ManualPostingLines.h"
#include "ledger/reports/postings/Tform888.h"
#include "platform/core/Text.h"
#include "platform/data/MemTable.h"

namespace ledger {

namespace {

namespace mp = manual_posting_rows;

// One side of a stored line, held without saying whether it is debit or credit, so that either can
// go left or right in the window. An[0] is level 1.
struct StoredSide {
    std::string Account;
    double Kol = 0, Sum = 0;
    std::string An[5];
};

// An unused level travels as "0" and comes back empty.
std::string StoredCode(const std::string& stored) {
    const std::string c = core::Trim(stored);
    return c == "0" ? std::string() : c;
}

StoredSide DebitOf(const mp::PostingRow& r) {
    return {core::Trim(r.DtKSm()),
            r.DtKol(),
            r.DtSum(),
            {StoredCode(r.DtAN1()), StoredCode(r.DtAN2()), StoredCode(r.DtAN3()),
             StoredCode(r.DtAN4()), StoredCode(r.DtAN5())}};
}

StoredSide CreditOf(const mp::PostingRow& r) {
    return {core::Trim(r.KtKSm()),
            r.KtKol(),
            r.KtSum(),
            {StoredCode(r.KtAN1()), StoredCode(r.KtAN2()), StoredCode(r.KtAN3()),
             StoredCode(r.KtAN4()), StoredCode(r.KtAN5())}};
}

// Only the figures count: a side with an account or codes but no quantity and amount is still
// zero.
bool Zero(const StoredSide& s) {
    return s.Kol == 0 && s.Sum == 0;
}

// Red lines are stored with negative figures, while the window shows them positive under a "-Dt"
// or "-Kt" kind: -50 becomes 50.
StoredSide Negated(StoredSide s) {
    s.Kol = -s.Kol;
    s.Sum = -s.Sum;
    return s;
}

// Writes an article of a single row, its Row being 1. The table must exist, which the loader
// checks first. A row whose figures add up to 0 is cancelled, yet its article number stays used.
void AppendArticle(Tform888& form, int article, const std::string& leftKind, const StoredSide& left,
                   const std::string& rightKind, const StoredSide& right, const std::string& text) {
    data::MemTable& t = *form.tbW888;
    t.Append();
    t.FieldByName("MRow").SetAsInteger(article);
    t.FieldByName("Row").SetAsInteger(1);
    const auto put = [&t](const std::string& s, const std::string& kind, const StoredSide& side) {
        t.FieldByName(s + "WidSm").SetAsString(kind);
        t.FieldByName(s + "KSm").SetAsString(side.Account);
        t.FieldByName(s + "Kol").SetAsFloat(side.Kol);
        t.FieldByName(s + "Sum").SetAsFloat(side.Sum);
        for (int n = 0; n < 5; ++n)
            t.FieldByName(s + "AN" + std::to_string(n + 1)).SetAsString(side.An[n]);
    };
    put("L", leftKind, left);
    put("R", rightKind, right);
    t.FieldByName("Text").SetAsString(text);
    if (form.PrepareRowPost())
        t.Post();
    else
        t.Cancel();
}

} // namespace

// Replaces the window's document. Without a head record or a table it returns false before
// anything in the window is changed; with several heads the last one counts.
bool LoadManualPostingDocument(Tform888& form, const std::vector<DocumentRow>& rows) {
    const DocumentRow* head = nullptr;
    for (const auto& r : rows)
        if (r.TipRec == mp::kHead)
            head = &r;
    if (head == nullptr || !form.tbW888)
        return false;
    // Raised before the first field is set. Lower clears it on every way out, an exception
    // included, and always to false rather than to its earlier value.
    form.SilentFl = true;
    struct Lower {
        bool& b;
        ~Lower() { b = false; }
    } lower{form.SilentFl};
    const mp::HeadRow h(*head);
    form.AMEdit.SetText(h.DataSch());
    form.edStOp.SetText(h.KStopOp());
    form.Etext.SetText(h.StopOp());
    form.WidDoc.SetText(h.KWidDoc());
    std::string kindName;
    // An unknown document kind keeps its code in WidDoc, but the name beside it is emptied and
    // hidden.
    const bool known =
        common::KartNoToName("FBDATA", "MD", "MD_Text", core::Trim(h.KWidDoc()), kindName, true);
    form.VidDocT.SetCaption(known ? kindName : std::string());
    form.VidDocT.SetVisible(known);
    form.ENDoc.SetText(h.NDoc());
    form.MaskEditd.SetText(h.DataDoc());

    form.tbW888->EmptyTable();
    // The posting lines are gathered first because a red article is recognised only by looking at
    // the line after it.
    std::vector<mp::PostingRow> lines;
    for (const auto& r : rows)
        if (r.TipRec == mp::kPosting)
            lines.emplace_back(r);
    int article = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const StoredSide dt = DebitOf(lines[i]), kt = CreditOf(lines[i]);
        const bool more = i + 1 < lines.size();
        // A red debit: the reduced debit against a zero credit, then the other analytic's debit.
        if (more && (dt.Sum < 0 || dt.Kol < 0) && Zero(kt) && Zero(CreditOf(lines[i + 1]))) {
            // Debit -50 with credit 0, followed by debit 50 with credit 0, becomes one article:
            // "-Dt" 50 on the left and "Dt" 50 on the right, with the first line's text.
            AppendArticle(form, ++article, "-Dt", Negated(dt), "Dt", DebitOf(lines[i + 1]),
                          lines[i].Text());
            // The following line is already the right side of this article, so it must not be
            // loaded again as its own.
            ++i;
            continue;
        }
        // A red credit: a zero debit against the reduced credit, then the other analytic's credit.
        if (more && (kt.Sum < 0 || kt.Kol < 0) && Zero(dt) && Zero(DebitOf(lines[i + 1]))) {
            AppendArticle(form, ++article, "-Kt", Negated(kt), "Kt", CreditOf(lines[i + 1]),
                          lines[i].Text());
            ++i;
            continue;
        }
        // A line entered credit first comes back as it was entered.
        const auto entered = lines[i].EnteredFirsts();
        // A line with no entry mark, or with another one, is shown debit first.
        if (!entered.empty() && core::Trim(entered.front()) == kCreditFirst)
            AppendArticle(form, ++article, "Kt", kt, "Dt", dt, lines[i].Text());
        else
            AppendArticle(form, ++article, "Dt", dt, "Kt", kt, lines[i].Text());
    }
    // AccntW raises MRow before using it, so the next article entered continues after the loaded
    // ones.
    form.MRow = article;
    // The document's VAT ledger row, or none, goes back to the window, to be stored with it
    // again.
    form.DDSFl = false;
    // Emptied first, so that a document without a VAT record doesn't keep the lines of the one
    // loaded before.
    form.SLDDS.clear();
    for (const auto& r : rows)
        if (r.TipRec == mp::kVat) {
            form.SLDDS = mp::VatRow(r).Lines();
            form.DDSFl = true;
        }
    form.ShowTotals();
    form.OkBtn.SetEnabled(!form.tbW888->IsEmpty());
    return true;
}

// Turns the extracted records into rows and finds a window to take them. The result is false
// without records, without a window, or when the document can't be loaded.
bool LoadExtractedManualPosting(const documents::ExtractedDocument& doc) {
    if (doc.Records == nullptr)
        return false;
    std::vector<DocumentRow> rows;
    data::MemTable& records = *doc.Records;
    for (records.First(); !records.Eof(); records.Next()) {
        DocumentRow row;
        row.No = records.FieldByName("No").AsLargeInt();
        row.TipRec = records.FieldByName("TipRec").AsLargeInt();
        // All values of a record travel in one text, which is split here into the list the row
        // views read.
        row.Values = SplitStoredValues(records.FieldByName("SUD").AsString());
        rows.push_back(std::move(row));
    }
    // The window that started the extraction comes first, then one already open, and only then is
    // a new one opened. This way the document returns to where it was asked for, even with several
    // windows open.
    Tform888* form = ExtractionTarget::Current();
    if (form == nullptr)
        form = FindManualPostingWindow();
    if (form == nullptr) {
        documents::OpenManualPostingForm(true);
        // The opening call hands back no window, so it is searched for again, and may still not be
        // found.
        form = FindManualPostingWindow();
    }
    return form != nullptr && LoadManualPostingDocument(*form, rows);
}

} // namespace ledger
