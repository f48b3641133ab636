// The records of the protocol of goods issued by invoice, written through its row views.
#include "warehouse/issues/IssueByInvoiceRecords.h"

#include "platform/core/Text.h"
#include "platform/data/DataSet.h"
#include "warehouse/posting/IssueByInvoiceRowViews.h"
#include "warehouse/transfers/TransferLineFields.h"

namespace warehouse {

namespace {

namespace ibr = issue_by_invoice_rows;

// Flattens the protocol into numbered records: one for the head, then one for each row of the
// lines table, each carrying its values as the text that a row writer produces. PathOf gathers an
// account and its five analytic fields into the form the writers take. The caller supplies an open
// records table, and the lines are read without being changed.
data::RowAccount PathOf(data::DataSet& l, const char* account, const char* suffix) {
    // The suffix picks the set of analytics: "_X" reads An1_X to An5_X, while an empty suffix
    // reads An1 to An5.
    const std::string s = suffix;
    return {LineText(l, account),
            {LineText(l, ("An1" + s).c_str()), LineText(l, ("An2" + s).c_str()),
             LineText(l, ("An3" + s).c_str()), LineText(l, ("An4" + s).c_str()),
             LineText(l, ("An5" + s).c_str())}};
}

} // namespace

void AppendIssueByInvoiceRecords(const std::string& schDate, const std::string& number,
                                 const std::string& docDate, data::DataSet& lines,
                                 data::DataSet& records) {
    // One counter runs through head and lines, so three lines get the numbers 2, 3 and 4.
    std::int64_t no = 1;
    ibr::HeadWriter head;
    head.SetSchDate(schDate).SetENDoc(number).SetDocDate(docDate);
    records.AppendRecord({no++, head.TipRec(), head.Sud()});
    // The loop moves the caller's own cursor and leaves it past the last row.
    for (lines.First(); !lines.Eof(); lines.Next()) {
        // A new writer for each row keeps values of the previous line from carrying over.
        ibr::LineWriter w;
        w.SetSkld(LineText(lines, "Skld")).SetMat_Usl(LineText(lines, "Mat_Usl"));
        w.SetMrka1(LineText(lines, "mrka1")).SetMrka2(LineText(lines, "mrka2"));
        w.SetKol1Text(LineNumberText(lines, "Kol1")).SetKol2Text(LineNumberText(lines, "Kol2"));
        w.SetSumaText(LineNumberText(lines, "Suma"));
        w.SetSmetkaPath(PathOf(lines, "Smetka", "")).SetMSmetka(LineText(lines, "MSmetka"));
        w.SetSmetka_PrPath(PathOf(lines, "Smetka_Pr", "_Pr"));
        w.SetMSmetka_Pr(LineText(lines, "MSmetka_Pr"));
        w.SetSmetka_XPath(PathOf(lines, "Smetka_X", "_X"));
        w.SetSmetka_YPath(PathOf(lines, "Smetka_Y", "_Y"));
        const std::string sign = core::Trim(LineText(lines, "Sign"));
        w.SetSign(sign).SetWath(core::Trim(LineText(lines, "Wath")));
        w.SetAvFl(LineText(lines, "AvFl")).SetProdCenText(LineNumberText(lines, "ProdCen"));
        records.AppendRecord({no++, ibr::kLine, w.Sud()});
    }
}

} // namespace warehouse
